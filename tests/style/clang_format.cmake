# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Every C++ file of the project follows .clang-format. Skipped where clang-format is missing.
if(NOT EXISTS "${CLANG_FORMAT}")
    message("SKIPPED: clang-format is not installed")
    cmake_language(EXIT 77)
endif()
set(files)
foreach(folder app bench core error_display resources segcode tests tools ui web)
    file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
    list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "not formatted as .clang-format says (run clang-format -i on them):\n${errors}")
endif()
