#!/bin/sh
# A fresh minimal Debian 12 (debootstrap --variant=minbase) from the mirror this machine's apt
# uses, made once for the tests that each take a copy of it; with --remove, removes it again.
# Needs root.
#   debian_base.sh BASE_DIR [--remove]
# TOVALUNE_DEBIAN_MIRROR names another mirror.
set -eu
base=$1
if [ "${2:-}" = "--remove" ]; then rm -rf "$base" "$base.log"; exit 0; fi
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root for debootstrap"; exit 77; }
command -v debootstrap >/dev/null || { echo "FAIL: needs debootstrap (Debian: debootstrap)"; exit 1; }

# The first Debian mirror apt is configured with: deb822 .sources files, then sources.list.
mirror=${TOVALUNE_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
    /^Types:/ { deb = ($0 ~ /(^|[ \t])deb([ \t]|$)/) }
    /^URIs:/ && deb && $2 !~ /security/ { print $2; exit }')
fi
if [ -z "$mirror" ]; then
  mirror=$(grep -hE '^deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    grep -v security | awk '{ for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }' | head -n 1)
fi
[ -n "$mirror" ] || { echo "FAIL: no Debian mirror configured in /etc/apt (set TOVALUNE_DEBIAN_MIRROR)"; exit 1; }

rm -rf "$base"
start=$(date +%s)
debootstrap --variant=minbase bookworm "$base" "$mirror" >"$base.log" 2>&1 ||
  { tail -n 30 "$base.log"; rm -rf "$base"; echo "FAIL: debootstrap from $mirror"; exit 1; }
echo "debootstrap from $mirror: $(( $(date +%s) - start )) s"
