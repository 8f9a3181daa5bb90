# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Every option and command that `segcode --help` names is documented in segcode(1).
execute_process(COMMAND ${SEGCODE} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "segcode --help failed")
endif()
file(READ ${MANUAL} manual)
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
string(REGEX MATCHALL "\n  segcode [a-z]+" commands "${help}")
list(TRANSFORM commands REPLACE "\n  segcode " "")
set(missing)
foreach(word IN LISTS options commands)
    string(FIND "${manual}" "${word}" at)
    if(at EQUAL -1)
        list(APPEND missing ${word})
    endif()
endforeach()
list(REMOVE_DUPLICATES missing)
if(missing)
    message(FATAL_ERROR "segcode(1) does not mention: ${missing}")
endif()
