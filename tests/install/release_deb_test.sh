#!/bin/sh
# Builds the game as a Debian packager does: Release, with the flags dpkg-buildflags gives (all
# hardening on: fortify, stack protector, relro, bindnow) and every warning an error, only the
# game (no tests). Packages it and runs lintian --pedantic on the package: no error and no
# warning may show. Leaves the package as OUT_DEB for the test that installs it.
#   release_deb_test.sh SOURCE_DIR WORK_DIR OUT_DEB
set -eu
source=$(cd "$1" && pwd)
work=$2
out=$3
fail() { echo "FAIL: $*"; exit 1; }
for tool in cmake cpack dpkg-buildflags lintian; do
  command -v "$tool" >/dev/null || fail "needs $tool (Debian: cmake, dpkg-dev, lintian)"
done
rm -rf "$work" "$out"
mkdir -p "$work"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S "$source" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DTOVALUNE_WERROR=ON -DBUILD_TESTING=OFF \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
cmake --build "$work/build" -j "${JOBS:-2}" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the Release build"; }
# Clean: not one warning, whatever -Werror lets through.
if grep -n "warning:" "$work/build.log"; then fail "the Release build warns"; fi
[ -e "$work/build/CTestTestfile.cmake" ] && fail "the packager's build configured the tests"

cpack --config "$work/build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/tovalune_*.deb)
echo "package: $(basename "$deb"), $(wc -c <"$deb") bytes"
dpkg-deb -f "$deb" Maintainer Depends
dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '^\./usr/(games|share/(man|doc|lintian))/' || true

# Every tag shows, informational and pedantic ones too; errors and warnings fail the test.
status=0
lintian --pedantic --info --display-info --display-experimental --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 ||
  status=$?
cat "$work/lintian.txt"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"
if grep -E '^[EW]: ' "$work/lintian.txt"; then fail "lintian found errors or warnings"; fi
cp "$deb" "$out"
echo "lintian --pedantic: $(grep -c '^[IPX]: ' "$work/lintian.txt") notes, no error, no warning"
