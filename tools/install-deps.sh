#!/bin/sh
# Installs the Debian packages that building and playing (with --web, building the web
# version; with --test, testing everything) Tovalune need and that are not there yet. Uses sudo
# when not run as root.
set -eu
# Building and playing the game.
PLAY="cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev"
# Testing only, one group a line.
TEST="
  libgtest-dev googletest
  libsfml-dev
  openjdk-17-jdk-headless
  xvfb xdotool x11-utils
  valgrind
  python3 python3-cairo
  desktop-file-utils appstream dpkg-dev file
  lintian debootstrap
  clang-14 libclang-rt-14-dev clang-format-14
  chromium
  python3-numpy sox pocketsphinx pocketsphinx-en-us
"
# The web version (tools/web/; apt-get source needs dpkg-dev), and npm below.
WEB="emscripten ninja-build dpkg-dev nodejs"
web=""
case "${1:-}" in
  --test) want="$PLAY $TEST $WEB" web=yes ;;
  --web) want="$PLAY $WEB" web=yes ;;
  *) want="$PLAY" ;;
esac
missing=""
for p in $want; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
# npm may come with another build of node than Debian's: any npm will do.
[ -n "$web" ] && ! command -v npm >/dev/null && missing="$missing npm"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# The web version takes SDL and its libraries from Debian's source packages (apt-get source).
update=""
if [ -n "$web" ] && ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding a deb-src entry for Debian's source packages"
  $SUDO tee /etc/apt/sources.list.d/tovalune-debian-src.sources >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  update=yes
fi
[ -z "$missing" ] && [ -z "$update" ] && exit 0
$SUDO apt-get update -qq
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
