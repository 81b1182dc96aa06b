# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Makes an MSI of FILES, the paths of gcdlcm.exe, README.txt and
# LICENSE.txt, with ICON, the program's icon, for the installed apps:
#   cmake -D VERSION=1.2.3 -D MSI_ARCH=x64|x86 -D MANUFACTURER=NAME
#         "-D FILES=PATH;PATH;PATH" -D ICON=FILE.ico -D OUTPUT=FILE.msi
#         -D SOURCE_DATE_EPOCH=SECONDS -P make-msi.cmake
# cpack runs it through pack.cmake, and the kind's check runs it to make an
# older version to upgrade from. wixl builds the database from
# gcdlcm.wxs.in; msibuild then adds the PATH entry, for which wixl has no
# element, and the package code, which wixl draws at random. The same
# inputs give the same bytes: every code is derived from the version and
# the architecture, the package code from the files too, and every time in
# the file, the cabinet's included, is SOURCE_DATE_EPOCH.

foreach(input VERSION MSI_ARCH MANUFACTURER FILES ICON OUTPUT SOURCE_DATE_EPOCH)
  if(NOT ${input})
    message(FATAL_ERROR "make-msi.cmake: no ${input}")
  endif()
endforeach()

# An MSI's ProductVersion is major.minor.build, each within its limit.
if(NOT VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$"
   OR CMAKE_MATCH_1 GREATER 255 OR CMAKE_MATCH_2 GREATER 255
   OR CMAKE_MATCH_3 GREATER 65535)
  message(FATAL_ERROR "make-msi.cmake: ${VERSION} is no MSI version "
                      "(at most 255.255.65535)")
endif()

# Each architecture is a product of its own (product.cmake). The codes are
# name-based UUIDs in the namespace of the 64-bit product's upgrade code:
# the product code in its own upgrade code's.
include(${CMAKE_CURRENT_LIST_DIR}/product.cmake)
gcdlcm_msi_product(x64)
set(namespace ${gcdlcm_msi_upgrade_code})
gcdlcm_msi_product(${MSI_ARCH})
set(upgrade_code ${gcdlcm_msi_upgrade_code})
set(product_name ${gcdlcm_msi_product_name})
set(program_files ${gcdlcm_msi_program_files})
set(user_folder ${gcdlcm_msi_user_folder})
set(win64 ${gcdlcm_msi_win64})
set(template ${gcdlcm_msi_template})
set(settings_key ${gcdlcm_msi_settings_key})
set(downgrade_message "A later version of ${product_name} is already \
installed. To install version ${VERSION}, remove it first.")

# A new product code for each version and architecture; a code for each
# component and architecture, as a component holds the same things in the
# same place in every version.
string(UUID product_code NAMESPACE ${upgrade_code}
       NAME "product ${VERSION} ${MSI_ARCH}" TYPE SHA1 UPPER)
foreach(component program machine user)
  set(name "component ${MSI_ARCH}")
  if(NOT component STREQUAL "program")
    set(name "${component} settings ${MSI_ARCH}")
  endif()
  string(UUID ${component}_component NAMESPACE ${namespace} NAME "${name}"
         TYPE SHA1 UPPER)
endforeach()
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

# The icon, which wixl takes only from the folder it runs in. The program's
# file version, which Windows Installer compares with an installed copy's
# to choose which to keep, read from the program itself with wrestool.
set(icon ${work}/files/gcdlcm.ico)
file(COPY_FILE ${ICON} ${icon})
file(SHA256 ${icon} hash)
list(APPEND hashes ${hash})
execute_process(COMMAND wrestool --extract --raw --type=version
                        --output=${work}/version ${work}/files/gcdlcm.exe
                COMMAND_ERROR_IS_FATAL ANY)
# VS_FIXEDFILEINFO: its signature 0xFEEF04BD, the structure's version, then
# the file version's two 32-bit halves (major, minor; build, revision), each
# half's two 16-bit numbers in that order, every number little-endian.
file(READ ${work}/version resource HEX)
string(FIND "${resource}" "bd04effe" at)
if(at EQUAL -1)
  message(FATAL_ERROR "make-msi.cmake: gcdlcm.exe has no version")
endif()
math(EXPR at "${at} + 16")
set(file_version)
foreach(offset 4 0 12 8)
  math(EXPR from "${at} + ${offset}")
  string(SUBSTRING "${resource}" ${from} 4 word)
  string(SUBSTRING "${word}" 2 2 high)
  string(SUBSTRING "${word}" 0 2 low)
  math(EXPR number "0x${high}${low}")
  list(APPEND file_version ${number})
endforeach()
list(JOIN file_version . file_version)

configure_file(${CMAKE_CURRENT_LIST_DIR}/gcdlcm.wxs.in ${work}/gcdlcm.wxs
               @ONLY)
