# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# npm ci for the tests' tools from npm, quiet when it works. When it fails: npm's own output, then
# one line that says what failed and npm's reason (offline, a proxy, a certificate).
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --progress=false --loglevel=error
                WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    string(REGEX MATCH "request to [^\n]*" reason "${err}")
    if(reason STREQUAL "")
        string(REGEX MATCH "npm (ERR!|error) [^\n]*" reason "${err}")
    endif()
    message(NOTICE "${out}${err}")
    message(NOTICE "Could not install the tests' tools (axe-core, MicroPython) with 'npm ci' (exit ${status}): ${reason}")
    message(FATAL_ERROR "npm ci failed")
endif()
