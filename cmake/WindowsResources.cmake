# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# dravik_windows_resources(TARGET NAME DESCRIPTION): on Windows, gives a program the icon, the
# version information (the version written once, in project()) and the application manifest.
function(dravik_windows_resources target name description)
    if(NOT WIN32)
        return()
    endif()
    set(RC_NAME ${name})
    set(RC_DESCRIPTION ${description})
    configure_file(${PROJECT_SOURCE_DIR}/resources/dravik.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
endfunction()
