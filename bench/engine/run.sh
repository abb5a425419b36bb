#!/bin/sh
# Instructions per animated picture and per live particle per frame, counted by callgrind over
# the measured frames only (the figure that holds across noisy machines).
# Usage: run.sh PATH/TO/bench_engine [FRAMES]
#
# Each figure is printed against its budget; the run fails when one is over. The same pictures'
# work on flat arrays is printed beside them for comparison: the sine and cosine, the
# transforms, the four vertices and the intervals' arithmetic, without the node tree.
set -eu
bin=$1
frames=${2:-60}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
count() {  # mode divisor budget name
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$1.out" \
    "$bin" --frames "$frames" --only "$1" >"$out/$1.txt" 2>"$out/$1.err" || { cat "$out/$1.err"; exit 1; }
  total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/$1.out")
  [ -n "$total" ] || total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out/$1.out")
  per=$(awk -v t="$total" -v f="$frames" -v d="$2" 'BEGIN { printf "%.1f", t / f / d }')
  if [ "$3" = - ]; then
    echo "bench $4 $per instructions/frame budget - info"
    return
  fi
  verdict=$(awk -v p="$per" -v b="$3" 'BEGIN { print (p <= b) ? "ok" : "over" }')
  echo "bench $4 $per instructions/frame budget $3 $verdict"
  [ "$verdict" = ok ] || status=1
}
count pictures 2000 250 engine.picture_update
# The same pictures' work on flat arrays, for comparison: what the arithmetic alone costs.
count flat 2000 - engine.picture_update_flat_reference
"$bin" --frames 1 --only particles | sed -n 's/^bench engine.particles_live \([0-9]*\).*/\1/p' >"$out/live"
count particles "$(cat "$out/live")" 150 engine.particle_update
exit $status
