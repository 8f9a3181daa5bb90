# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# lupdate, run on the sources, finds every caption translated and none left over: a new or
# changed caption cannot ship untranslated.
file(GLOB sources ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.ui)
file(GLOB translations ${SOURCE_DIR}/translations/*.ts)
file(MAKE_DIRECTORY ${WORKDIR})
foreach(ts ${translations})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORKDIR}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent -locations none ${sources} -ts ${WORKDIR}/${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed:\n${output}")
    endif()
    file(READ ${WORKDIR}/${name} updated)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|obsolete|vanished)\"" stale "${updated}")
    if(stale)
        message(FATAL_ERROR "${name} is not up to date with the sources:\n${stale}")
    endif()
endforeach()
