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

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries the binary links against are filled in; xdg-open opens the privacy page.
for need in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 xdg-utils; do
  case ", $depends," in *", $need "*|*", $need,"*) ;; *) fail "Depends lacks $need" ;; esac
done
dpkg-deb -f "$deb" Maintainer | grep -q "@tovalune.org>$" || fail "the maintainer's address is not at tovalune.org"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/games/tovalune usr/share/tovalune/assets/privacy.html \
         usr/share/man/man6/tovalune.6.gz usr/share/doc/tovalune/copyright usr/share/doc/tovalune/changelog.gz \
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
gzip -t "$root/usr/share/man/man6/tovalune.6.gz" || fail "the man page is not gzip"
# The copyright names both licences, and the metainfo says the same.
grep -q "^License: Expat$" "$root/usr/share/doc/tovalune/copyright" || fail "copyright: no Expat licence for the code"
grep -q "^License: CC-BY-4.0$" "$root/usr/share/doc/tovalune/copyright" || fail "copyright: no CC BY 4.0 for the pictures and sounds"
grep -q "<project_license>MIT AND CC-BY-4.0</project_license>" "$root/usr/share/metainfo/org.tovalune.Tovalune.metainfo.xml" ||
  fail "the metainfo's licence differs from the copyright file's"
# The changelog's newest entry is the package's version.
[ "$(zcat "$root/usr/share/doc/tovalune/changelog.gz" | head -n 1 | sed 's/^tovalune (\([^)]*\)).*/\1/')" = "$(dpkg-deb -f "$deb" Version)" ] ||
  fail "the changelog's newest entry is not version $(dpkg-deb -f "$deb" Version)"
game="$root/usr/games/tovalune"
"$game" --version >"$work/version.txt" || fail "--version"
grep -qx "tovalune $(dpkg-deb -f "$deb" Version)" "$work/version.txt" || fail "--version said: $(cat "$work/version.txt")"
printf 'wait 1\ntap 400 48\nwait 4\nquit\n' |
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 \
    --settings "$work/settings.txt" --script - --trace "$work/trace.txt" || fail "the installed game exited with $?"
grep -q " scene MenuScene$" "$work/trace.txt" || { cat "$work/trace.txt"; fail "the installed game never reached the menu"; }
if grep " log .*warning" "$work/trace.txt"; then fail "the installed game missed some of its files"; fi
echo "the installed game ran to the menu: $(grep ' scene ' "$work/trace.txt" | tr '\n' ' ')"
