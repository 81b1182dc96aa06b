# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack before it makes a .deb. dpkg-shlibdeps looks for the
# program's libraries, and their versions, among the packages of the
# package's own architecture, not the build machine's. For a .deb of
# another architecture than the machine's, it is pointed to the libraries
# of that architecture that the kind's `prepare` unpacked, with their
# symbols files, into CPACK_GCDLCM_RUNTIME_ROOT. The build fetches nothing
# itself.

set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
set(ENV{DEB_HOST_ARCH} ${arch})
if(NOT CPACK_GCDLCM_RUNTIME_ROOT)
  return()
endif()
set(runtime ${CPACK_GCDLCM_RUNTIME_ROOT})
if(NOT EXISTS ${runtime}/fetched)
  message(FATAL_ERROR "no libraries of ${arch} for dpkg-shlibdeps in "
                      "${runtime}: run packaging/deb/prepare on its build "
                      "folder first")
endif()

file(GLOB_RECURSE libraries LIST_DIRECTORIES false ${runtime}/*.so.*)
set(library_dirs)
foreach(library IN LISTS libraries)
  get_filename_component(directory ${library} DIRECTORY)
  if(NOT directory MATCHES "/downloads$")
    list(APPEND library_dirs ${directory})
  endif()
endforeach()
list(REMOVE_DUPLICATES library_dirs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${library_dirs})
