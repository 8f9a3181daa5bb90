#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Kestrin
# SPDX-License-Identifier: MIT
# Runs the README's test command as a newcomer would: in a fresh Debian 12 root made with
# debootstrap, the project cloned into it and docs/window.md's font recipe applied, as root.
# Usage: sudo bash tools/fresh-root-check.sh [ROOT]   (default /var/tmp/dravik-fresh-root, made
# anew each time; its log is ROOT.log)
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-/var/tmp/dravik-fresh-root}
[ "$(id -u)" -eq 0 ] || { echo "fresh-root-check: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
bash tools/deps.sh debootstrap git
# Only a root this check made is unmounted and removed, and never into what is mounted in it.
marker="$root/.dravik-fresh-root"
if [ -e "$root" ] && [ ! -e "$marker" ]; then
    echo "fresh-root-check: $root exists and is no root this check made; not touching it" >&2
    exit 1
fi
unmount() { for dir in dev sys proc; do umount -R "$root/$dir" 2> /dev/null || true; done; }
trap unmount EXIT
unmount
rm -rf --one-file-system "$root"
mkdir -p "$root" && touch "$marker"
echo "fresh-root-check: making a Debian 12 root in $root (log: $root.log)"
debootstrap bookworm "$root" http://deb.debian.org/debian > "$root.log" 2>&1
# As an installed system has them: the point release, its updates and the security updates,
# which is where Debian 12 ships its browsers' new versions.
cat > "$root/etc/apt/sources.list" << 'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
# In a chroot on some hosts apt's unprivileged download user cannot check the archive's
# signatures ("gpgv ... required"); the root is thrown away after the check.
echo 'APT::Sandbox::User "root";' > "$root/etc/apt/apt.conf.d/99fresh-root-check"
# A network that inspects TLS has an authority of its own, which the root needs as this machine
# has it (npm fails otherwise with "self-signed certificate in certificate chain").
cp /etc/resolv.conf "$root/etc/"
if compgen -G "/usr/local/share/ca-certificates/*.crt" > /dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi
mount --bind /proc "$root/proc"
mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys"
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev"
git clone -q . "$root/root/dravik"
mkdir -p "$root/root/.config/fontconfig"
sed -n '/^    <fontconfig>/,/^    <\/fontconfig>/s/^    //p' docs/window.md > "$root/root/.config/fontconfig/fonts.conf"
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt /bin/bash -c "$1"
}
# What a newcomer has before the README: the system up to date, and git to clone with.
in_root 'export DEBIAN_FRONTEND=noninteractive && apt-get update -qq && apt-get upgrade -y -qq &&
    apt-get install -y -qq ca-certificates git && update-ca-certificates' >> "$root.log" 2>&1
echo "fresh-root-check: bash tools/test.sh in the root"
in_root 'cd /root/dravik && bash tools/test.sh'
echo "fresh-root-check: passed"
