# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Bad input: exit status 2, nothing on standard output, one line on standard error.
execute_process(COMMAND ${SEGCODE} encode bz RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
    message(FATAL_ERROR "exit status ${status}, not 2")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "standard output is not empty: ${out}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "standard error is not one line: ${err}")
endif()
