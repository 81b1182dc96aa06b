# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack before it makes a cross-built .deb: points dpkg-shlibdeps to
# the libraries of the package's architecture that scripts/fetch-runtime
# unpacked, with their symbols files, into CPACK_GCDLCM_RUNTIME_ROOT. The
# build fetches nothing itself.

set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
set(runtime ${CPACK_GCDLCM_RUNTIME_ROOT})
if(NOT EXISTS ${runtime}/fetched)
  message(FATAL_ERROR "no libraries of ${arch} for dpkg-shlibdeps in "
                      "${runtime}: run scripts/fetch-runtime ${runtime} ${arch}")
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
