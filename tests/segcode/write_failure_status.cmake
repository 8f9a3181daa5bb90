# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Output that cannot be written (a full disk) is reported, with a status of its own.
execute_process(COMMAND ${SEGCODE} --help OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 3)
    message(FATAL_ERROR "exit status ${status}, not 3")
endif()
if(NOT err MATCHES "^segcode: cannot write the output")
    message(FATAL_ERROR "no message on standard error: ${err}")
endif()
