# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack once the packages are made, before it copies them out of its
# staging area.

# cpack gives the members of a .deb (an ar archive) the permission bits of
# the files it wrote them from, which follow the umask of the build. Writes
# the archive again from the same members, with the bits dpkg-deb gives them.
function(rewrite_deb deb members_dir)
  set(parts ${members_dir}/ar-header)
  file(WRITE ${members_dir}/ar-header "!<arch>\n")
  set(index 0)
  foreach(member debian-binary control.tar.gz data.tar.gz)
    set(path ${members_dir}/${member})
    file(SIZE ${path} size)
    math(EXPR index "${index} + 1")
    set(header ${members_dir}/ar-header-${index})
    # Name, time, owner, group, mode, size and the end mark, in fixed widths.
    string(SUBSTRING "${member}                " 0 16 name)
    string(SUBSTRING "${CPACK_GCDLCM_SOURCE_DATE_EPOCH}            " 0 12 time)
    string(SUBSTRING "${size}          " 0 10 size_field)
    file(WRITE ${header} "${name}${time}0     0     100644  ${size_field}`\n")
    list(APPEND parts ${header} ${path})
    math(EXPR odd "${size} % 2")
    if(odd)
      list(APPEND parts ${members_dir}/ar-padding)
    endif()
  endforeach()
  file(WRITE ${members_dir}/ar-padding "\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${parts}
                  OUTPUT_FILE ${deb} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not write ${deb} again")
  endif()
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    rewrite_deb(${package} ${CPACK_TEMPORARY_DIRECTORY})
  endforeach()
endif()

# Writes SHA256SUMS beside the packages, in the format that
# "sha256sum -c SHA256SUMS" checks.
set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 ${package} sum)
  get_filename_component(name ${package} NAME)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${sums}")
