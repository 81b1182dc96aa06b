# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The Debian package's facts, which the rest of the build asks of each kind
# (docs/DEVELOPING.md, "Package kinds"), read in script mode too; its build
# rules are in module.cmake.

# Sets `out_var` to the package's file name for `version`.
function(gcdlcm_deb_file_name version out_var)
  set(${out_var} gcdlcm_${version}_${GCDLCM_DEBIAN_ARCH}.deb PARENT_SCOPE)
endfunction()
set(gcdlcm_deb_static OFF)
set(gcdlcm_deb_changelog_label Debian)
set(gcdlcm_deb_texts usr/share/doc/gcdlcm/README*
    usr/share/doc/gcdlcm/changelog.gz usr/share/man/man1/gcdlcm.1.gz)
set(gcdlcm_deb_texts_name /usr/share/doc/gcdlcm/copyright
    "sudo apt remove gcdlcm")
# The README is the RPM's too, filled in for each.
set(gcdlcm_deb_texts_shun rpm dnf zypper)
set(gcdlcm_deb_debian_packages dpkg-dev lintian)
# dpkg-shlibdeps reads the libraries of the package's own architecture,
# which apt fetches only for an architecture that dpkg knows.
set(gcdlcm_deb_dpkg_architectures ${GCDLCM_DEBIAN_ARCH})
