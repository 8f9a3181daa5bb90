# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Every source file of the project passes .clang-tidy's checks, the cognitive-complexity limit
# among them. Skipped where clang-tidy is missing.
if(NOT EXISTS "${RUN_CLANG_TIDY}")
    message("SKIPPED: clang-tidy (run-clang-tidy) is not installed")
    cmake_language(EXIT 77)
endif()
# GCC-only warning options in the compile commands mean nothing to clang.
execute_process(COMMAND ${RUN_CLANG_TIDY} -p ${BUILD_DIR} -quiet -j ${JOBS} -extra-arg=-Wno-unknown-warning-option
                        "${SOURCE_DIR}/(app|bench|core|error_display|resources|segcode|tests|tools|ui)/"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-tidy found faults:\n${output}\n${errors}")
endif()
