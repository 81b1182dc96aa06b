# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack once a .deb is made, before it copies it out of its staging
# area.

# cpack gives the members of a .deb (an ar archive) the permission bits of
# the files it wrote them from, which follow the umask of the build. Writes
# the archive again from the same members, in the same order, with the bits
# dpkg-deb gives them.
function(rewrite_deb deb)
  set(work ${CPACK_TEMPORARY_DIRECTORY}/ar-members)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${CPACK_GCDLCM_AR} t ${deb}
                  OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_GCDLCM_AR} x ${deb} WORKING_DIRECTORY ${work}
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  file(WRITE ${work}/ar-header "!<arch>\n")
  file(WRITE ${work}/ar-padding "\n")
  set(parts ${work}/ar-header)
  set(index 0)
  foreach(member IN LISTS members)
    set(path ${work}/${member})
    file(SIZE ${path} size)
    math(EXPR index "${index} + 1")
    set(header ${work}/ar-header-${index})
    # Name, time, owner, group, mode, size and the end mark, in fixed widths.
    string(SUBSTRING "${member}                " 0 16 name)
    string(SUBSTRING "${CPACK_GCDLCM_SOURCE_DATE_EPOCH}            " 0 12 time)
    string(SUBSTRING "${size}          " 0 10 size_field)
    file(WRITE ${header} "${name}${time}0     0     100644  ${size_field}`\n")
    list(APPEND parts ${header} ${path})
    math(EXPR odd "${size} % 2")
    if(odd)
      list(APPEND parts ${work}/ar-padding)
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts}
                  OUTPUT_FILE ${deb} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not write ${deb} again")
  endif()
  file(REMOVE_RECURSE ${work})
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  rewrite_deb(${package})
endforeach()
