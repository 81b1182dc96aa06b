# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The version of the project, stated once: project() takes it, and the
# listing of the architectures names the downloads with it.
set(GCDLCM_VERSION 1.0.0)
