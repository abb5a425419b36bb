#!/bin/sh
# Installs the Debian packages that building and playing (and, with --test, testing) Tovalune
# need and that are not there yet. Uses sudo when not run as root.
set -eu
# Building and playing the game.
PLAY="cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev"
# Testing only, one group a line.
TEST="
  libgtest-dev googletest
  libsfml-dev
  openjdk-17-jdk-headless
  xvfb xdotool
  valgrind
  python3 python3-cairo
  desktop-file-utils appstream dpkg-dev file
  clang-14 libclang-rt-14-dev
"
want="$PLAY"
[ "${1:-}" = "--test" ] && want="$PLAY $TEST"
missing=""
for p in $want; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
