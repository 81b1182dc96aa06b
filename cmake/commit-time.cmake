# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The time of the commit, in seconds since 1970, in a source archive of it:
# git archive writes it in place of the placeholder below (the attribute
# export-subst, in .gitattributes). In a clone the placeholder stays, and
# the time is git's (cmake/reproducible.cmake).
set(gcdlcm_archived_commit_time "$Format:%ct$")
