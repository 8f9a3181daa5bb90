# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Keeps only the named contexts of a compiled translation: the program carries the toolkit's
# texts it can show, not the whole toolkit's (a fifth of a megabyte, mapped at every start).
# Usage: cmake -DLCONVERT=... -DINPUT=in.qm -DOUTPUT=out.qm -DCONTEXTS="A;B" -P TrimTranslation.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var LCONVERT INPUT OUTPUT CONTEXTS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "TrimTranslation: ${var} is not set")
    endif()
endforeach()

get_filename_component(stem "${OUTPUT}" NAME_WE)
get_filename_component(dir "${OUTPUT}" DIRECTORY)
set(whole "${dir}/${stem}.whole.ts")
set(kept "${dir}/${stem}.kept.ts")
execute_process(COMMAND "${LCONVERT}" -locations none -i "${INPUT}" -o "${whole}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lconvert could not read ${INPUT}")
endif()

file(READ "${whole}" text)
string(FIND "${text}" "<context>" first)
if(first LESS 0)
    message(FATAL_ERROR "${INPUT} holds no contexts")
endif()
string(SUBSTRING "${text}" 0 ${first} out)
string(SUBSTRING "${text}" ${first} -1 rest)
set(found "")
while(TRUE)
    string(FIND "${rest}" "</context>" end)
    if(end LESS 0)
        break()
    endif()
    math(EXPR end "${end} + 10") # past "</context>"
    string(SUBSTRING "${rest}" 0 ${end} context)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(REGEX MATCH "<name>([^<]*)</name>" name "${context}")
    if(CMAKE_MATCH_1 IN_LIST CONTEXTS)
        string(APPEND out "${context}\n")
        list(APPEND found "${CMAKE_MATCH_1}")
    endif()
endwhile()
string(APPEND out "</TS>\n")

# A context the toolkit no longer has would leave its texts in English without a word.
foreach(context IN LISTS CONTEXTS)
    if(NOT context IN_LIST found)
        message(FATAL_ERROR "${INPUT} has no context ${context}")
    endif()
endforeach()

file(WRITE "${kept}" "${out}")
execute_process(COMMAND "${LCONVERT}" -i "${kept}" -o "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lconvert could not write ${OUTPUT}")
endif()
