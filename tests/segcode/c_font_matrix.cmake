# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

cmake_minimum_required(VERSION 3.25)

# Font tables over every character of 0-0x2FFF and the first codes of the astral planes
# (bidirectional controls, separators, tags and all), and the fourteen- and sixteen-segment
# fonts of 0-0x2FFF and 0-0x17FF (16- and 32-bit entries; 24 KiB each, under the
# 32 KiB an AVR array may hold), compile without a warning in every storage form,
# with every compiler and language a firmware build may use. A compiler that
# is not installed is named and left out; gcc and g++ must be there.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})

# Each table: its range, its kind of digit with the wiring for it, and how AVR code reads an entry
# from program memory (a byte, a word for fourteen segments, a double word for sixteen).
set(tables "0-0x2FFF|--wiring TM1637|pgm_read_byte" "0x10000-0x100FF|--wiring TM1637|pgm_read_byte"
    "0x13400-0x1343F|--wiring TM1637|pgm_read_byte" "0x1D100-0x1D1FF|--wiring TM1637|pgm_read_byte"
    "0xE0000-0xE00FF|--wiring TM1637|pgm_read_byte" "0x10FF00-0x10FFFF|--wiring TM1637|pgm_read_byte"
    "0-0x2FFF|--segments 14 --wiring HT16K33 --lower-case|pgm_read_word"
    "0-0x17FF|--segments 16 --lower-case|pgm_read_dword")
function(write_tables storage)
    set(includes "")
    set(index 0)
    set(readers "")
    foreach(table IN LISTS tables)
        string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)$" _ "${table}")
        set(range ${CMAKE_MATCH_1})
        separate_arguments(kind UNIX_COMMAND "${CMAKE_MATCH_2}")
        list(APPEND readers ${CMAKE_MATCH_3})
        foreach(part IN ITEMS "" definition)
            if(part STREQUAL "definition" AND NOT storage STREQUAL "extern")
                continue()
            endif()
            set(file font${index}_${storage}.h)
            set(extra "")
            if(part STREQUAL "definition")
                set(file font${index}_${storage}.c)
                set(extra --definition)
            endif()
            execute_process(COMMAND ${SEGCODE} font --range ${range} --format c --storage ${storage} ${extra}
                                    --name font${index} ${kind}
                            OUTPUT_FILE ${WORKDIR}/${file} RESULT_VARIABLE status)
            if(NOT status EQUAL 0)
                message(FATAL_ERROR "segcode font --range ${range} --storage ${storage} ${extra} failed: ${status}")
            endif()
        endforeach()
        string(APPEND includes "#include \"font${index}_${storage}.h\"\n")
        math(EXPR index "${index} + 1")
    endforeach()
    # Each table read, so that none is an unused static array.
    set(reads "")
    math(EXPR last "${index} - 1")
    foreach(i RANGE ${last})
        if(storage STREQUAL "progmem")
            list(GET readers ${i} reader)
            string(APPEND reads " + ${reader}(&font${i}[n])")
        else()
            string(APPEND reads " + font${i}[n]")
        endif()
    endforeach()
    file(WRITE ${WORKDIR}/use_${storage}.c "${includes}int sum(int n);\nint sum(int n) { return 0${reads}; }\n")
endfunction()

set(faults "")
function(compile what compiler)
    execute_process(COMMAND ${compiler} ${ARGN} -Wall -Wextra -pedantic -Werror -c -o /dev/null
                    WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        string(SUBSTRING "${errors}" 0 2000 errors)
        set(faults "${faults}\n${what}:\n${errors}" PARENT_SCOPE)
    endif()
endfunction()

find_program(GCC gcc REQUIRED)
find_program(GXX g++ REQUIRED)
find_program(CLANG clang)
find_program(CLANGXX clang++)
find_program(AVR_GCC avr-gcc)
set(hosts "gcc|${GCC}|c99" "gcc|${GCC}|c11" "g++|${GXX}|c++17")
if(CLANG AND CLANGXX)
    list(APPEND hosts "clang|${CLANG}|c99" "clang|${CLANG}|c11" "clang++|${CLANGXX}|c++17")
else()
    message("clang is not installed: left out")
endif()

foreach(storage const extern progmem)
    write_tables(${storage})
    set(sources use_${storage}.c)
    if(storage STREQUAL "extern")
        file(GLOB definitions RELATIVE ${WORKDIR} ${WORKDIR}/font*_extern.c)
        list(APPEND sources ${definitions})
    endif()
    if(NOT storage STREQUAL "progmem") # avr-libc's header exists for AVR alone
        foreach(host IN LISTS hosts)
            string(REPLACE "|" ";" host "${host}")
            list(GET host 0 name)
            list(GET host 1 compiler)
            list(GET host 2 standard)
            set(language c)
            if(standard STREQUAL "c++17")
                set(language c++)
            endif()
            foreach(source IN LISTS sources)
                compile("${storage} ${source}, ${name} -std=${standard}" ${compiler} -x ${language} -std=${standard} ${source})
            endforeach()
        endforeach()
    endif()
    if(AVR_GCC)
        foreach(source IN LISTS sources)
            compile("${storage} ${source}, avr-gcc -std=c11" ${AVR_GCC} -mmcu=atmega328p -Os -std=c11 ${source})
        endforeach()
    endif()
endforeach()
if(NOT AVR_GCC)
    message("avr-gcc is not installed: left out")
endif()

if(faults)
    message(FATAL_ERROR "Font tables that do not compile clean:${faults}")
endif()
