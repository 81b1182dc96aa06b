# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack once a .deb is made, before it copies it out of its staging
# area.

# cpack gives the members of a .deb (an ar archive) the permission bits of
# the files it wrote them from, which follow the umask of the build. binutils'
# ar writes the archive again from the same members, in the same order, in
# its deterministic mode (D): owner 0, bits 644 and time 0 for each member.
function(rewrite_deb deb)
  set(work ${CPACK_TEMPORARY_DIRECTORY}/ar-members)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  execute_process(COMMAND ${CPACK_GCDLCM_AR} t ${deb}
                  OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND ${CPACK_GCDLCM_AR} x ${deb} WORKING_DIRECTORY ${work}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${deb})
  execute_process(COMMAND ${CPACK_GCDLCM_AR} rcD ${deb} ${members}
                  WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${work})
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  rewrite_deb(${package})
endforeach()
