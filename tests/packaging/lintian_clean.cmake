# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# Builds the Debian package from this build tree and runs lintian on it: no error, no warning.
# Exits with 77 (reported as skipped) where the package cannot be built here.
foreach(tool dpkg-deb dpkg-shlibdeps lintian)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message("SKIPPED: ${tool} is not installed, so the package cannot be checked here")
        cmake_language(EXIT 77)
    endif()
endforeach()

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${CPACK} -G DEB -C ${CONFIG} -B ${WORKDIR} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${WORKDIR}/*.deb)
if(NOT status EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
execute_process(COMMAND lintian --fail-on error,warning --tag-display-limit 0 ${packages}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian reports errors or warnings")
endif()
