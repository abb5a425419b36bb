#!/bin/sh
# Builds Tovalune for web browsers into build-web/site/, a static folder that any web server can
# serve. SDL2, SDL2_image, SDL2_mixer, zlib and libpng are built with Debian's emscripten from
# Debian's own source packages, once, into a cache under the user's cache folder keyed by their
# versions; then the game is built with emcmake.
#
#   tools/web/build.sh            libraries (when not cached) and the game
#   tools/web/build.sh --serve    the same, then serves it on 127.0.0.1 and prints the address
#   tools/web/build.sh --libs     only the libraries; prints their folder
set -eu
cd "$(dirname "$0")/../.."
tools/install-deps.sh --web
root=$(pwd)
jobs=${JOBS:-$(nproc)}

# Debian's source packages, pinned: the same sources on every machine, and the cache's key.
SOURCES="libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 zlib=1:1.2.13.dfsg-1 libpng1.6=1.6.39-2+deb12u5"
RECIPE=1  # raise when the way the libraries are built changes

# emcc needs Debian's node modules whichever node is first on the PATH.
export NODE_PATH=/usr/share/nodejs
emcc_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
key=$(printf '%s %s %s' "$SOURCES" "$emcc_version" "$RECIPE" | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/tovalune/web-libs-$key
prefix=$cache/prefix

build_libs() {
  work=$cache/work
  rm -rf "$cache"
  mkdir -p "$work" "$prefix"
  echo "Building the web libraries into $cache"
  (cd "$work" && apt-get source -qq $SOURCES >/dev/null 2>&1) || {
    echo "apt-get source failed: is there a deb-src entry? (tools/install-deps.sh --test adds one)" >&2
    exit 1
  }
  common="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix
          -DCMAKE_FIND_ROOT_PATH=$prefix -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-O2"
  lib() {  # folder-glob, then CMake options
    src=$(ls -d "$work"/$1 | head -n 1)
    shift
    emcmake cmake -S "$src" -B "$src/build" -G Ninja $common "$@" >"$src/build.log" 2>&1 &&
      cmake --build "$src/build" -j "$jobs" >>"$src/build.log" 2>&1 &&
      cmake --install "$src/build" >>"$src/build.log" 2>&1 || {
      tail -n 30 "$src/build.log" >&2
      echo "building $src failed (log: $src/build.log)" >&2
      exit 1
    }
  }
  # zlib's CMake file wants Windows resources that Debian's source leaves out: its own configure.
  src=$(ls -d "$work"/zlib-*/ | head -n 1)
  (cd "$src" && CFLAGS=-O2 emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install) >"$src/build.log" 2>&1 || {
    tail -n 30 "$src/build.log" >&2
    echo "building zlib failed (log: $src/build.log)" >&2
    exit 1
  }
  lib 'libpng1.6-*/' -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
  lib 'libsdl2-2*/' -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  lib 'libsdl2-image-*/' -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=ON -DZLIB_ROOT="$prefix"
  lib 'libsdl2-mixer-*/' -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
  rm -rf "$work"
  printf '%s\n' "$SOURCES" >"$cache/versions"
}

# Static SDL2_image and SDL2_mixer install no pkg-config files; the game's CMake file finds
# them through these. The archives go by path: emcc would take -lSDL2_mixer for its own port.
write_pkg_config_files() {
  for name in SDL2_image SDL2_mixer; do
    cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
Name: $name
Description: $name built for the web from Debian's source
Version: 0
Requires: sdl2
Cflags: -I$prefix/include/SDL2
Libs: $prefix/lib/lib$name.a $([ $name = SDL2_image ] && echo "$prefix/lib/libpng16.a $prefix/lib/libz.a")
PC
  done
}

[ -f "$cache/versions" ] || build_libs
write_pkg_config_files
if [ "${1:-}" = "--libs" ]; then
  echo "$prefix"
  exit 0
fi

# The game, into build-web/site/.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
# TOVALUNE_WERROR=ON (the web tests set it) makes warnings errors, as in the test preset;
# unset, the build folder keeps what it had, so that a test run and a play need no rebuild.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  ${TOVALUNE_WERROR:+-DTOVALUNE_WERROR="$TOVALUNE_WERROR"} \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build build-web -j "$jobs"
echo "Built build-web/site/"
[ "${1:-}" = "--serve" ] && exec node tools/web/serve.mjs build-web/site
exit 0
