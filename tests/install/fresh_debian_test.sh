#!/bin/sh
# Installs the package into a copy of a fresh minimal Debian 12 as a new user would, with apt,
# and runs the installed game headless as a new user from the notice for parents to the menu.
#   fresh_debian_test.sh DEB BASE_DIR ROOT_DIR
set -eu
deb=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
base=$2
root=$3
. "$(dirname "$0")/chroot_support.sh"
[ -f "$deb" ] || fail "no package at $deb"

cp "$deb" "$root/tmp/tovalune.deb"
start=$(date +%s)
in_root sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/tovalune.deb' \
  >"$root.apt.log" 2>&1 || { tail -n 30 "$root.apt.log"; fail "apt-get install of the package"; }
echo "apt-get install: $(( $(date +%s) - start )) s"
in_root dpkg-query -W -f='${Package} ${Version} ${Status}\n' tovalune
in_root sh -c 'command -v tovalune && command -v xdg-open' || fail "tovalune or xdg-open is not on the PATH"

# A new user in a new home, from a folder without assets: only the installed data can be found.
in_root /usr/sbin/useradd --create-home player
printf 'wait 1\ntap 400 48\nwait 4\nquit\n' >"$root/tmp/to-menu.script"
chroot "$root" /usr/bin/env -i HOME=/home/player PATH=$user_path SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  setpriv --reuid=player --regid=player --init-groups sh -c \
  'cd "$HOME" && tovalune --headless --seed 1 --script /tmp/to-menu.script --trace trace.txt' \
  >"$root.run.log" 2>&1 || { cat "$root.run.log"; fail "the installed game exited with an error"; }
trace="$root/home/player/trace.txt"
grep -q " scene MenuScene$" "$trace" || { cat "$trace" "$root.run.log"; fail "the installed game never reached the menu"; }
if grep " log .*warning" "$trace"; then fail "the installed game missed some of its files"; fi
[ -s "$root.run.log" ] && { cat "$root.run.log"; fail "the installed game printed to the console"; }
[ -f "$root/home/player/.local/share/tovalune/tovalune/settings.txt" ] || fail "no settings file in the player's home"
echo "the installed game ran to the menu: $(grep ' scene ' "$trace" | tr '\n' ' ')"
rm -f "$root.apt.log" "$root.run.log"
