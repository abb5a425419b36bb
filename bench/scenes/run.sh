#!/bin/sh
# Instructions per frame of every scene (the engine's update and the draw-list build, on the
# null renderer, then the whole frame on the software renderer), counted by callgrind over the
# frames only: the figure that holds across noisy machines. With a session script, also the whole game played from launch: the worst frame
# (leaving out the frames that build a scene) against the median frame, in instructions.
# Usage: run.sh PATH/TO/bench_scenes [SECONDS] [SESSION_SCRIPT]
set -eu
bin=$1
seconds=${2:-20}
session=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
budget=500000
# The exit dialog's whole frame on the software renderer (update, build, drawing): 0.6 ms at
# about 3 instructions a nanosecond, with room for a slower core.
dialog_budget=15000000
# A session's worst frame at most this many times its median frame.
ratio_budget=3
status=0

# Prints "TRIGGER TOTAL" for each dump file of a run.
totals() {
  for f in "$1".*; do
    [ -f "$f" ] || continue
    trigger=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$f")
    [ -n "$total" ] || total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$f")
    if [ -n "$trigger" ]; then echo "$trigger ${total:-0}"; fi
  done
}

valgrind --tool=callgrind --collect-atstart=no --dump-line=no --callgrind-out-file="$out/scenes" \
  "$bin" --callgrind --seconds "$seconds" >"$out/scenes.txt" 2>"$out/scenes.err" || { cat "$out/scenes.err"; exit 1; }
totals "$out/scenes" >"$out/scenes.totals"
while read -r word name frames; do
  [ "$word" = frames ] || continue
  total=$(awk -v n="scene $name" '{ t = $NF; $NF = ""; sub(/ $/, ""); if ($0 == n) print t }' "$out/scenes.totals")
  per=$(awk -v t="${total:-0}" -v f="$frames" 'BEGIN { printf "%.0f", (f > 0 ? t / f : 0) }')
  verdict=$(awk -v p="$per" -v b="$budget" 'BEGIN { print (p <= b) ? "ok" : "over" }')
  echo "bench scenes.$name.update_build $per instructions/frame budget $budget $verdict"
  [ "$verdict" = ok ] || status=1
done <"$out/scenes.txt"

# The same frames drawn by the software renderer too: what a frame costs where there is no GPU.
# Reported per scene; the exit dialog, the busiest, has its own budget.
valgrind --tool=callgrind --collect-atstart=no --dump-line=no --callgrind-out-file="$out/software" \
  "$bin" --callgrind --renderer software --seconds "$seconds" >"$out/software.txt" 2>"$out/software.err" ||
  { cat "$out/software.err"; exit 1; }
totals "$out/software" >"$out/software.totals"
while read -r word name frames; do
  [ "$word" = frames ] || continue
  total=$(awk -v n="scene $name" '{ t = $NF; $NF = ""; sub(/ $/, ""); if ($0 == n) print t }' "$out/software.totals")
  per=$(awk -v t="${total:-0}" -v f="$frames" 'BEGIN { printf "%.0f", (f > 0 ? t / f : 0) }')
  if [ "$name" = dialog ]; then
    verdict=$(awk -v p="$per" -v b="$dialog_budget" 'BEGIN { print (p <= b) ? "ok" : "over" }')
    echo "bench scenes.$name.software_frame $per instructions/frame budget $dialog_budget $verdict"
    [ "$verdict" = ok ] || status=1
  else
    echo "bench scenes.$name.software_frame $per instructions/frame budget - info"
  fi
done <"$out/software.txt"

if [ -n "$session" ]; then
  valgrind --tool=callgrind --collect-atstart=no --dump-line=no --callgrind-out-file="$out/session" \
    "$bin" --callgrind --session "$session" >"$out/session.txt" 2>"$out/session.err" || { cat "$out/session.err"; exit 1; }
  # The session's allocations, counted by the benchmark itself.
  grep '^bench scenes.session.\(allocating_frames\|allocations\|renderer_allocating_frames\) ' "$out/session.txt" || true
  totals "$out/session" | sed -n 's/^frame \([0-9]*\) \([0-9]*\)$/\1 \2/p' | sort -n >"$out/frames"
  sed -n 's/^build-frame \([0-9]*\)$/\1/p' "$out/session.txt" >"$out/builds"
  # Frames that build a scene are left out; the rest give the median and the worst.
  awk 'NR == FNR { build[$1] = 1; next } !($1 in build) { print $2 }' "$out/builds" "$out/frames" | sort -n >"$out/steady"
  count=$(wc -l <"$out/steady")
  median=$(awk -v c="$count" 'NR == int((c + 1) / 2) { print; exit }' "$out/steady")
  worst=$(tail -n 1 "$out/steady")
  ratio=$(awk -v w="$worst" -v m="$median" 'BEGIN { printf "%.2f", (m > 0 ? w / m : 0) }')
  verdict=$(awk -v r="$ratio" -v b="$ratio_budget" 'BEGIN { print (r <= b) ? "ok" : "over" }')
  echo "bench scenes.session.frames $count frames budget - info"
  echo "bench scenes.session.median_frame $median instructions budget - info"
  echo "bench scenes.session.worst_frame $worst instructions budget - info"
  # Reported, not yet enforced: the median is that of light scenes (the loading scene, the
  # policy notice); the worst frames are the end of a fade, where the old scene is released and
  # the texture cache looks through the new scene for the pictures it still uses, frames in
  # which a callback's end walks the actions, and the street building its buttons when the car
  # arrives; the logo's sparks over the menu's snow are within it. See the README's performance
  # section.
  echo "bench scenes.session.worst_over_median $ratio ratio budget $ratio_budget $verdict"
  worstFrame=$(awk 'NR == FNR { build[$1] = 1; next } !($1 in build) { print $2, $1 }' "$out/builds" "$out/frames" | sort -n | tail -n 1 | cut -d' ' -f2)
  echo "bench scenes.session.worst_frame_number $worstFrame frame budget - info"
  verdict=$(awk -v w="$worst" -v b="$budget" 'BEGIN { print (w <= b) ? "ok" : "over" }')
  echo "bench scenes.session.worst_frame_vs_frame_budget $worst instructions budget $budget $verdict"
  [ "$verdict" = ok ] || status=1
fi
exit $status
