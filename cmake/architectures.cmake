# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The facts of the architectures, for the build, the scripts and the checks.
# An architecture is its toolchain file, cmake/toolchains/SYSTEM-NAME.cmake
# (SYSTEM is linux, windows or wasi; common/ holds what they share), and
# nothing else names it; a package
# kind is its folder packaging/KIND, whose kind.cmake states what the
# listing asks of it. scripts/architectures is the front for the shell:
#   scripts/architectures                  the README's table
#   scripts/architectures --version        the project's version
#   scripts/architectures [--artifacts] [FACT=VALUE...] FACT...
# Included from CMake, this file defines gcdlcm_derived_facts() and
# gcdlcm_each_record(), and lists nothing.
#
# A record is an architecture, or with --artifacts one artifact of one kind
# that an architecture gets. Its facts are the variables its toolchain file
# sets (CMAKE_SYSTEM_NAME, GCDLCM_QEMU_CPUS, ...), what its kind's
# kind.cmake sets, and these:
#   GCDLCM_ARCH        the toolchain file's name: linux-arm64, windows-x86
#   GCDLCM_TOOLCHAIN   the toolchain file, from the top of the source tree
#   GCDLCM_VERSION     the project's version
#   GCDLCM_SUITE       ON where the cross step runs the suite (the default)
# and in an artifact's record:
#   GCDLCM_KIND        the kind: the name of its folder in packaging/
#   GCDLCM_FILE        the package's file name (gcdlcm_KIND_file_name)
#   GCDLCM_STATIC      whether its program is linked statically
#   GCDLCM_CHANGELOG_LABEL  the label of CHANGELOG.md's items about its kind
#   GCDLCM_TEXTS       its texts, as paths in the unpacked package (globs)
#   GCDLCM_TEXTS_NAME  what its texts must name
#   GCDLCM_TEXTS_SHUN  what its texts must not name
#   GCDLCM_TEXTS_SHOW  the facts its texts show, each as its source writes it
#   GCDLCM_KIND_DEBIAN_PACKAGES   the Debian packages its build and check need
#   GCDLCM_DPKG_ARCHITECTURES  the architectures dpkg must know for it
# A fact is a list, printed as its items, but for the facts written for
# people (gcdlcm_text_facts), which are each one text, whatever characters
# they hold: a ';' in one is no list separator.
# A toolchain file that lacks a fact (its system's, its package kinds
# GCDLCM_KINDS, or one that a kind it names declares in
# gcdlcm_KIND_facts), names a kind that has no folder, or would make a file
# that another one makes too stops the listing with a line naming it.

cmake_policy(VERSION 3.25)
set(gcdlcm_text_facts GCDLCM_OLDEST_PROCESSOR)
get_filename_component(gcdlcm_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/version.cmake)

# Sets the facts of a build that follow from others, where neither a
# toolchain file nor the build states them.
macro(gcdlcm_derived_facts)
  # The name of the architecture in a download's name, where its programs
  # run on more than the Debian architecture they are built for.
  if(NOT GCDLCM_DOWNLOAD_NAME)
    set(GCDLCM_DOWNLOAD_NAME ${GCDLCM_DEBIAN_ARCH})
  endif()
endmacro()

# Stops the listing with one line, which names the toolchain file.
function(gcdlcm_refuse toolchain)
  file(RELATIVE_PATH name ${gcdlcm_source_root} ${toolchain})
  # The reason comes in pieces, joined as message() joins its arguments.
  list(JOIN ARGN "" why)
  # message(NOTICE) writes the line as it is; FATAL_ERROR would wrap it.
  message(NOTICE "${name}: ${why}")
  message(FATAL_ERROR "the architectures are not complete")
endfunction()

