# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# A firmware project for an ATmega328P finds the installed segcode with find_package(),
# makes its header at build time with segcode_add_header(), and makes it again when the
# arguments change: once with segcode installed as on Linux (PREFIX/bin), once laid out as
# the Windows zip and installer have it (the program in PREFIX itself); with Make, and with
# Ninja where it is installed. The project finds the package twice, in its own folder and in
# a subdirectory, as projects with several parts do.
if(NOT EXISTS "${AVR_GCC}")
    message("SKIPPED: avr-gcc (gcc-avr, avr-libc) is not installed")
    cmake_language(EXIT 77)
endif()
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/project/clock)
find_program(NINJA ninja)
set(generators "Unix Makefiles")
if(NINJA)
    list(APPEND generators Ninja)
endif()

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
    endif()
endfunction()

run("installing segcode" ${CMAKE_COMMAND} --install ${BUILD_DIR} --component segcode --prefix ${WORKDIR}/unix)
# The Windows layout: the program at the top, the package where find_package() looks.
file(MAKE_DIRECTORY ${WORKDIR}/flat)
file(COPY ${WORKDIR}/unix/bin/segcode ${WORKDIR}/unix/share DESTINATION ${WORKDIR}/flat)

file(WRITE ${WORKDIR}/avr.cmake [=[
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(CMAKE_C_COMPILER avr-gcc)
set(CMAKE_C_FLAGS_INIT "-mmcu=atmega328p -Os -Wall -Wextra -pedantic -Werror")
]=])
file(WRITE ${WORKDIR}/project/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.16)
project(firmware C)
find_package(segcode 1.0 REQUIRED)
find_package(segcode REQUIRED)
add_executable(firmware main.c)
segcode_add_header(firmware digits.h
                   ARGS table --chars ${CHARS} --wiring TM1637 --format c --storage progmem --name digits)
add_subdirectory(clock)
]=])
file(WRITE ${WORKDIR}/project/clock/CMakeLists.txt [=[
find_package(segcode 1.0 REQUIRED)
add_library(clock STATIC clock.c)
segcode_add_header(clock clock.h ARGS text 12:34 --colon 1 --format c --name clock_digits)
]=])
file(WRITE ${WORKDIR}/project/clock/clock.c [=[
#include "clock.h"
unsigned char clock_byte(unsigned char i) { return clock_digits[i & 3u]; }
]=])
file(WRITE ${WORKDIR}/project/main.c [=[
#include "digits.h"
volatile uint8_t port;
int main(void)
{
    for (uint8_t i = 0; i < sizeof digits; ++i)
        port = pgm_read_byte(&digits[i]);
    return 0;
}
]=])

function(build_with prefix generator chars)
    string(MAKE_C_IDENTIFIER "${prefix}-${generator}" tree)
    set(tree ${WORKDIR}/build-${tree})
    run("configuring the firmware (${prefix}, ${generator})" ${CMAKE_COMMAND} -S ${WORKDIR}/project -B ${tree}
        -G "${generator}" -DCMAKE_TOOLCHAIN_FILE=${WORKDIR}/avr.cmake -DCMAKE_PREFIX_PATH=${WORKDIR}/${prefix}
        -DCHARS=${chars})
    run("building the firmware (${prefix}, ${generator})" ${CMAKE_COMMAND} --build ${tree})
    file(READ ${tree}/segcode/digits.h header)
    set(header "${header}" PARENT_SCOPE)
    file(READ ${tree}/clock/segcode/clock.h clock)
    set(clock "${clock}" PARENT_SCOPE)
endfunction()

function(expect text)
    string(FIND "${header}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the generated header lacks '${text}':\n${header}")
    endif()
endfunction()

# A header made again holds the new table alone, nothing of the old one.
function(expect_one_table)
    string(REGEX MATCHALL "static const" tables "${header}")
    list(LENGTH tables count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "the generated header holds ${count} tables:\n${header}")
    endif()
endfunction()

foreach(generator IN LISTS generators)
    foreach(prefix unix flat)
        build_with(${prefix} "${generator}" 0123456789)
        expect("static const uint8_t digits[10] PROGMEM = {")
        expect("    0x3F, /* '0' abcdef */\n    0x06, /* '1' bc */\n    0x5B, /* '2' abdeg */")
        expect("    0x6F, /* '9' abcdfg */\n};")
        expect_one_table()
        if(NOT clock MATCHES "clock_digits\\[4\\]")
            message(FATAL_ERROR "the subdirectory's header:\n${clock}")
        endif()
        # New arguments, the same build tree: the header is made again.
        build_with(${prefix} "${generator}" 42)
        expect("static const uint8_t digits[2] PROGMEM = {\n    0x66, /* '4' bcfg */\n    0x5B, /* '2' abdeg */\n};")
        expect_one_table()
    endforeach()
endforeach()
if(NOT NINJA)
    message("Ninja is not installed: built with Make only")
endif()

# The docs' own CMakeLists.txt, as written, with the host's C compiler: it builds, and CMake
# warns of nothing.
file(READ ${DOC} doc)
string(REGEX MATCH "A whole `CMakeLists.txt`:\n\n(    [^\n]*\n)+" example "${doc}")
if(NOT example)
    message(FATAL_ERROR "docs/segcode.md holds no whole CMakeLists.txt")
endif()
string(REGEX REPLACE "^[^\n]*\n\n" "" example "${example}")
string(REGEX REPLACE "(^|\n)    " "\\1" example "${example}")
file(MAKE_DIRECTORY ${WORKDIR}/doc-example)
file(WRITE ${WORKDIR}/doc-example/CMakeLists.txt "${example}")
file(WRITE ${WORKDIR}/doc-example/main.c [=[
#include "digits.h"
int main(void) { return digits[0] == 0x3F ? 0 : 1; }
]=])
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORKDIR}/doc-example -B ${WORKDIR}/doc-example/build
                        -DCMAKE_PREFIX_PATH=${WORKDIR}/unix
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR err MATCHES "Warning")
    message(FATAL_ERROR "the docs' CMakeLists.txt does not configure cleanly (${status}):\n${example}\n${err}")
endif()
run("building the docs' example" ${CMAKE_COMMAND} --build ${WORKDIR}/doc-example/build)
run("running the docs' example" ${WORKDIR}/doc-example/build/firmware)
