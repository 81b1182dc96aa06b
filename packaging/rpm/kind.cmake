# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The RPM's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# The release of the package: 1 for each new version.
set(GCDLCM_RPM_RELEASE 1)
# Sets `out_var` to the package's file name for `version`.
function(gcdlcm_rpm_file_name version out_var)
  set(${out_var} gcdlcm-${version}-${GCDLCM_RPM_RELEASE}.${GCDLCM_RPM_ARCH}.rpm
      PARENT_SCOPE)
endfunction()
# The facts that a toolchain file naming this kind must state.
set(gcdlcm_rpm_facts GCDLCM_RPM_ARCH)
set(gcdlcm_rpm_static OFF)
set(gcdlcm_rpm_changelog_label RPM)
set(gcdlcm_rpm_texts usr/share/doc/gcdlcm/README*
    usr/share/man/man1/gcdlcm.1.gz)
set(gcdlcm_rpm_texts_name /usr/share/licenses/gcdlcm/LICENSE
    "sudo dnf remove gcdlcm")
# The README is the .deb's too, filled in for each.
set(gcdlcm_rpm_texts_shun apt dpkg)
set(gcdlcm_rpm_debian_packages rpm rpmlint cpio)
