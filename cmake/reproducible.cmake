# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Makes the artifacts of a build depend on the sources alone: the same commit
# built again, in another folder, at another time, by another user, with
# another umask, locale or time zone, gives the same bytes.

include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

gcdlcm_newest_release(${PROJECT_SOURCE_DIR}/CHANGELOG.md GCDLCM_CHANGELOG_VERSION
                      GCDLCM_RELEASE_DATE)
if(NOT GCDLCM_CHANGELOG_VERSION VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md describes ${GCDLCM_CHANGELOG_VERSION} "
                      "last, but the project is version ${PROJECT_VERSION}")
endif()

# Every time written into an artifact is SOURCE_DATE_EPOCH: by default the time
# of the last commit, or, outside a Git checkout, the date of the release.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(GCDLCM_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE GCDLCM_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  endif()
  if(NOT GCDLCM_SOURCE_DATE_EPOCH)
    gcdlcm_epoch_of_date(${GCDLCM_RELEASE_DATE} GCDLCM_SOURCE_DATE_EPOCH)
  endif()
endif()
if(NOT GCDLCM_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR
    "SOURCE_DATE_EPOCH is not a number of seconds: ${GCDLCM_SOURCE_DATE_EPOCH}")
endif()
gcdlcm_format_epoch(${GCDLCM_SOURCE_DATE_EPOCH} "%Y-%m-%d" GCDLCM_BUILD_DATE)

# No build path in the objects: they name the sources relative to the tree.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

if(WIN32)
  # The PE header's link time would be the time of the build.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
