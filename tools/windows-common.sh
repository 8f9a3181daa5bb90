# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# What the Windows checks share; sourced by tools/windows-check.sh and
# tools/windows-segcode-check.sh.

# A static program needs only DLLs every Windows 10 and 11 has (api-ms-win-* are its API
# sets); says which others it needs and fails.
ImportsOnlySystemDlls()
{
    local program=$1 failed=0 dll
    while read -r dll; do
        case ${dll,,} in
            kernel32.dll|msvcrt.dll|shell32.dll|user32.dll|advapi32.dll|gdi32.dll|ole32.dll|oleaut32.dll|\
            imm32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|shlwapi.dll|version.dll|comdlg32.dll|\
            userenv.dll|netapi32.dll|wtsapi32.dll|setupapi.dll|d3d9.dll|dwrite.dll|d2d1.dll|authz.dll|\
            mpr.dll|dxgi.dll|d3d11.dll|crypt32.dll|cfgmgr32.dll|comctl32.dll|shcore.dll|api-ms-win-*) ;;
            *) echo "FAIL: $program needs $dll"; failed=1 ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
    return $failed
}

# Wine's own fonts (fonts-wine) in the Wine prefix's Fonts folder, where Windows keeps its
# faces: this Wine looks for them in a folder that does not exist, and without them every
# face, "MS Sans Serif" and the dialog face Tahoma included, falls back to a serif.
InstallWindowsFonts()
{
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Smoothed text, as Windows has by default (Wine's default draws small text unsmoothed).
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f > /dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f > /dev/null 2>&1
    wineserver -w
}

# StartVirtualDisplay: Xvfb on a free display, DISPLAY pointed at it, XVFB_PID its process.
# shellcheck source=virtual_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

# What the clipboard holds, through Wine's X11 driver.
Clipboard() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }

# The program's main window, once it is up (its title starts with "Dravik").
WaitForWindow()
{
    local name=$1 window=""
    for _ in $(seq 1 60); do
        window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 1
    done
    [ -n "$window" ] && echo "$window"
}

# Starts dravik.exe in the Russian interface, lights b and c with Alt+B and Alt+C, presses
# «Перевести» from the keyboard, reads DEC through the clipboard (6), then applies a bad
# weight and reads the error box's text the same way; saves a screenshot of the window.
CheckWindowUnderWine()
{
    local program=$1 screenshot=$2 failed=0
    # A Wine server started without a display cannot show windows: start afresh on this one.
    wineserver -k 2>/dev/null || true
    StartVirtualDisplay 1280x1024
    LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 wine "$program" > /dev/null 2>&1 &
    local running=$!
    local window
    if ! window=$(WaitForWindow '^Dravik'); then
        echo "FAIL: dravik.exe shows no window under Wine"
        kill "$running" "$XVFB_PID" 2>/dev/null || true
        return 1
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    sleep 1
    # The focus starts in field e; eleven tabs reach «Перевести», one back is DEC.
    xdotool key alt+b alt+c
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
    xdotool key shift+Tab ctrl+a ctrl+c
    sleep 1
    local dec
    dec=$(Clipboard)
    [ "$dec" = "6" ] || { echo "FAIL: DEC under Wine is '$dec', not 6"; failed=1; }
    import -window "$window" "$screenshot" 2>/dev/null || echo "(no screenshot: $screenshot)"

    # A bad weight in field e: the error box with the exact text, and the program goes on.
    xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
        shift+Tab shift+Tab
    xdotool key ctrl+a type '12a'
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Return
    sleep 2
    xdotool key ctrl+c
    sleep 1
    local box
    box=$(Clipboard)
    case $box in
        *"'12a' is not a valid integer value."*) ;;
        *) echo "FAIL: the error box under Wine said: $box"; failed=1 ;;
    esac
    xdotool key Return
    sleep 1
    if ! kill -0 "$running" 2>/dev/null; then
        echo "FAIL: dravik.exe ended after the error"; failed=1
    fi
    wine taskkill /f /im dravik.exe > /dev/null 2>&1 || true
    kill "$running" 2>/dev/null || true
    kill "$XVFB_PID" 2>/dev/null || true
    [ $failed -eq 0 ] && echo "windows-check: the window under Wine: DEC 6, the error box, the program goes on"
    return $failed
}

# Installs the MSI (of that version) silently in a fresh Wine prefix, checks every file, the
# shortcut, the uninstall entry and segcode from a new command prompt, uninstalls and checks
# nothing of ours is left.
CheckInstaller()
{
    local msi=$1 version=$2 failed=0
    local WINEPREFIX
    WINEPREFIX=$(mktemp -d)
    export WINEPREFIX
    wineboot -i > /dev/null 2>&1
    InstallWindowsFonts
    local dir="$WINEPREFIX/drive_c/Program Files/Dravik"
    wine msiexec /i "$msi" /qn || { echo "FAIL: msiexec /i"; failed=1; }
    for file in dravik.exe segcode.exe LICENSE.txt; do
        [ -f "$dir/$file" ] || { echo "FAIL: the MSI did not install $file"; failed=1; }
    done
    find "$WINEPREFIX/drive_c" -name 'Dravik.lnk' | grep -q . || { echo "FAIL: no Start-menu shortcut"; failed=1; }
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        grep -q 'DisplayName.*Dravik' || { echo "FAIL: no uninstall entry"; failed=1; }
    [ "$(wine cmd /c 'segcode --version' 2>/dev/null | tr -d '\r')" = "segcode $version" ] ||
        { echo "FAIL: segcode does not answer from a new command prompt"; failed=1; }
    LANG=C wine "$dir/dravik.exe" > /dev/null 2>&1 &
    local started=$!
    sleep 5
    kill -0 "$started" 2>/dev/null || { echo "FAIL: the installed dravik.exe does not start"; failed=1; }
    wine taskkill /f /im dravik.exe > /dev/null 2>&1 || true

    wine msiexec /x "$msi" /qn || { echo "FAIL: msiexec /x"; failed=1; }
    [ ! -e "$dir" ] || { echo "FAIL: $dir is left after uninstalling"; failed=1; }
    ! find "$WINEPREFIX/drive_c" -name 'Dravik.lnk' | grep -q . || { echo "FAIL: the shortcut is left"; failed=1; }
    ! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
        grep -q 'DisplayName.*Dravik' || { echo "FAIL: the uninstall entry is left"; failed=1; }
    ! wine reg query 'HKLM\Software\Kestrin' > /dev/null 2>&1 || { echo "FAIL: HKLM\\Software\\Kestrin is left"; failed=1; }
    ! wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' /v PATH 2>/dev/null |
        grep -qi 'Dravik' || { echo "FAIL: the install folder is left on PATH"; failed=1; }
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    [ $failed -eq 0 ] && echo "windows-check: the MSI installs, works and uninstalls without a trace"
    return $failed
}
