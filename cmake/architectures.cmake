# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Lists the architectures of the project for the scripts and the checks. An
# architecture is its toolchain file, cmake/toolchains/SYSTEM-NAME.cmake
# (common/ holds what they share), and nothing else names it:
#   cmake [-D VERSION=1.2.3] -P cmake/architectures.cmake
# prints one line for each build an architecture gets: its suite (the
# program and its tests under its emulator, unless the file sets
# GCDLCM_SUITE OFF) and one package of each kind in its GCDLCM_PACKAGES.
# The fields are separated by tabs; one that does not apply is "-":
#   architecture  the toolchain file's name: linux-arm64, windows-x86
#   build         suite, or the package kind: deb, rpm, tarball, zip
#   file          the package's file name (with VERSION, default "VERSION")
#   arch          the Debian architecture
#   download      the architecture's name in a download's file name
#   emulator      the emulator's command: qemu's, or the Wine loader
#   cpus          the oldest processors promised, as qemu models
#                 (comma-separated)
#   packages      the Debian packages of the compiler (comma-separated)
#   root          where the target's C library is
#   oldest        the oldest processors promised, in words
#   triplet       the prefix of the compiler's tools (GNU triplet)
#   format        objdump's name of a Windows program's format
# A toolchain file that lacks a fact (its system's, or one that a package
# kind it names declares in gcdlcm_KIND_facts), names a package kind the
# build does not have, or builds nothing stops the listing with a line
# naming it.

get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(NOT DEFINED VERSION)
  set(VERSION VERSION)
endif()

function(fail toolchain why)
  message(FATAL_ERROR "${toolchain}: ${why}")
endfunction()

# Prints the lines of the architecture `name` whose toolchain file is
# `toolchain`. The file's variables stay in this function's scope.
function(describe name toolchain)
  set(GCDLCM_SUITE ON)
  include(${toolchain})
  set(required GCDLCM_CROSS_PACKAGES GCDLCM_TARGET_ROOT GCDLCM_OLDEST_PROCESSOR)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    list(APPEND required GCDLCM_DEBIAN_ARCH GCDLCM_QEMU GCDLCM_QEMU_CPUS)
    set(emulator ${GCDLCM_QEMU})
    set(triplet ${GCDLCM_CROSS_TRIPLET})
    set(format -)
    set(arch ${GCDLCM_DEBIAN_ARCH})
    string(REPLACE ";" "," cpus "${GCDLCM_QEMU_CPUS}")
    if(NOT GCDLCM_DOWNLOAD_NAME)
      set(GCDLCM_DOWNLOAD_NAME ${GCDLCM_DEBIAN_ARCH})
    endif()
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    list(APPEND required GCDLCM_WINE GCDLCM_DOWNLOAD_NAME GCDLCM_PE_FORMAT)
    set(emulator ${GCDLCM_WINE})
    set(triplet ${GCDLCM_MINGW_PREFIX})
    set(format ${GCDLCM_PE_FORMAT})
    set(arch -)
    set(cpus -)
  else()
    fail(${toolchain} "names no system this project builds for (Linux or Windows)")
  endif()
  foreach(fact IN LISTS required)
    if(NOT ${fact})
      fail(${toolchain} "sets no ${fact}")
    endif()
  endforeach()
  if(NOT GCDLCM_SUITE AND NOT GCDLCM_PACKAGES)
    fail(${toolchain} "builds nothing: it sets no GCDLCM_PACKAGES, and GCDLCM_SUITE is OFF")
  endif()
  string(REPLACE ";" "," packages "${GCDLCM_CROSS_PACKAGES}")
  set(builds)
  if(GCDLCM_SUITE)
    list(APPEND builds suite)
  endif()
  list(APPEND builds ${GCDLCM_PACKAGES})
  foreach(build IN LISTS builds)
    set(file -)
    if(NOT build STREQUAL "suite")
      set(module ${root}/cmake/packages/${build}.cmake)
      if(NOT EXISTS ${module})
        fail(${toolchain} "names the package kind ${build}, which has no cmake/packages/${build}.cmake")
      endif()
      # Each kind's module names its file, and the facts it needs beyond
      # the system's, and returns before its build rules in a script.
      set(gcdlcm_${build}_facts)
      include(${module})
      foreach(fact IN LISTS gcdlcm_${build}_facts)
        if(NOT ${fact})
          fail(${toolchain} "names the package kind ${build}, but sets no ${fact}")
        endif()
      endforeach()
      cmake_language(CALL gcdlcm_${build}_file_name ${VERSION} file)
    endif()
    string(JOIN "\t" line ${name} ${build} ${file} ${arch}
           ${GCDLCM_DOWNLOAD_NAME} ${emulator} ${cpus} ${packages}
           ${GCDLCM_TARGET_ROOT} "${GCDLCM_OLDEST_PROCESSOR}" ${triplet}
           ${format})
    # message() writes to standard error; the list goes to standard output.
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
  endforeach()
endfunction()

file(GLOB toolchains LIST_DIRECTORIES false ${root}/cmake/toolchains/*.cmake)
if(NOT toolchains)
  message(FATAL_ERROR "no toolchain file in ${root}/cmake/toolchains")
endif()
foreach(toolchain IN LISTS toolchains)
  get_filename_component(name ${toolchain} NAME_WE)
  if(NOT name MATCHES "^(linux|windows)-[a-z0-9_]+$")
    fail(${toolchain} "is not named linux-NAME.cmake or windows-NAME.cmake")
  endif()
  describe(${name} ${toolchain})
endforeach()
