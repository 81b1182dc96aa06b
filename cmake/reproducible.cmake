# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Makes the artifacts of a build depend on the sources alone: the same commit
# built again, in another folder, at another time, by another user, with
# another umask, locale or time zone, gives the same bytes.

# Every time written into an artifact is SOURCE_DATE_EPOCH, by default the time
# of the last commit: the one that a source archive of the commit carries
# (cmake/commit-time.cmake), or else git's, in a clone. Only the packages and
# the manual page hold a time, and only a build of this project for its own
# sake makes them.
if(PROJECT_IS_TOP_LEVEL)
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    include(${CMAKE_CURRENT_LIST_DIR}/commit-time.cmake)
    if(gcdlcm_archived_commit_time MATCHES "^[0-9]+$")
      set(commit_time ${gcdlcm_archived_commit_time})
    else()
      execute_process(
        COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_VARIABLE why ERROR_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
      if(failed OR NOT commit_time)
        if(NOT why)
          set(why "git found no commit")
        endif()
        message(FATAL_ERROR "cannot take the time of the build from the last "
          "commit: ${why}\nThese sources are neither a git clone nor a "
          "release's source archive. Set SOURCE_DATE_EPOCH to the commit "
          "time of the sources instead (git log -1 --format=%ct COMMIT, in a "
          "clone that holds the commit).")
      endif()
    endif()
    # string(TIMESTAMP) below takes the time from here.
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
  set(GCDLCM_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT GCDLCM_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: "
                        "${GCDLCM_SOURCE_DATE_EPOCH}")
  endif()
  string(TIMESTAMP GCDLCM_BUILD_DATE "%Y-%m-%d" UTC)
endif()

# No build path in the objects: they name the sources relative to the tree.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

if(WIN32)
  # The PE header's link time would be the time of the build.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
