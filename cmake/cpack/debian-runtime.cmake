# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Run by cpack before it makes a cross-built .deb: fetches the packages of the
# shared libraries a program may need, for the package's architecture, with
# `apt-get download` (the architecture must be known to dpkg and apt: see
# scripts/install-deps), and unpacks each with its control files into
# CPACK_GCDLCM_RUNTIME_ROOT, where dpkg-shlibdeps finds the libraries and
# their symbols files. What is fetched once is kept there.

set(arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
set(downloads ${CPACK_GCDLCM_RUNTIME_ROOT}/downloads)
file(MAKE_DIRECTORY ${downloads})

set(missing)
foreach(package IN LISTS CPACK_GCDLCM_RUNTIME_PACKAGES)
  file(GLOB fetched ${downloads}/${package}_*_${arch}.deb)
  if(NOT fetched)
    list(APPEND missing ${package}:${arch})
  endif()
endforeach()
if(missing)
  # apt reads the package lists of every architecture it is told of at each
  # start; told of just this one, it starts in a fraction of the time. It
  # fetches as the user who builds: its own user could not write to the
  # build folder, and a build in a user namespace, as reprotest's, cannot
  # switch to it.
  execute_process(
    COMMAND apt-get -q -o APT::Sandbox::User=root -o APT::Architecture=${arch}
            -o APT::Architectures=${arch} download ${missing}
    WORKING_DIRECTORY ${downloads}
    RESULT_VARIABLE failed ERROR_VARIABLE why OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "cannot fetch ${missing}, whose libraries "
                        "dpkg-shlibdeps reads: ${why}")
  endif()
endif()

set(library_dirs)
foreach(package IN LISTS CPACK_GCDLCM_RUNTIME_PACKAGES)
  file(GLOB fetched ${downloads}/${package}_*_${arch}.deb)
  list(GET fetched -1 fetched)
  set(unpacked ${CPACK_GCDLCM_RUNTIME_ROOT}/${package})
  if(NOT EXISTS ${unpacked}/DEBIAN/control)
    file(REMOVE_RECURSE ${unpacked})
    execute_process(COMMAND dpkg-deb --raw-extract ${fetched} ${unpacked}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(GLOB_RECURSE libraries LIST_DIRECTORIES false ${unpacked}/*.so.*)
  foreach(library IN LISTS libraries)
    get_filename_component(directory ${library} DIRECTORY)
    list(APPEND library_dirs ${directory})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES library_dirs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${library_dirs})
