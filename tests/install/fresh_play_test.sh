#!/bin/sh
# The README's play command on a copy of a fresh minimal Debian 12, as root: tools/play.sh
# installs what it needs, builds the game and starts it, here headless from the notice for
# parents to the menu. The source is the checkout's tracked files.
#   fresh_play_test.sh SOURCE_DIR BASE_DIR ROOT_DIR
set -eu
source=$(cd "$1" && pwd)
base=$2
root=$3
. "$(dirname "$0")/chroot_support.sh"
command -v git >/dev/null || fail "needs git"

mkdir -p "$root/src/tovalune"
git -C "$source" ls-files -z | (cd "$source" && tar --null -T - -cf -) | tar -x -C "$root/src/tovalune"
start=$(date +%s)
printf 'wait 1\ntap 400 48\nwait 4\nquit\n' |
  in_root SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy JOBS="${JOBS:-2}" sh -c \
    'cd /src/tovalune && tools/play.sh --headless --seed 1 --script - --trace /tmp/trace.txt' >"$root.play.log" 2>&1 ||
  { tail -n 40 "$root.play.log"; fail "tools/play.sh on a fresh Debian 12"; }
echo "tools/play.sh (packages, configure, build, run): $(( $(date +%s) - start )) s"
grep -q " scene MenuScene$" "$root/tmp/trace.txt" || { cat "$root/tmp/trace.txt"; fail "the game never reached the menu"; }
# Only what playing needs: the game, none of the tests.
[ -e "$root/src/tovalune/build/CTestTestfile.cmake" ] && fail "tools/play.sh configured the tests"
in_root dpkg-query -W libgtest-dev >/dev/null 2>&1 && fail "tools/play.sh installed the test packages"
echo "tools/play.sh played to the menu: $(grep ' scene ' "$root/tmp/trace.txt" | tr '\n' ' ')"
rm -f "$root.play.log"
