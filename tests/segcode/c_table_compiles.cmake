# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Writes `segcode table --format c` to a header, includes it from C and runs the result.
execute_process(COMMAND ${SEGCODE} table --format c --name digits --chars 0123456789.
                OUTPUT_FILE ${WORKDIR}/digits.h RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "segcode failed: ${status}")
endif()
file(WRITE ${WORKDIR}/use_digits.c
     "#include \"digits.h\"\nint main(void) { return digits[0] == 0x3F && digits[9] == 0xEF ? 0 : 1; }\n")
execute_process(COMMAND ${CC} -std=c99 -Wall -Wextra -pedantic -Werror use_digits.c -o use_digits
                WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generated header does not compile as C")
endif()
execute_process(COMMAND ${WORKDIR}/use_digits RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generated table has the wrong codes")
endif()
