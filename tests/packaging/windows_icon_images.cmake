# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# The Windows icon has its six images: 40, 32 and 16 pixels, in 32-bit colour and in 256.
execute_process(COMMAND ${ICOTOOL} -l ${ICON} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "icotool cannot read ${ICON}")
endif()
set(expected "")
set(index 1)
foreach(depth "32 --palette-size=0" "8 --palette-size=256")
    foreach(size 40 32 16)
        string(APPEND expected "--icon --index=${index} --width=${size} --height=${size} --bit-depth=${depth}\n")
        math(EXPR index "${index} + 1")
    endforeach()
endforeach()
if(NOT listing STREQUAL expected)
    message(FATAL_ERROR "the icon's images are:\n${listing}\nnot:\n${expected}")
endif()
