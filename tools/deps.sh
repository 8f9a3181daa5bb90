#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kestrin
# SPDX-License-Identifier: MIT
# Installs, with apt-get, whichever of the given Debian packages is missing; says which.
# Each argument is a package name or a list file (one package a line, "#" comments).
set -euo pipefail

packages=()
for arg in "$@"; do
    if [ -f "$arg" ]; then
        mapfile -t -O "${#packages[@]}" packages < <(grep -vE '^(#|$)' "$arg")
    else
        packages+=("$arg")
    fi
done

missing=()
for pkg in "${packages[@]}"; do
    # Some Node.js builds (NodeSource's) bring their own npm and conflict with Debian's package:
    # a working npm is enough.
    if [ "$pkg" = npm ] && command -v npm > /dev/null; then
        continue
    fi
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# The package manager's progress goes to a log, shown only when the install fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    echo "Could not install: ${missing[*]}" >&2
    exit 1
fi
