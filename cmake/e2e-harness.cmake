# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# Builds the end-to-end harness of a cross build, a program for the build
# machine, from SOURCE in BINARY, warnings being errors when WERROR is ON.
# Cross builds that name the same BINARY share one harness; they take turns
# at it, so that two at once never build it in the same folder together.
# Usage: cmake -DSOURCE=... -DBINARY=... -DWERROR=... -P e2e-harness.cmake

file(MAKE_DIRECTORY ${BINARY})
file(LOCK ${BINARY} DIRECTORY GUARD PROCESS TIMEOUT 600)
# A driver whose speed plays no part in a verdict: built without
# optimisation, in half the time.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja
          -DCMAKE_BUILD_TYPE= -DGCDLCM_WARNINGS_AS_ERRORS=${WERROR}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY}
                COMMAND_ERROR_IS_FATAL ANY)