# Calls the command `callback` for each record, in the order of the
# toolchain files' names and of each one's GCDLCM_KINDS, with the
# record's facts as variables in the callback's scope. `artifacts` chooses
# the records of the artifacts rather than the architectures'. `version`
# goes into the file names.
function(gcdlcm_each_record callback artifacts version)
  file(GLOB toolchains LIST_DIRECTORIES false
       ${gcdlcm_source_root}/cmake/toolchains/*.cmake)
  if(NOT toolchains)
    message(FATAL_ERROR
            "no toolchain file in ${gcdlcm_source_root}/cmake/toolchains")
  endif()
  # Each pass over the files finds the files made twice anew.
  get_property(pass GLOBAL PROPERTY gcdlcm_pass)
  math(EXPR pass "${pass} + 1")
  set_property(GLOBAL PROPERTY gcdlcm_pass ${pass})
  foreach(toolchain IN LISTS toolchains)
    gcdlcm_describe(${toolchain} ${callback} ${artifacts} ${version})
  endforeach()
endfunction()

# The records of one toolchain file. Its variables stay in this function's
# scope, and each kind's in the scope of the function below.
function(gcdlcm_describe toolchain callback artifacts version)
  get_filename_component(GCDLCM_ARCH ${toolchain} NAME_WE)
  file(RELATIVE_PATH GCDLCM_TOOLCHAIN ${gcdlcm_source_root} ${toolchain})
  if(NOT GCDLCM_ARCH MATCHES "^(linux|windows|wasi)-[a-z0-9_]+$")
    gcdlcm_refuse(${toolchain} "is not named linux-NAME.cmake, "
                  "windows-NAME.cmake or wasi-NAME.cmake")
  endif()
  set(GCDLCM_SUITE ON)
  include(${toolchain})
  set(required GCDLCM_CROSS_DEBIAN_PACKAGES GCDLCM_TARGET_ROOT
               GCDLCM_OLDEST_PROCESSOR GCDLCM_KINDS)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    list(APPEND required GCDLCM_DEBIAN_ARCH GCDLCM_QEMU GCDLCM_QEMU_CPUS)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    list(APPEND required GCDLCM_WINE GCDLCM_DOWNLOAD_NAME GCDLCM_PE_FORMAT)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    list(APPEND required GCDLCM_WASI_TARGET GCDLCM_DOWNLOAD_NAME)
  else()
    gcdlcm_refuse(${toolchain} "names no system this project builds for "
                  "(Linux, Windows or WASI)")
  endif()
  foreach(fact IN LISTS required)
    if(NOT ${fact})
      gcdlcm_refuse(${toolchain} "sets no ${fact}")
    endif()
  endforeach()
  if(GCDLCM_SUITE)
    set(GCDLCM_SUITE ON)
  else()
    set(GCDLCM_SUITE OFF)
  endif()
  gcdlcm_derived_facts()
  if(NOT artifacts)
    cmake_language(CALL ${callback})
  endif()
  foreach(kind IN LISTS GCDLCM_KINDS)
    gcdlcm_describe_artifact(${toolchain} ${kind} ${callback} ${artifacts}
                            ${version})
  endforeach()
endfunction()

# The record of the artifact of kind `kind` of the toolchain file in scope.
function(gcdlcm_describe_artifact toolchain kind callback artifacts version)
  set(facts ${gcdlcm_source_root}/packaging/${kind}/kind.cmake)
  if(NOT EXISTS ${facts})
    gcdlcm_refuse(${toolchain} "names the package kind ${kind}, which has "
                  "no packaging/${kind}/kind.cmake")
  endif()
  set(GCDLCM_KIND ${kind})
  # What a kind leaves unset is empty.
  foreach(fact facts static changelog_label texts texts_name texts_shun
          texts_show debian_packages dpkg_architectures)
    set(gcdlcm_${kind}_${fact})
  endforeach()
  include(${facts})
  foreach(fact IN LISTS gcdlcm_${kind}_facts)
    if(NOT ${fact})
      gcdlcm_refuse(${toolchain} "names the package kind ${kind}, "
                    "but sets no ${fact}")
    endif()
  endforeach()
  cmake_language(CALL gcdlcm_${kind}_file_name ${version} GCDLCM_FILE)
  get_property(pass GLOBAL PROPERTY gcdlcm_pass)
  get_property(made GLOBAL PROPERTY gcdlcm_made_${pass}_${GCDLCM_FILE})
  if(made)
    gcdlcm_refuse(${toolchain} "would make ${GCDLCM_FILE}, "
                  "which ${made} makes too")
  endif()
  set_property(GLOBAL PROPERTY gcdlcm_made_${pass}_${GCDLCM_FILE}
               ${GCDLCM_TOOLCHAIN})
  if(gcdlcm_${kind}_static)
    set(GCDLCM_STATIC ON)
  else()
    set(GCDLCM_STATIC OFF)
  endif()
  set(GCDLCM_CHANGELOG_LABEL "${gcdlcm_${kind}_changelog_label}")
  set(GCDLCM_TEXTS "${gcdlcm_${kind}_texts}")
  set(GCDLCM_TEXTS_NAME "${gcdlcm_${kind}_texts_name}")
  set(GCDLCM_TEXTS_SHUN "${gcdlcm_${kind}_texts_shun}")
  set(GCDLCM_TEXTS_SHOW "${gcdlcm_${kind}_texts_show}")
  set(GCDLCM_KIND_DEBIAN_PACKAGES "${gcdlcm_${kind}_debian_packages}")
  set(GCDLCM_DPKG_ARCHITECTURES "${gcdlcm_${kind}_dpkg_architectures}")
  if(artifacts)
    cmake_language(CALL ${callback})
  endif()
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

# Run as a script: the arguments after "--".
set(arguments)
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
# The start and the step are written out: cmake-lint 0.6.13 knows only
# that form of RANGE.
foreach(index RANGE 0 ${last} 1)
  if(after_dashes)
    list(APPEND arguments "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_dashes ON)
  endif()
endforeach()

# Quotes `value` for bash, in single quotes.
function(gcdlcm_shell_word value out_var)
  string(REPLACE "'" "'\\''" value "${value}")
  set(${out_var} "'${value}'" PARENT_SCOPE)
endfunction()

# The lines of the listing, written once every record is known to be
# complete.
function(gcdlcm_print line)
  set_property(GLOBAL APPEND_STRING PROPERTY gcdlcm_output "${line}\n")
endfunction()
# message() writes to standard error; the listing goes to standard output.
function(gcdlcm_write_output)
  get_property(output GLOBAL PROPERTY gcdlcm_output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${output}")
endfunction()

if(arguments STREQUAL "--version")
  gcdlcm_print(${GCDLCM_VERSION})
  gcdlcm_write_output()
  return()
endif()

if(NOT arguments)
  # The README's table: a row for each architecture, with its packages'
  # files under the placeholder VERSION.
  function(gcdlcm_table_file)
    set_property(GLOBAL APPEND PROPERTY gcdlcm_files_of_${GCDLCM_ARCH}
                 "`${GCDLCM_FILE}`")
  endfunction()
  # A row of the table, for the architecture in scope.
  function(gcdlcm_table_row)
    get_property(files GLOBAL PROPERTY gcdlcm_files_of_${GCDLCM_ARCH})
    # Every architecture names its package kinds.
    list(JOIN files "<br>" downloads)
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
      set(tested Wine)
    elseif(CMAKE_SYSTEM_NAME STREQUAL "WASI")
      set(tested "node's WASI")
    else()
      list(JOIN GCDLCM_QEMU_CPUS "`, `" models)
      set(tested "qemu `${models}`")
    endif()
    if(NOT GCDLCM_SUITE)
      string(APPEND tested " (the suite runs natively)")
    endif()
    # Shown as written: a character that Markdown would take for markup
    # is escaped, as CommonMark allows before any punctuation.
    string(REGEX REPLACE "([][\\`*_<>|&~])" "\\\\\\1" oldest
           "${GCDLCM_OLDEST_PROCESSOR}")
    gcdlcm_print("| ${GCDLCM_ARCH} | ${downloads} | ${oldest} | ${tested} |")
  endfunction()
  # Every file is known before the table's first line.
  gcdlcm_each_record(gcdlcm_table_file ON VERSION)
  set(header "| architecture | downloads | oldest processor promised")
  gcdlcm_print("${header} | tested under |")
  gcdlcm_print("| --- | --- | --- | --- |")
  gcdlcm_each_record(gcdlcm_table_row OFF VERSION)
  gcdlcm_write_output()
  return()
endif()

# A query: the records that match every FACT=VALUE (VALUE is one item of
# the fact), and for each a line that sets each FACT named as a bash array.
set(artifacts OFF)
set(conditions)
set(wanted)
foreach(argument IN LISTS arguments)
  if(argument STREQUAL "--artifacts")
    set(artifacts ON)
  elseif(argument MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
    list(APPEND conditions "${argument}")
  elseif(argument MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    list(APPEND wanted ${argument})
  else()
    message(FATAL_ERROR "not a fact, nor FACT=VALUE: ${argument}")
  endif()
endforeach()
if(NOT wanted)
  message(FATAL_ERROR "name the facts to print")
endif()
set_property(GLOBAL PROPERTY gcdlcm_facts_seen)
# Prints the line of the record in scope where it meets every condition,
# having first noted which of the facts asked for it has.
function(gcdlcm_query_record)
  foreach(fact IN LISTS wanted)
    if(DEFINED ${fact})
      set_property(GLOBAL APPEND PROPERTY gcdlcm_facts_seen ${fact})
    endif()
  endforeach()
  foreach(condition IN LISTS conditions)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${condition}")
    if(NOT CMAKE_MATCH_2 IN_LIST ${CMAKE_MATCH_1})
      return()
    endif()
  endforeach()
  # Built as a string: a text fact's word may hold a ';'.
  set(line "")
  foreach(fact IN LISTS wanted)
    if(fact IN_LIST gcdlcm_text_facts AND NOT "${${fact}}" STREQUAL "")
      gcdlcm_shell_word("${${fact}}" words)
    else()
      set(words)
      foreach(item IN LISTS ${fact})
        gcdlcm_shell_word("${item}" word)
        list(APPEND words "${word}")
      endforeach()
      list(JOIN words " " words)
    endif()
    if(NOT line STREQUAL "")
      string(APPEND line " ")
    endif()
    string(APPEND line "${fact}=(${words})")
  endforeach()
  gcdlcm_print("${line}")
endfunction()
gcdlcm_each_record(gcdlcm_query_record ${artifacts} ${GCDLCM_VERSION})
get_property(seen GLOBAL PROPERTY gcdlcm_facts_seen)
foreach(fact IN LISTS wanted)
  if(NOT fact IN_LIST seen)
    message(NOTICE "no record has the fact ${fact}")
    message(FATAL_ERROR "unknown fact")
  endif()
endforeach()
gcdlcm_write_output()
