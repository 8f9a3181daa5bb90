# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Every C table segcode writes compiles as C99, C11 and C++17 without a warning, a header
# can be included twice, an extern table links with its definition, and the codes are right.
function(segcode out)
    execute_process(COMMAND ${SEGCODE} ${ARGN} OUTPUT_FILE ${WORKDIR}/${out} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "segcode ${ARGN} failed: ${status}")
    endif()
endfunction()

function(build_and_run what)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
    foreach(language c99 c11 c++17)
        if(language STREQUAL "c++17")
            set(compiler ${CXX})
            set(flags -x c++ -std=c++17)
        else()
            set(compiler ${CC})
            set(flags -std=${language})
        endif()
        execute_process(COMMAND ${compiler} ${flags} -Wall -Wextra -pedantic -Werror ${arg_SOURCES} -o ${WORKDIR}/prog
                        WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${what} does not compile as ${language}:\n${errors}")
        endif()
        execute_process(COMMAND ${WORKDIR}/prog RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${what} has the wrong codes (${language})")
        endif()
    endforeach()
endfunction()

file(MAKE_DIRECTORY ${WORKDIR})

# A header, included twice, with 8-, 16- and 32-bit tables.
segcode(digits.h table --format c --name digits --chars 0123456789.)
segcode(wide.h table --format c --name wide --chars 8 --weights 1,2,4,8,16,32,$100,128)
segcode(huge.h table --format c --name huge --chars 1 --weights 1,-1,4,8,16,32,64,128)
segcode(line.h text "3.14" --digits 4 --format c --name line --active-low)
segcode(font.h font --format c --wiring MAX7219)
segcode(clock.h text "12:34" --colon 1 --digit-order 3,2,1,0 --format c --name clock)
segcode(alnum14.h font --segments 14 --wiring HT16K33 --format c --name alnum14)
segcode(alnum16.h font --segments 16 --lower-case --format c --name alnum16)
file(WRITE ${WORKDIR}/use_headers.c [=[
#include "digits.h"
#include "digits.h"
#include "wide.h"
#include "huge.h"
#include "line.h"
#include "font.h"
#include "clock.h"
#include "alnum14.h"
#include "alnum16.h"
int main(void)
{
    /* Fourteen segments in 16 bits (A: a b c e f g1 g2), sixteen in 32 ("." the point, bit 16). */
    if (sizeof alnum14[0] != 2 || alnum14['A' - ' '] != 0x00F7 || sizeof alnum16[0] != 4 ||
        alnum16['A' - ' '] != 0x000003CFUL || alnum16['.' - ' '] != 0x00010000UL || alnum16['a' - ' '] == alnum16['A' - ' '])
        return 1;
    /* The font is indexed by character code from ' '; MAX7219 puts a at bit 6, g at bit 0. */
    if (sizeof font != 95 || font['A' - ' '] != 0x77 || font['!' - ' '] != 0 || font['.' - ' '] != 0x80 ||
        font['k' - ' '] != 0x57)
        return 1;
    if (clock[0] != 0x66 || clock[2] != 0xDB || clock[3] != 0x06) /* 4, 3, 2 with the colon, 1 */
        return 1;
    return digits[0] == 0x3F && digits[9] == 0xEF && sizeof digits == 10 && wide[0] == 0x013F &&
           huge[0] == 0xFFFFFFFFUL && line[0] == 0xFF && line[1] == 0x30 && sizeof digits[0] == 1 &&
           sizeof wide[0] == 2 && sizeof huge[0] == 4 ? 0 : 1;
}
]=])
build_and_run("a header" SOURCES use_headers.c)

# An extern table: the declaration in a header, the definition in its own source file.
segcode(table.h table --format c --storage extern --name table --chars 12)
segcode(table.c table --format c --storage extern --definition --name table --chars 12)
file(WRITE ${WORKDIR}/use_extern.c [=[
#include "table.h"
#include "table.h"
int main(void) { return table[0] == 0x06 && table[1] == 0x5B ? 0 : 1; }
]=])
build_and_run("an extern table" SOURCES use_extern.c table.c)
