#!/bin/sh
# The engine against SFML 2.5 drawing the same sprites (bench/peers/Workload.h), both on OpenGL
# through Mesa's llvmpipe in a window on Xvfb.
#
# By default, at fixed sprite counts (1,024, 4,096 and 6,144): the engine's program (on its own GL
# path) and SFML's (one vertex array, SFML's own advice for many sprites) run side by side and
# take turns, batch of frames by batch of frames, the one going first changing every batch, so
# that both meet the same load on a shared machine. Per count: the frame rate over SFML's (the
# ratio of the medians of the batches' median frame times) and the main thread's time a frame
# against SFML's. Then, under callgrind with llvmpipe on one thread, the instructions a frame of
# each at 4,096 and 6,144 sprites, every thread's (llvmpipe's drawing thread and the engine's GL
# thread too): the figure that holds on a loaded machine.
#
# With --direct, a third program takes its turns beside them: the same scene and draw list drawn
# by the plainest GL path on the main thread (bench/peers/direct_peer.cpp), to tell what the
# engine's GL path itself costs or saves; its frame rate over SFML's is printed too, and under
# callgrind its instructions a frame.
#
# With --search, the older measure instead: sprites at 60 frames a second, found by doubling and
# bisection, for the engine (its GL path, SDL's OpenGL renderer, SDL's software one) and both SFML
# ways; with --raw also SDL alone drawing the same quads in one call. A loaded machine moves it by
# tens of per cent: it cannot decide a ratio.
#
# Usage: bench/peers/run.sh [--batches N] [--short] [--direct] [--search [--runs N] [--raw]]
#                           [--no-callgrind] [--enforce] [BIN_DIR]
#   BIN_DIR   where bench_peers_engine and bench_peers_sfml are (default: build)
#   --short   a quick run of small counts and few batches, to show that it all still works
#   --enforce exit 1 when a budget is over
set -eu
runs=3 short=0 raw=0 enforce=0 search=0 batches=12 callgrind=1 direct=0 bin=build
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift ;;
    --batches) batches=$2; shift ;;
    --short) short=1 runs=1 ;;
    --search) search=1 ;;
    --raw) raw=1 ;;
    --direct) direct=1 ;;
    --no-callgrind) callgrind=0 ;;
    --enforce) enforce=1 ;;
    -*) echo "usage: $0 [--batches N] [--short] [--direct] [--search [--runs N] [--raw]] [--no-callgrind] [--enforce] [BIN_DIR]" >&2; exit 2 ;;
    *) bin=$1 ;;
  esac
  shift
done
if [ -z "${PEERS_ON_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian: xvfb)"; exit 77; }
  set -- --runs "$runs" --batches "$batches"
  [ $short = 1 ] && set -- "$@" --short
  [ $search = 1 ] && set -- "$@" --search
  [ $raw = 1 ] && set -- "$@" --raw
  [ $direct = 1 ] && set -- "$@" --direct
  [ $callgrind = 0 ] && set -- "$@" --no-callgrind
  [ $enforce = 1 ] && set -- "$@" --enforce
  PEERS_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@" "$bin"
fi
export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sfml=0
[ -x "$bin/bench_peers_sfml" ] && sfml=1
[ $sfml = 1 ] || echo "bench_peers_sfml is not built (Debian: libsfml-dev), SFML is left out"
status=0
verdict() {  # name value unit budget "le"|"ge"
  v=$(awk -v x="$2" -v b="$4" -v w="$5" 'BEGIN { ok = (w == "le") ? x <= b : x >= b; print ok ? "ok" : "over" }')
  echo "bench peers.$1 $2 $3 budget $4 $v"
  [ "$v" = ok ] || status=1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : 0) }'; }

