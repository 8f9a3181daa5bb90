# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Every source file of the project passes .clang-tidy's checks, the cognitive-complexity limit
# among them. Skipped where clang-tidy is missing.
if(NOT EXISTS "${RUN_CLANG_TIDY}")
    message("SKIPPED: clang-tidy (run-clang-tidy) is not installed")
    cmake_language(EXIT 77)
endif()

cmake_minimum_required(VERSION 3.25) # IN_LIST and string(JSON)

# A multi-configuration build lists each file once per configuration; the lint reads each once.
file(READ "${BUILD_DIR}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(seen "")
set(unique "")
foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(NOT file IN_LIST seen)
        list(APPEND seen "${file}")
        string(JSON entry GET "${commands}" ${i})
        if(unique)
            string(APPEND unique ",\n")
        endif()
        # Appended as text: an entry's quoted defines may hold a ";", which a list would split.
        string(APPEND unique "${entry}")
    endif()
endforeach()
file(WRITE "${WORKDIR}/compile_commands.json" "[\n${unique}\n]\n")

# GCC-only warning options in the compile commands mean nothing to clang.
execute_process(COMMAND ${RUN_CLANG_TIDY} -p ${WORKDIR} -quiet -j ${JOBS} -extra-arg=-Wno-unknown-warning-option
                        "${SOURCE_DIR}/(app|bench|core|error_display|resources|segcode|tests|tools|ui)/"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-tidy found faults:\n${output}\n${errors}")
endif()
