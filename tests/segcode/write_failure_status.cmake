# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Output that cannot be written (a full disk) is reported, with a status of its own, whether it
# goes to standard output or to a file named with --output (where /dev/full takes the bytes
# into the stream's buffer and refuses them only when the file is closed).
set(failures "")
function(expect_write_failure name)
    execute_process(COMMAND ${SEGCODE} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 3)
        string(APPEND failures "\n${name}: exit status ${status}, not 3")
    elseif(NOT err MATCHES "^segcode: cannot write")
        string(APPEND failures "\n${name}: no message on standard error: ${err}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
execute_process(COMMAND ${SEGCODE} --help OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 3 OR NOT err MATCHES "^segcode: cannot write the output")
    string(APPEND failures "\nstandard output: exit status ${status}, message '${err}'")
endif()
expect_write_failure(output_file --output /dev/full table --format json)
# A file that cannot be made says why, as the system says it.
execute_process(COMMAND ${SEGCODE} --output /nonexistent/x.h table --format c RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 3 OR NOT err MATCHES "^segcode: cannot write '/nonexistent/x.h': No such file or directory\n$")
    string(APPEND failures "\nno such folder: exit status ${status}, message '${err}'")
endif()
# A reader that goes away before the output is read (segcode ... | head) is a failed write,
# not a signal: status 3 and the reason.
execute_process(COMMAND bash -c "\"$0\" font --range 0-65535 --format c | head -c 1 > /dev/null; echo \"\${PIPESTATUS[0]}\""
                        ${SEGCODE}
                OUTPUT_VARIABLE piped ERROR_VARIABLE err)
string(STRIP "${piped}" piped)
if(NOT piped STREQUAL "3" OR NOT err MATCHES "^segcode: cannot write the output: Broken pipe")
    string(APPEND failures "\nclosed pipe: exit status ${piped}, message '${err}'")
endif()
expect_write_failure(output_file_of_text --output /dev/full text 12:34 --colon 1)

# An existing file longer than the new output is replaced, not written over from its start
# or appended to.
string(RANDOM LENGTH 8 tag)
set(file "${CMAKE_CURRENT_BINARY_DIR}/segcode-output-${tag}.json")
string(REPEAT "x" 20000 long)
file(WRITE "${file}" "${long}")
execute_process(COMMAND ${SEGCODE} --output "${file}" table --chars 0 --format json RESULT_VARIABLE status)
execute_process(COMMAND ${SEGCODE} table --chars 0 --format json OUTPUT_VARIABLE expected)
file(READ "${file}" written)
file(REMOVE "${file}")
if(NOT status EQUAL 0 OR NOT written STREQUAL expected)
    string(APPEND failures "\nreplacing a longer file: exit status ${status}, the file holds:\n${written}")
endif()

if(failures)
    message(FATAL_ERROR "writing segcode's output:${failures}")
endif()