# The package code names these bytes: another version, architecture or file
# is another package.
file(SHA256 ${CMAKE_CURRENT_LIST_FILE} script_hash)
file(SHA256 ${work}/gcdlcm.wxs wxs_hash)
string(UUID package_code NAMESPACE ${upgrade_code}
       NAME "package ${VERSION} ${MSI_ARCH} ${hashes} ${wxs_hash} \
${script_hash}"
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

# What wixl has no element for, in the tables' own SQL, one query at a time:
# a query holds semicolons, and stays one quoted argument, never a list.
function(query text)
  execute_process(COMMAND ${at_release_time} msibuild ${OUTPUT} -q "${text}"
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The kind of install, in the private property GcdlcmPerUser, on which the
# two settings components and the folder depend. Windows Installer 5.0 sets
# ALLUSERS, 2 in the package, to 1 for all users, or to nothing for the
# current user alone when MSIINSTALLPERUSER is 1, and keeps an installed
# product's kind for its repair and removal. Wine sets it to 1 in either
# case: there the request itself, and for a repair or a removal the user's
# own remembered folder, say that the install is the user's.
set(per_user
    "NOT ALLUSERS OR MSIINSTALLPERUSER=1 OR (Installed AND GCDLCM_USER_FOLDER)")
# The folder: the one given on the command line (INSTALLDIR=...), else the
# one that the last install of the same kind remembered, else for the
# current user the user's programs, for all users Program Files (the
# Directory table's). Each action sets a property (type 51), after AppSearch
# has read the remembered folders and before CostFinalize gives each folder
# its place, in both sequences: a double-click runs both, msiexec /qn only
# the second.
function(set_property_action sequence name property value condition)
  query("INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) \
VALUES ('${name}', 51, '${property}', '${value}')")
  foreach(table InstallUISequence InstallExecuteSequence)
    query("INSERT INTO `${table}` (`Action`, `Condition`, `Sequence`) \
VALUES ('${name}', '${condition}', ${sequence})")
  endforeach()
endfunction()
set_property_action(60 GcdlcmPerUser GcdlcmPerUser 1 "${per_user}")
set_property_action(61 GcdlcmUserFolder INSTALLDIR "[GCDLCM_USER_FOLDER]"
  "GcdlcmPerUser AND GCDLCM_USER_FOLDER AND NOT INSTALLDIR")
set_property_action(62 GcdlcmMachineFolder INSTALLDIR "[GCDLCM_MACHINE_FOLDER]"
  "NOT GcdlcmPerUser AND GCDLCM_MACHINE_FOLDER AND NOT INSTALLDIR")
set_property_action(63 GcdlcmUserPrograms INSTALLDIR
  "[LocalAppDataFolder]Programs\\${user_folder}\\"
  "GcdlcmPerUser AND NOT INSTALLDIR")
query("UPDATE `Component` SET `Condition` = 'NOT GcdlcmPerUser' \
WHERE `Component` = 'MachineSettings'")
query("UPDATE `Component` SET `Condition` = 'GcdlcmPerUser' \
WHERE `Component` = 'UserSettings'")
# The installed apps show the folder, once it is known.
query("INSERT INTO `CustomAction` (`Action`, `Type`, `Source`, `Target`) \
VALUES ('GcdlcmInstallLocation', 51, 'ARPINSTALLLOCATION', '[INSTALLDIR]')")
set(action "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES")
query("${action} ('GcdlcmInstallLocation', 1001)")
# The properties that an install for all users passes on from the command
# line to the part of Windows Installer that runs elevated.
query("UPDATE `Property` SET `Value` = \
'INSTALLDIR;GCDLCM_MACHINE_FOLDER;GCDLCM_USER_FOLDER;\
WIX_DOWNGRADE_DETECTED;WIX_UPGRADE_DETECTED' \
WHERE `Property` = 'SecureCustomProperties'")

# The folder is added to the end of the system's PATH for all users (*: the
# system's variable), of the user's own PATH for the current user (=: set on
# install, -: taken away on removal, [~]; appends). The actions that write
# and remove it run in wixl's order of actions where Windows Installer's own
# order puts them.
query("CREATE TABLE `Environment` (\
`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, \
`Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL \
PRIMARY KEY `Environment`)")
set(path_row "INSERT INTO `Environment` \
(`Environment`, `Name`, `Value`, `Component_`) VALUES")
query("${path_row} \
('SystemPath', '*=-PATH', '[~];[INSTALLDIR]', 'MachineSettings')")
query("${path_row} \
('UserPath', '=-PATH', '[~];[INSTALLDIR]', 'UserSettings')")
query("${action} ('RemoveEnvironmentStrings', 3300)")
query("${action} ('WriteEnvironmentStrings', 5200)")

# The program's file version, which makes it a versioned file to Windows
# Installer.
query("UPDATE `File` SET `Version` = '${file_version}' \
WHERE `File` = 'gcdlcm.exe'")

execute_process(COMMAND ${at_release_time} msibuild ${OUTPUT}
                        -s "gcdlcm ${VERSION}" "${MANUFACTURER}" "${template}"
                        "{${package_code}}"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
