# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT

# What dravik answers on a terminal, run with no display at all: each row is a case, its exit
# status, what standard output must match and what the one line on standard error must match
# ("" for nothing), then its arguments.
set(failures "")
function(check name status out_pattern err_pattern)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${DRAVIK} ${ARGN}
                    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    set(faults "")
    if(NOT got STREQUAL status)
        string(APPEND faults " exit ${got}, not ${status};")
    endif()
    if(out_pattern STREQUAL "" AND NOT out STREQUAL "")
        string(APPEND faults " printed '${out}';")
    elseif(NOT out MATCHES "${out_pattern}")
        string(APPEND faults " output '${out}' does not match '${out_pattern}';")
    endif()
    string(REGEX MATCHALL "\n" newlines "${err}")
    list(LENGTH newlines lines)
    if(err_pattern STREQUAL "" AND NOT err STREQUAL "")
        string(APPEND faults " error output '${err}';")
    elseif(NOT err_pattern STREQUAL "" AND (NOT lines EQUAL 1 OR NOT err MATCHES "${err_pattern}"))
        string(APPEND faults " error output '${err}' is not one line matching '${err_pattern}';")
    endif()
    if(faults)
        set(failures "${failures}\n${name}:${faults}" PARENT_SCOPE)
    endif()
endfunction()

check(version            0 "^Dravik ${VERSION}\n$" "" --version)
check(version_short      0 "^Dravik ${VERSION}\n$" "" -v)
check(help               0 "^Usage: dravik \\[options\\]\n.*--version" "" --help)
check(help_short         0 "^Usage: dravik \\[options\\]\n" "" -h)
check(toolkit_option     0 "^Dravik" "" -platform offscreen --version)
check(toolkit_value_form 0 "^Dravik" "" --style=fusion --version)
check(toolkit_display    0 "^Dravik" "" -display :0 --version)
check(toolkit_values     0 "^Dravik" "" -platform offscreen -display :0 -qwindowtitle "x y" --version)
# A value is the option's, not an argument of the program's: the stray one is named.
check(display_value_kept 2 "" "^dravik: unexpected argument 'notes.txt'" -display :0 notes.txt)
check(platform_value_kept 2 "" "^dravik: unexpected argument 'notes.txt'" -platform offscreen notes.txt)
check(unknown_option     2 "" "^dravik: Unknown option '--bogus'.*--help" --bogus)
check(unknown_short      2 "" "^dravik: Unknown option '-bogus'.*--help" -bogus)
check(unknown_with_value 2 "" "^dravik: Unknown option '--bogus'.*--help" --bogus=1)
check(missing_value      2 "" "^dravik: Missing value after '-platform'" -platform)
check(stray_argument     2 "" "^dravik: unexpected argument 'notes.txt'" notes.txt)
check(no_display         1 "" "graphical display.*apt-get update && .*apt-get install xvfb xauth.*xvfb-run dravik")

# A platform chosen for the toolkit (-platform, or QT_QPA_PLATFORM) is the toolkit's to reach,
# display or none: dravik does not refuse it for want of DISPLAY. xcb without a display is
# the case that ends at once, in the toolkit's own words (and its abort: no core file).
foreach(chosen "-platform;xcb" "QT_QPA_PLATFORM=xcb")
    set(arguments "")
    set(variables --unset=QT_QPA_PLATFORM)
    if(chosen MATCHES "=")
        set(variables ${chosen})
    else()
        set(arguments ${chosen})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${variables}
                            sh -c "ulimit -c 0; exec \"$@\"" dravik ${DRAVIK} ${arguments}
                    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
    if(err MATCHES "graphical display" OR NOT err MATCHES "could not connect to display")
        string(APPEND failures "\nplatform_chosen (${chosen}): refused by dravik (exit ${got}): '${err}'")
    endif()
endforeach()

# The toolkit's options are accepted but not listed: --help shows the program's own.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY ${DRAVIK} --help OUTPUT_VARIABLE help)
if(help MATCHES "\n  -[^\n]*(platform|qwindow|stylesheet|widgetcount)")
    string(APPEND failures "\nhelp_hides_toolkit: --help lists a toolkit option:\n${help}")
endif()

if(failures)
    message(FATAL_ERROR "dravik's command line:${failures}")
endif()
