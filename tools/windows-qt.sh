#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Builds a static Qt for 64-bit Windows (MinGW-w64) from Debian's own qt6-base source, with
# just what Dravik and its tests need, into a cache outside the work tree; prints its prefix
# on the last line. Does nothing when the cache already holds this very build.
# Takes 37 minutes of two quiet cores the first time (the source fetched).
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
cache=${DRAVIK_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dravik/qt-windows}
prefix=$cache/qt
jobs=${JOBS:-$(nproc)}

# What makes this build: the recipe below and the host Qt's version (the tools it runs).
bash "$project/tools/deps.sh" g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools >&2
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(gcc -dumpmachine)/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    # Core, Gui, Widgets and Test, with the windows and offscreen platform plugins.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl_desktop=OFF
    # Debian's source leaves out the Windows tablet header.
    -DFEATURE_tabletevent=OFF
    # Everything bundled: no DLL beyond the system's.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_png=ON -DFEATURE_jpeg=OFF
)
stamp="$version ${options[*]} $(sha256sum "$project/cmake/mingw-w64-x86_64.cmake" | cut -c1-16)"
if [ -f "$prefix/.dravik-stamp" ] && [ "$(cat "$prefix/.dravik-stamp")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# The source of the Qt this machine has, from the archive its packages come from.
src=$cache/src
if [ ! -d "$src/qtbase" ]; then
    list=/etc/apt/sources.list.d/dravik-deb-src.sources
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
        sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        sed -n 's/^Types: deb$/Types: deb-src/p; /^URIs:/p; /^Suites:/p; /^Components:/p; /^Signed-By:/p; /^$/p' \
            /etc/apt/sources.list.d/debian.sources | "${sudo[@]}" tee "$list" > /dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -qq --download-only "qt6-base=$version" > /dev/null &&
        dpkg-source -x --skip-patches qt6-base_*.dsc qtbase > /dev/null)
fi

build=$cache/build
rm -rf "$build" "$prefix"
cmake -G Ninja -S "$src/qtbase" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$build" --parallel "$jobs" >&2
cmake --install "$build" >&2
echo "$stamp" > "$prefix/.dravik-stamp"
rm -rf "$build"
echo "$prefix"
