# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# The program memory form compiles for an ATmega328P without a warning, and its table takes
# no RAM: the same table as a plain const array does.
foreach(tool ${AVR_GCC} ${AVR_SIZE})
    if(NOT EXISTS ${tool})
        message("SKIPPED: avr-gcc and avr-size (gcc-avr, binutils-avr, avr-libc) are not installed")
        cmake_language(EXIT 77)
    endif()
endforeach()
file(MAKE_DIRECTORY ${WORKDIR})

function(ram_bytes storage out)
    execute_process(COMMAND ${SEGCODE} table --format c --storage ${storage} --name digits
                    OUTPUT_FILE ${WORKDIR}/digits_${storage}.h RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "segcode --storage ${storage} failed")
    endif()
    if(storage STREQUAL "progmem")
        set(read "pgm_read_byte(&digits[i])")
    else()
        set(read "digits[i]")
    endif()
    file(WRITE ${WORKDIR}/main_${storage}.c "#include \"digits_${storage}.h\"
volatile uint8_t port;
int main(void) { for (uint8_t i = 0; i < 16; ++i) port = ${read}; return 0; }
")
    execute_process(COMMAND ${AVR_GCC} -mmcu=atmega328p -Os -std=c99 -Wall -Wextra -pedantic -Werror
                            main_${storage}.c -o ${storage}.elf
                    WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "--storage ${storage} does not compile for the ATmega328P:\n${errors}")
    endif()
    execute_process(COMMAND ${AVR_SIZE} -A ${storage}.elf WORKING_DIRECTORY ${WORKDIR} OUTPUT_VARIABLE sizes)
    message("--storage ${storage}:\n${sizes}")
    set(data 0)
    if(sizes MATCHES "\n\\.data +([0-9]+)")
        set(data ${CMAKE_MATCH_1})
    endif()
    set(${out} ${data} PARENT_SCOPE)
endfunction()

ram_bytes(progmem in_flash)
ram_bytes(const in_ram)
if(NOT in_flash EQUAL 0)
    message(FATAL_ERROR "the program memory table takes ${in_flash} bytes of RAM")
endif()
if(in_ram LESS 16)
    message(FATAL_ERROR "the const table should take its 16 bytes of RAM, took ${in_ram}: the check proves nothing")
endif()
