#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root and runs the game from there,
# headless, from the policy notice to the menu, with the assets it finds by itself.
#   deb_test.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "needs $tool (Debian: cmake, dpkg-dev, file, desktop-file-utils, appstream)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/tovalune_*.deb)
echo "package: $(basename "$deb"), $(wc -c <"$deb") bytes"

# The libraries the binary links against are filled in.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0; do
  case ", $depends," in *", $lib "*|*", $lib,"*) ;; *) fail "Depends lacks $lib" ;; esac
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/tovalune usr/share/tovalune/assets/privacy.html \
         usr/share/applications/org.tovalune.Tovalune.desktop usr/share/metainfo/org.tovalune.Tovalune.metainfo.xml \
         usr/share/icons/hicolor/48x48/apps/tovalune.png usr/share/icons/hicolor/256x256/apps/tovalune.png \
         usr/share/icons/hicolor/scalable/apps/tovalune.svg; do
  [ -f "$root/$f" ] || fail "the package has no $f"
done
file -b "$root/usr/share/icons/hicolor/48x48/apps/tovalune.png" | grep -q "48 x 48" || fail "the 48 px icon is not 48 x 48"
file -b "$root/usr/share/icons/hicolor/256x256/apps/tovalune.png" | grep -q "256 x 256" || fail "the 256 px icon is not 256 x 256"
desktop-file-validate "$root/usr/share/applications/org.tovalune.Tovalune.desktop" || fail "installed desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tovalune.Tovalune.metainfo.xml" || fail "installed metainfo"

# From a folder without assets, so that only the installed data folder can be found.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
game="$root/usr/bin/tovalune"
"$game" --version >"$work/version.txt" || fail "--version"
grep -qx "tovalune $(dpkg-deb -f "$deb" Version)" "$work/version.txt" || fail "--version said: $(cat "$work/version.txt")"
printf 'wait 1\ntap 400 48\nwait 4\nquit\n' |
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 \
    --settings "$work/settings.txt" --script - --trace "$work/trace.txt" || fail "the installed game exited with $?"
grep -q " scene MenuScene$" "$work/trace.txt" || { cat "$work/trace.txt"; fail "the installed game never reached the menu"; }
if grep " log .*warning" "$work/trace.txt"; then fail "the installed game missed some of its files"; fi
echo "the installed game ran to the menu: $(grep ' scene ' "$work/trace.txt" | tr '\n' ' ')"
