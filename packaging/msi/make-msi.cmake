# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Makes an MSI of FILES, the paths of gcdlcm.exe, README.txt and
# LICENSE.txt:
#   cmake -D VERSION=1.2.3 -D MSI_ARCH=x64|x86 -D MANUFACTURER=NAME
#         "-D FILES=PATH;PATH;PATH" -D OUTPUT=FILE.msi
#         -D SOURCE_DATE_EPOCH=SECONDS -P make-msi.cmake
# cpack runs it through pack.cmake, and the kind's check runs it to make an
# older version to upgrade from. wixl builds the database from
# gcdlcm.wxs.in; msibuild then adds the PATH entry, for which wixl has no
# element, and the package code, which wixl draws at random. The same
# inputs give the same bytes: every code is derived from the version and
# the architecture, the package code from the files too, and every time in
# the file, the cabinet's included, is SOURCE_DATE_EPOCH.

foreach(input VERSION MSI_ARCH MANUFACTURER FILES OUTPUT SOURCE_DATE_EPOCH)
  if(NOT ${input})
    message(FATAL_ERROR "make-msi.cmake: no ${input}")
  endif()
endforeach()

# The one code that ties every version of gcdlcm together, for ever: a
# version's installer replaces any earlier one that carries it.
set(upgrade_code 0c0bd7a3-7d63-4f4e-9d7f-3f4c9c1f5a21)

# An MSI's ProductVersion is major.minor.build, each within its limit.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$"
   OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255
   OR CMAKE_MATCH_3 GREATER 65535)
  message(FATAL_ERROR "make-msi.cmake: ${VERSION} is no MSI version "
                      "(at most 255.255.65535)")
endif()

# The 64-bit installer writes to Program Files through a 64-bit component;
# the 32-bit one to the folder that Windows gives 32-bit programs, Program
# Files (x86) on 64-bit Windows.
if(MSI_ARCH STREQUAL "x64")
  set(program_files ProgramFiles64Folder)
  set(win64 yes)
  set(template "x64;1033")
elseif(MSI_ARCH STREQUAL "x86")
  set(program_files ProgramFilesFolder)
  set(win64 no)
  set(template "Intel;1033")
else()
  message(FATAL_ERROR "make-msi.cmake: MSI_ARCH is x64 or x86, not ${MSI_ARCH}")
endif()

# A new product code for each version and architecture; one component code
# for each architecture, as the component holds the same files in the same
# place in every version.
string(UUID product_code NAMESPACE ${upgrade_code}
       NAME "product ${VERSION} ${MSI_ARCH}" TYPE SHA1 UPPER)
string(UUID component_code NAMESPACE ${upgrade_code}
       NAME "component ${MSI_ARCH}" TYPE SHA1 UPPER)
string(TOUPPER ${upgrade_code} upgrade_code)

get_filename_component(OUTPUT ${OUTPUT} ABSOLUTE)
set(work ${OUTPUT}.work)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/files)
# wixl takes the files from the folder it runs in, and gives each file in
# the cabinet the time of its source file.
set(names)
foreach(path IN LISTS FILES)
  get_filename_component(name ${path} NAME)
  list(APPEND names ${name})
  file(COPY_FILE ${path} ${work}/files/${name})
endforeach()
list(SORT names)
if(NOT names STREQUAL "LICENSE.txt;README.txt;gcdlcm.exe")
  message(FATAL_ERROR "make-msi.cmake: FILES are gcdlcm.exe, README.txt and "
                      "LICENSE.txt, not ${names}")
endif()
set(hashes)
foreach(name IN LISTS names)
  execute_process(COMMAND touch -d @${SOURCE_DATE_EPOCH} ${work}/files/${name}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(SHA256 ${work}/files/${name} hash)
  list(APPEND hashes ${hash})
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/gcdlcm.wxs.in ${work}/gcdlcm.wxs
               @ONLY)
# The package code names these bytes: another version, architecture or file
# is another package.
file(SHA256 ${CMAKE_CURRENT_LIST_FILE} script_hash)
file(SHA256 ${work}/gcdlcm.wxs wxs_hash)
string(UUID package_code NAMESPACE ${upgrade_code}
       NAME
       "package ${VERSION} ${MSI_ARCH} ${hashes} ${wxs_hash} ${script_hash}"
       TYPE SHA1 UPPER)

# wixl and msibuild take the time from the clock; faketime stops it at
# SOURCE_DATE_EPOCH, given in UTC. With -f the time is passed on as it is:
# an absolute time stands still, also where the build's own clock is faked
# (faketime's other forms turn it into an offset from that clock). The
# files' own times are left as they are.
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
string(TIMESTAMP frozen "%Y-%m-%d %H:%M:%S" UTC)
set(at_release_time ${CMAKE_COMMAND} -E env TZ=UTC NO_FAKE_STAT=1
    faketime -f ${frozen})

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${at_release_time} wixl --arch ${MSI_ARCH}
                        --output ${OUTPUT} ${work}/gcdlcm.wxs
                WORKING_DIRECTORY ${work}/files COMMAND_ERROR_IS_FATAL ANY)

# The folder is added to the end of the system's PATH (*: the system's
# variable, =: set on install, -: taken away on removal, [~]; appends). The
# actions that write and remove it run in wixl's order of actions where
# Windows Installer's own order puts them.
# The values hold semicolons: each stays one quoted argument, never a list.
set(create_environment "CREATE TABLE `Environment` (\
`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, \
`Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL \
PRIMARY KEY `Environment`)")
set(path_row "INSERT INTO `Environment` \
(`Environment`, `Name`, `Value`, `Component_`) \
VALUES ('PATH', '*=-PATH', '[~];[INSTALLDIR]', 'Program')")
set(action "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES")
execute_process(COMMAND ${at_release_time} msibuild ${OUTPUT}
                        -q "${create_environment}" -q "${path_row}"
                        -q "${action} ('RemoveEnvironmentStrings', 3300)"
                        -q "${action} ('WriteEnvironmentStrings', 5200)"
                        -s "gcdlcm ${VERSION}" "${MANUFACTURER}" "${template}"
                        "{${package_code}}"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
