# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# The user's font configuration that docs/window.md gives for the design face, taken from the
# page as it stands, makes the forms draw in that face, without the toolkit's complaints.
file(READ ${SOURCE_DIR}/docs/window.md page)
string(REGEX MATCH "\n    <fontconfig>\n.*\n    </fontconfig>\n" block "${page}")
if(NOT block)
    message(FATAL_ERROR "docs/window.md holds no indented <fontconfig> block")
endif()
string(REGEX REPLACE "\n    " "\n" block "${block}")
file(REMOVE_RECURSE ${WORKDIR})
file(WRITE ${WORKDIR}/config/fontconfig/fonts.conf "${block}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=FONTCONFIG_FILE --unset=FONTCONFIG_PATH
                        XDG_CONFIG_HOME=${WORKDIR}/config XDG_CACHE_HOME=${WORKDIR}/cache QT_QPA_PLATFORM=offscreen
                        "DRAVIK_EXPECT_FACE=MS Sans Serif" ${TEST} designFaceWhereItCanBeDrawn
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT status EQUAL 0 OR "${out}${err}" MATCHES "Failed to compute")
    message(FATAL_ERROR "with the page's font configuration (exit ${status}):\n${block}\n${out}\n${err}")
endif()
