# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# find_package(segcode) for firmware builds: the imported program segcode::segcode and
# segcode_add_header(), which makes a header with segcode at build time and adds it to a
# target:
#
#   segcode_add_header(firmware digits.h ARGS table --chars 0123456789 --wiring TM1637 --format c)
#
# The header is written into the build tree beside the target's other generated files, its
# folder is added to the target's include path, and it is made again whenever the
# arguments or the segcode program change. This file lies in PREFIX/share/segcode/cmake, the
# program in PREFIX/bin (PREFIX itself in the Windows zip and installer).
cmake_minimum_required(VERSION 3.16)

get_filename_component(_segcode_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
find_program(SEGCODE_EXECUTABLE NAMES segcode
             HINTS "${_segcode_prefix}/bin" "${_segcode_prefix}"
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
unset(_segcode_prefix)
if(NOT SEGCODE_EXECUTABLE)
    set(segcode_FOUND FALSE)
    set(segcode_NOT_FOUND_MESSAGE "the segcode program is not beside its CMake package")
    return()
endif()

if(NOT TARGET segcode::segcode)
    add_executable(segcode::segcode IMPORTED)
    set_target_properties(segcode::segcode PROPERTIES IMPORTED_LOCATION "${SEGCODE_EXECUTABLE}")
endif()

function(segcode_add_header target header)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ARGS")
    if(NOT arg_ARGS)
        message(FATAL_ERROR "segcode_add_header(${target} ${header}): ARGS gives segcode's command and options")
    endif()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "segcode_add_header(${target} ${header}): unexpected ${arg_UNPARSED_ARGUMENTS}")
    endif()
    get_filename_component(out "${header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}/segcode")
    get_filename_component(folder "${out}" DIRECTORY)
    # The arguments are kept in a file rewritten only when they change. Make (through CMake's
    # rule hashes) and Ninja remake the header when its command changes anyway; the file does
    # the same for a build tool that compares no commands.
    set(stamp "${out}.arguments")
    set(old "")
    if(EXISTS "${stamp}")
        file(READ "${stamp}" old)
    endif()
    if(NOT old STREQUAL "${arg_ARGS}")
        file(WRITE "${stamp}" "${arg_ARGS}")
    endif()
    add_custom_command(OUTPUT "${out}"
                       COMMAND segcode::segcode --output "${out}" ${arg_ARGS}
                       DEPENDS "${stamp}" "${SEGCODE_EXECUTABLE}"
                       COMMENT "segcode: ${header}"
                       VERBATIM)
    target_sources(${target} PRIVATE "${out}")
    target_include_directories(${target} PRIVATE "${folder}")
endfunction()
