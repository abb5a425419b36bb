#!/bin/sh
# Checks that a change keeps the game's behaviour: plays a fixed set of headless sessions on two
# builds, the given revision's and the working tree's, and compares what they saw, byte for byte:
# the traces (tree dumps, sounds, scenes, host and settings lines), the screenshots (drawn by
# SDL's software renderer, which gives the same bytes every run) and the monkey's traces on a few
# seeds. Exit status 0 when everything is the same.
#   tools/same-as.sh [REV]       REV defaults to the merge base of HEAD and main
# Builds into build-same/ (REV's build is kept for the next run; the working tree's is rebuilt).
# JOBS=N caps the build's parallelism (default 4).
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)
rev=$(git rev-parse "${1:-$(git merge-base HEAD main)}^{commit}")
jobs=${JOBS:-4}
base_src=build-same/src-$rev
base=build-same/base-$rev
now=build-same/now

build() {  # SOURCE BUILD
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >"$2.configure.log" 2>&1 ||
    { cat "$2.configure.log"; exit 1; }
  cmake --build "$2" -j"$jobs" --target tovalune monkey >"$2.build.log" 2>&1 || { tail -40 "$2.build.log"; exit 1; }
}

mkdir -p build-same
if [ ! -x "$base/tovalune" ] || [ ! -x "$base/monkey" ]; then
  rm -rf "$base_src" && mkdir -p "$base_src"
  git archive "$rev" | tar -x -C "$base_src"
  echo "building $rev into $base"
  build "$base_src" "$base"
fi
echo "building the working tree into $now"
build . "$now"

# One session: OUT NAME SEED BINARY SCRIPT ASSETS, into OUT/NAME.*
play() {
  out=$1/$2
  mkdir -p "$out.shots"
  rm -f "$out.shots"/*.png
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOVALUNE_RENDERER=sdl SDL_RENDER_DRIVER=software \
    "$4" --headless --seed "$3" --assets "$6" --settings "$out.settings.txt" \
    --script "$5" --trace "$out.trace" --shots "$out.shots" >"$out.out" 2>"$out.err" || echo "exit $?" >>"$out.out"
  rm -f "$out.settings.txt"
}

# Plays from launch to the street's stop N (0 home ... 3 cosmetics), presses its Go, then drags
# from a grid over the shop's shelves into the stroller, and leaves by the back key.
shop_script() {  # STOPS GO_X
  printf 'wait 0.9\ntap 400 48\nwait 6\ntap 568 130\nwait 8\n'
  i=0
  while [ "$i" -lt "$1" ]; do printf 'tap 730 240\nwait 6\n'; i=$((i + 1)); done
  printf 'tap %s 174\nwait 7\ntree\nshot arrived\n' "$2"
  for y in 90 170 250 330 410; do
    for x in 40 140 240 340 440 640 740; do printf 'drag %s %s 520 220 0.4\nwait 0.8\n' "$x" "$y"; done
  done
  printf 'wait 3\ntree\nshot played\ndown 300 300\nkey back\nwait 1\nup 300 300\nshot back\ntap 510 137\nwait 1\n'
  printf 'tap 760 430\nwait 8\ntree\nshot left\nquit\n'
}

run_all() {  # BUILD_DIR OUT ASSETS
  assets=$3
  rm -rf "$2" && mkdir -p "$2"
  for s in tools/same-as/*.script; do
    play "$2" "$(basename "$s" .script)" 3 "$1/tovalune" "$s" "$assets"
  done
  # The sessions at the shops: market (stop 1), toys (2), cosmetics (3), and home (0, the room).
  for shop in "1 310 market" "2 340 toys" "3 560 cosmetics" "0 310 home"; do
    set -- "$1" "$2" "$assets" $shop
    shop_script "$4" "$5" >"$2/shop-$6.script"
    play "$2" "shop-$6" 5 "$1/tovalune" "$2/shop-$6.script" "$assets"
  done
  # The shops' own driver, which drags the wished items (it reads the tree to find them).
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOVALUNE_RENDERER=sdl SDL_RENDER_DRIVER=software \
    /usr/bin/python3 tests/game/shops/play_shops.py "$1/tovalune" "$assets" "$2/play-shops.shots" >"$2/play-shops.out" 2>&1 ||
    echo "exit $?" >>"$2/play-shops.out"
  sed -i "s|$2/||" "$2/play-shops.out"
  for seed in 1 2 3 4; do
    "$1/monkey" --seed "$seed" --events 4000 --assets "$assets" --trace "$2/monkey-$seed.trace" >"$2/monkey-$seed.out" 2>&1 ||
      echo "exit $?" >>"$2/monkey-$seed.out"
    # The monkey's own timing differs from run to run.
    sed -i 's/ in [0-9.]* s,/ in - s,/' "$2/monkey-$seed.out"
  done
}

echo "playing on $rev"
run_all "$base" build-same/out-base "$top/$base_src/assets"
echo "playing on the working tree"
run_all "$now" build-same/out-now "$top/assets"

if diff -r build-same/out-base build-same/out-now >build-same/differences.txt; then
  n=$(find build-same/out-now -name '*.trace' | wc -l)
  p=$(find build-same/out-now -name '*.png' | wc -l)
  l=$(cat build-same/out-now/*.trace | wc -l)
  echo "same as $rev: $n traces ($l lines) and $p screenshots"
else
  echo "NOT the same as $rev (build-same/differences.txt):"
  head -40 build-same/differences.txt
  exit 1
fi
