#!/bin/sh
# Writes the README's screenshots to docs/screenshots/: each place of the game, played headless
# on a fixed seed, so that the same build gives the same pictures. Build first (tools/play.sh,
# or cmake --preset default && cmake --build --preset default).
#   tools/screenshots.sh [BINARY]
set -eu
cd "$(dirname "$0")/.."
game=${1:-build/tovalune}
out=docs/screenshots
[ -x "$game" ] || { echo "no game binary at $game: build first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/shots"

# One headless run of the script on standard input; its trace goes to $work/NAME.trace. A second
# argument is the window's size (800x480 when not given).
play() {
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --seed 7 --assets assets --size "${2:-800x480}" \
    --settings "$work/$1.settings" --script - --trace "$work/$1.trace" --shots "$work/shots" 2>"$work/$1.err"
}
# Checks that a run reached a scene, so that a moved button cannot give a wrong picture quietly.
reached() {
  grep -q " scene $2\$" "$work/$1.trace" || { echo "the $1 run never reached $2"; cat "$work/$1.trace"; exit 1; }
}

# From the policy notice through the logo and the menu along the street's four stops.
play front <<'SCRIPT'
wait 0.9
shot policy
tap 400 48        # OK
wait 2.4
shot logo
wait 3.5
shot menu
tap 568 130       # play
wait 8
shot street-home
tap 730 240       # on along the street
wait 6
shot street-market
tap 730 240
wait 6
shot street-toys
tap 730 240
wait 6
shot street-cosmetics
quit
SCRIPT
reached front MenuScene
reached front SelectScene

# The menu as a large window or full screen shows it, drawn from the twice-size pictures.
play large 1600x960 <<'SCRIPT'
wait 0.9
tap 400 48
wait 5.9
shot menu-1600x960
quit
SCRIPT
reached large MenuScene

# Go at home: the loading scene, then the dressing room.
play room <<'SCRIPT'
wait 1
tap 400 48
wait 6
tap 568 130
wait 8
tap 370 174       # Go
wait 1.2
shot loading
wait 6
shot dressing-room
quit
SCRIPT
reached room LoadingScene
reached room MapPlay0

# The four shops in the middle of their first turn, played by the shops' own driver.
/usr/bin/python3 tests/game/shops/play_shops.py "$game" assets "$work/shops" >"$work/shops.log" 2>&1 ||
  { cat "$work/shops.log"; exit 1; }
for shop in market fruit toy cosmetics; do
  cp "$work/shops/${shop}_turn0.png" "$work/shots/shop-$shop.png"
done

rm -f "$out"/*.png
cp "$work"/shots/*.png "$out"/
ls "$out"
