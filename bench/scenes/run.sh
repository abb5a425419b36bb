#!/bin/sh
# Instructions per frame of every scene (the engine's update and the draw-list build, on the
# null renderer, then the whole frame on the software renderer, each frame apart), counted by
# callgrind over the frames only: the figure that holds across noisy machines; and each scene's
# worst frame against its median. With a session script, also the whole game played from
# launch: the worst frame (leaving out the frames that build a scene) against the median frame,
# in instructions, within a budget.
# Usage: run.sh PATH/TO/bench_scenes [SECONDS] [SESSION_SCRIPT]
set -eu
bin=$1
seconds=${2:-20}
session=${3:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
budget=500000
# Whole frames on the software renderer (update, build, drawing), at 4 instructions a
# nanosecond: the exit dialog's median frame within 0.6 ms, every scene's 99th percentile within
# 4 ms. These frames ran at 7 (machine load 59) to 13 (load 31) counted instructions a
# nanosecond here, so the budgets leave room for a core at about half this one's loaded speed.
dialog_p50_budget=2400000
p99_budget=16000000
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

# Each frame of each scene counted apart ("NAME FRAME TOTAL"); a frame that hands over to the next
# scene, which builds it, is named "handover" and counts towards the average only.
valgrind --tool=callgrind --collect-atstart=no --dump-line=no --combine-dumps=yes --callgrind-out-file="$out/scenes" \
  "$bin" --callgrind-frames --renderer null --seconds "$seconds" >"$out/scenes.txt" 2>"$out/scenes.err" ||
  { cat "$out/scenes.err"; exit 1; }
awk '/^desc: Trigger: Client Request: (scene|handover) / { kind = $5; name = $6; frame = $8 }
  /^totals:/ { if (name != "") print (kind == "handover" ? "-" : "") name, frame, $2; name = "" }' \
  "$out/scenes" >"$out/scenes.frames"
while read -r word name frames; do
  [ "$word" = frames ] || continue
  total=$(awk -v n="$name" '$1 == n || $1 == "-" n { t += $3 } END { printf "%.0f", t }' "$out/scenes.frames")
  per=$(awk -v t="${total:-0}" -v f="$frames" 'BEGIN { printf "%.0f", (f > 0 ? t / f : 0) }')
  verdict=$(awk -v p="$per" -v b="$budget" 'BEGIN { print (p <= b) ? "ok" : "over" }')
  echo "bench scenes.$name.update_build $per instructions/frame budget $budget $verdict"
  [ "$verdict" = ok ] || status=1
  # The scene's worst frame against its median, its first frame (which reads its pictures) left
  # out as the session leaves out the frames that build a scene: reported for each scene.
  awk -v n="$name" '$1 == n && $2 > 0 { print $3 }' "$out/scenes.frames" | sort -n >"$out/scene.steady"
  steady=$(wc -l <"$out/scene.steady")
  median=$(awk -v c="$steady" 'NR == int((c + 1) / 2) { print; exit }' "$out/scene.steady")
  worst=$(tail -n 1 "$out/scene.steady")
  ratio=$(awk -v w="${worst:-0}" -v m="${median:-0}" 'BEGIN { printf "%.2f", (m > 0 ? w / m : 0) }')
  echo "bench scenes.$name.worst_over_median $ratio ratio budget - info"
done <"$out/scenes.txt"

# The same frames drawn by the software renderer too, each frame counted apart: what a frame
# costs where there is no GPU, on average (a scene's first frame, which reads its pictures, among
# them), at the median and at the 99th percentile, and the worst frame.
# The main thread's count: a worker reading the next map's pictures runs beside the frames.
valgrind --tool=callgrind --collect-atstart=no --dump-line=no --combine-dumps=yes --separate-threads=yes \
  --callgrind-out-file="$out/software" \
  "$bin" --callgrind-frames --renderer software --seconds "$seconds" >"$out/software.txt" 2>"$out/software.err" ||
  { cat "$out/software.err"; exit 1; }
# "NAME TOTAL" for each frame, in the order of the frames.
awk '/^thread:/ { thread = $2 } /^desc: Trigger: Client Request: scene / { name = $6 }
  /^totals:/ { if (name != "" && thread == 1) print name, $2; name = "" }' \
  "$out/software" >"$out/software.frames"
while read -r word name frames; do
  [ "$word" = frames ] || continue
  awk -v n="$name" '$1 == n { print $2 }' "$out/software.frames" | sort -n >"$out/scene.frames"
  count=$(wc -l <"$out/scene.frames")
  # As the wall-clock figures are taken: the value at p * (count - 1), rounded.
  at() { awk -v c="$count" -v p="$1" 'BEGIN { i = int(p * (c - 1) + 0.5) + 1 } NR == i { print; exit }' "$out/scene.frames"; }
  mean=$(awk '{ t += $1 } END { printf "%.0f", (NR > 0 ? t / NR : 0) }' "$out/scene.frames")
  p50=$(at 0.5)
  p99=$(at 0.99)
  worst=$(tail -n 1 "$out/scene.frames")
  echo "bench scenes.$name.software_frame $mean instructions/frame budget - info"
  if [ "$name" = dialog ]; then
    verdict=$(awk -v p="${p50:-0}" -v b="$dialog_p50_budget" 'BEGIN { print (p <= b) ? "ok" : "over" }')
    echo "bench scenes.$name.software_p50 ${p50:-0} instructions budget $dialog_p50_budget $verdict"
    [ "$verdict" = ok ] || status=1
  else
    echo "bench scenes.$name.software_p50 ${p50:-0} instructions budget - info"
  fi
  verdict=$(awk -v p="${p99:-0}" -v b="$p99_budget" 'BEGIN { print (p <= b) ? "ok" : "over" }')
  echo "bench scenes.$name.software_p99 ${p99:-0} instructions budget $p99_budget $verdict"
  [ "$verdict" = ok ] || status=1
  echo "bench scenes.$name.software_worst ${worst:-0} instructions budget - info"
done <"$out/software.txt"

if [ -n "$session" ]; then
  valgrind --tool=callgrind --collect-atstart=no --dump-line=no --callgrind-out-file="$out/session" \
    "$bin" --callgrind --session "$session" >"$out/session.txt" 2>"$out/session.err" || { cat "$out/session.err"; exit 1; }
  # The session's allocations, counted by the benchmark itself.
  grep '^bench scenes.session.\(allocating_frames\|allocations\|renderer_allocating_frames\) ' "$out/session.txt" || true
  # Binding: a frame after a scene's first second that allocates (other than one that builds a
  # scene or writes the settings file) fails the run.
  if grep -q '^bench scenes.session.allocating_frames .* over$' "$out/session.txt"; then status=1; fi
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
  # The median is that of the dressing room and the street; the worst frames are a tap in the
  # dressing room and the logo's sparks over the menu's snow during their fade. See the README's
  # performance section.
  echo "bench scenes.session.worst_over_median $ratio ratio budget $ratio_budget $verdict"
  [ "$verdict" = ok ] || status=1
  worstFrame=$(awk 'NR == FNR { build[$1] = 1; next } !($1 in build) { print $2, $1 }' "$out/builds" "$out/frames" | sort -n | tail -n 1 | cut -d' ' -f2)
  echo "bench scenes.session.worst_frame_number $worstFrame frame budget - info"
  verdict=$(awk -v w="$worst" -v b="$budget" 'BEGIN { print (w <= b) ? "ok" : "over" }')
  echo "bench scenes.session.worst_frame_vs_frame_budget $worst instructions budget $budget $verdict"
  [ "$verdict" = ok ] || status=1
fi
exit $status