if [ $search = 1 ]; then
  steps=""
  [ $short = 1 ] && steps="--start 64 --steps 2 --step-seconds 0.1"
  # name: the figure; then the command that measures it
  measure() {
    name=$1
    shift
    # shellcheck disable=SC2086
    if ! "$@" $steps >"$out/last" 2>"$out/err"; then
      cat "$out/last" "$out/err" >&2
      echo "$name failed" >&2
      exit 1
    fi
    if [ "$run" = 1 ]; then grep -v "^bench " "$out/last" || true; fi
    n=$(sed -n "s/^bench peers\.$name \([0-9]*\) .*/\1/p" "$out/last")
    [ -n "$n" ] || { echo "$name printed no figure" >&2; exit 1; }
    echo "run $run: $name $n"
    echo "$n" >>"$out/$name"
  }
  run=1
  while [ "$run" -le "$runs" ]; do
    if [ $sfml = 1 ]; then
      measure sfml_gl_sprites "$bin/bench_peers_sfml" --path sprites
      measure sfml_gl_vertices "$bin/bench_peers_sfml" --path vertices
    fi
    measure engine_gl "$bin/bench_peers_engine" --renderer gl
    measure engine_sdl_gl "$bin/bench_peers_engine" --renderer opengl
    measure engine_software "$bin/bench_peers_engine" --renderer software
    if [ $raw = 1 ]; then
      measure sdl_raw_gl "$bin/bench_peers_engine" --renderer opengl --raw
      measure sdl_raw_software "$bin/bench_peers_engine" --renderer software --raw
    fi
    run=$((run + 1))
  done
  for f in "$out"/*; do
    case $f in *last|*err) continue ;; esac
    echo "bench peers.$(basename "$f") $(median <"$f") sprites budget - info"
  done
  exit 0
fi

[ $sfml = 1 ] || { echo "bench peers.frame_rate_over_sfml - ratio budget 1.15 unavailable"; exit 0; }
if [ $direct = 1 ] && [ ! -x "$bin/bench_peers_direct" ]; then
  echo "bench_peers_direct is not built, --direct is left out"
  direct=0
fi
counts="1024 4096 6144" seconds=0.25 frames=10
[ $short = 1 ] && counts="64 128" batches=2 seconds=0.05 frames=2

# The two programs side by side, each taking a sprite count a line and answering with a batch.
mkfifo "$out/e.in" "$out/e.out" "$out/s.in" "$out/s.out"
"$bin/bench_peers_engine" --renderer gl --paired --step-seconds $seconds <"$out/e.in" >"$out/e.out" 2>"$out/e.err" &
"$bin/bench_peers_sfml" --path vertices --paired --step-seconds $seconds <"$out/s.in" >"$out/s.out" 2>"$out/s.err" &
exec 3>"$out/e.in" 4<"$out/e.out" 5>"$out/s.in" 6<"$out/s.out"
if [ $direct = 1 ]; then
  mkfifo "$out/d.in" "$out/d.out"
  "$bin/bench_peers_direct" --paired --step-seconds $seconds <"$out/d.in" >"$out/d.out" 2>"$out/d.err" &
  exec 7>"$out/d.in" 8<"$out/d.out"
fi
batch() {  # side n: one batch, appended to $out/<side>.<n> as "WALL_MS MAIN_MS"
  case $1 in
    engine) echo "$2" >&3; fd=4 ;;
    sfml) echo "$2" >&5; fd=6 ;;
    *) echo "$2" >&7; fd=8 ;;
  esac
  while :; do
    case $fd in
      4) read -r word a b c <&4 || { cat "$out/e.err" >&2; exit 1; } ;;
      6) read -r word a b c <&6 || { cat "$out/s.err" >&2; exit 1; } ;;
      *) read -r word a b c <&8 || { cat "$out/d.err" >&2; exit 1; } ;;
    esac
    case $word in
      batch) echo "$b $c" >>"$out/$1.$2"; return ;;
      *) echo "$word $a $b $c" ;;  # the program's description of itself
    esac
  done
}
for n in $counts; do
  i=1
  while [ $i -le "$batches" ]; do
    if [ $direct = 1 ]; then  # each of the three goes first, second and last in turn
      case $((i % 3)) in
        1) batch engine "$n"; batch sfml "$n"; batch direct "$n" ;;
        2) batch sfml "$n"; batch direct "$n"; batch engine "$n" ;;
        *) batch direct "$n"; batch engine "$n"; batch sfml "$n" ;;
      esac
    elif [ $((i % 2)) = 1 ]; then batch engine "$n"; batch sfml "$n"; else batch sfml "$n"; batch engine "$n"; fi
    i=$((i + 1))
  done
  ew=$(cut -d' ' -f1 "$out/engine.$n" | median) em=$(cut -d' ' -f2 "$out/engine.$n" | median)
  sw=$(cut -d' ' -f1 "$out/sfml.$n" | median) sm=$(cut -d' ' -f2 "$out/sfml.$n" | median)
  echo "bench peers.engine_frame_ms_$n $ew ms budget - info"
  echo "bench peers.sfml_frame_ms_$n $sw ms budget - info"
  echo "bench peers.engine_main_thread_ms_$n $em ms budget - info"
  echo "bench peers.sfml_main_thread_ms_$n $sm ms budget - info"
  fps=$(awk -v e="$ew" -v s="$sw" 'BEGIN { printf "%.3f", (e > 0 ? s / e : 0) }')
  if [ $direct = 1 ]; then
    dw=$(cut -d' ' -f1 "$out/direct.$n" | median)
    echo "bench peers.direct_frame_ms_$n $dw ms budget - info"
    echo "bench peers.direct_frame_rate_over_sfml_$n $(awk -v d="$dw" -v s="$sw" 'BEGIN { printf "%.3f", (d > 0 ? s / d : 0) }') ratio budget - info"
  fi
  main=$(awk -v e="$em" -v s="$sm" 'BEGIN { printf "%.3f", (s > 0 ? e / s : 0) }')
  if [ "$n" = 1024 ] || [ $short = 1 ]; then
    echo "bench peers.frame_rate_over_sfml_$n $fps ratio budget - info"
    echo "bench peers.main_thread_over_sfml_$n $main ratio budget - info"
  else
    verdict "frame_rate_over_sfml_$n" "$fps" ratio 1.15 ge
    verdict "main_thread_over_sfml_$n" "$main" ratio 0.6 le
  fi
done
echo 0 >&3
echo 0 >&5
exec 3>&- 5>&-
if [ $direct = 1 ]; then
  echo 0 >&7
  exec 7>&-
fi
wait

if [ $callgrind = 1 ] && command -v valgrind >/dev/null; then
  cg_counts="4096 6144"
  [ $short = 1 ] && cg_counts=64
  # Instructions a frame, every thread's: llvmpipe's one drawing thread with the program's own.
  count() {  # side n: instructions a frame
    case $1 in
      engine) set -- "$2" "$bin/bench_peers_engine" --renderer gl ;;
      sfml) set -- "$2" "$bin/bench_peers_sfml" --path vertices ;;
      *) set -- "$2" "$bin/bench_peers_direct" ;;
    esac
    n=$1
    shift
    rm -f "$out"/cg*
    LP_NUM_THREADS=1 valgrind --tool=callgrind --dump-line=no \
      --callgrind-out-file="$out/cg" "$@" --callgrind "$n" "$frames" >"$out/cg.txt" 2>"$out/cg.err" ||
      { cat "$out/cg.err" >&2; exit 1; }
    # The counted frames' dump: every thread's instructions (the programs zero the counters
    # before those frames).
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/cg.1")
    [ -n "$total" ] || total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$out/cg.1")
    awk -v t="${total:-0}" -v f="$frames" 'BEGIN { printf "%.0f", t / f }'
  }
  for n in $cg_counts; do
    e=$(count engine "$n") s=$(count sfml "$n")
    echo "bench peers.engine_instructions_$n $e instructions/frame budget - info"
    echo "bench peers.sfml_instructions_$n $s instructions/frame budget - info"
    if [ $direct = 1 ]; then echo "bench peers.direct_instructions_$n $(count direct "$n") instructions/frame budget - info"; fi
    r=$(awk -v e="$e" -v s="$s" 'BEGIN { printf "%.3f", (s > 0 ? e / s : 0) }')
    if [ $short = 1 ]; then echo "bench peers.instructions_over_sfml_$n $r ratio budget - info"
    else verdict "instructions_over_sfml_$n" "$r" ratio 0.97 le; fi
  done
fi
[ $enforce = 1 ] && exit $status
exit 0
