# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Lists the Linux architectures of the project, as the presets and the
# toolchain files state them, for the scripts and the checks:
#   cmake -P cmake/architectures.cmake
# prints one line for each configure preset named linux-NAME (the program and
# its tests under qemu), deb-NAME (a Debian package) or static-NAME (a tarball
# of the static program) that has a Linux toolchain file, with these fields,
# separated by tabs:
#   preset      the preset's name
#   kind        suite, deb or tarball
#   arch        the Debian architecture
#   download    the name of the architecture in the download's file name
#   qemu        the emulator's command
#   cpus        the oldest processors promised, as qemu models (comma-separated)
#   packages    the Debian packages of the compiler (comma-separated)
#   root        where the target's C library is
#   oldest      the oldest processors promised, in words
# Adding an architecture is its toolchain file and its presets: nothing else
# names it.

get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(READ ${root}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")

# Sets `out_var` to the toolchain file of the preset named `name`: its own,
# or the first one its inherited presets have, in the order CMake takes them.
function(toolchain_of name out_var)
  foreach(index RANGE ${last})
    string(JSON candidate GET "${presets}" configurePresets ${index} name)
    if(candidate STREQUAL name)
      string(JSON toolchain ERROR_VARIABLE none GET "${presets}"
             configurePresets ${index} toolchainFile)
      if(toolchain)
        string(REPLACE "\${sourceDir}" "${root}" toolchain "${toolchain}")
        set(${out_var} ${toolchain} PARENT_SCOPE)
        return()
      endif()
      string(JSON inherits ERROR_VARIABLE none GET "${presets}"
             configurePresets ${index} inherits)
      string(JSON kind ERROR_VARIABLE none TYPE "${presets}"
             configurePresets ${index} inherits)
      set(parents)
      if(kind STREQUAL "ARRAY")
        string(JSON parent_count LENGTH "${inherits}")
        math(EXPR parent_last "${parent_count} - 1")
        foreach(parent_index RANGE ${parent_last})
          string(JSON parent GET "${inherits}" ${parent_index})
          list(APPEND parents ${parent})
        endforeach()
      elseif(kind STREQUAL "STRING")
        set(parents ${inherits})
      endif()
      foreach(parent IN LISTS parents)
        toolchain_of(${parent} found)
        if(found)
          set(${out_var} ${found} PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# Prints the line of `preset`, of `kind`, built with `toolchain`. The
# toolchain file's variables stay in this function's scope.
function(describe preset kind toolchain)
  include(${toolchain})
  set(download ${GCDLCM_DEBIAN_ARCH})
  if(GCDLCM_DOWNLOAD_NAME)
    set(download ${GCDLCM_DOWNLOAD_NAME})
  endif()
  foreach(name GCDLCM_DEBIAN_ARCH GCDLCM_QEMU GCDLCM_QEMU_CPUS
               GCDLCM_CROSS_PACKAGES GCDLCM_TARGET_ROOT
               GCDLCM_OLDEST_PROCESSOR)
    if(NOT ${name})
      message(FATAL_ERROR "${toolchain} sets no ${name}")
    endif()
  endforeach()
  string(REPLACE ";" "," cpus "${GCDLCM_QEMU_CPUS}")
  string(REPLACE ";" "," packages "${GCDLCM_CROSS_PACKAGES}")
  string(JOIN "\t" line ${preset} ${kind} ${GCDLCM_DEBIAN_ARCH} ${download}
         ${GCDLCM_QEMU} ${cpus} ${packages} ${GCDLCM_TARGET_ROOT}
         "${GCDLCM_OLDEST_PROCESSOR}")
  # message() writes to standard error; the list goes to standard output.
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${line}")
endfunction()

foreach(index RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${index} name)
  if(name MATCHES "^linux-")
    set(kind suite)
  elseif(name MATCHES "^deb-")
    set(kind deb)
  elseif(name MATCHES "^static-")
    set(kind tarball)
  else()
    continue()
  endif()
  toolchain_of(${name} toolchain)
  if(toolchain MATCHES "/linux-[^/]*\\.cmake$")
    describe(${name} ${kind} ${toolchain})
  endif()
endforeach()
