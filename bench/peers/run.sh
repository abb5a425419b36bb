#!/bin/sh
# Sprites at 60 frames a second, this engine against SFML 2.5, both on OpenGL through Mesa's
# llvmpipe in a window on Xvfb, and the engine on SDL's software renderer too. SFML is measured
# both ways an SFML program draws many sprites (a sf::Sprite each, or one vertex array of
# quads); the ratio is against the better of the two. With --raw, SDL alone drawing the same
# quads, still, in one call is measured too: the floor under the engine's figures. Each side runs as its own process, so
# their GL contexts do not meet; the figures are the medians of the runs.
#
# Usage: bench/peers/run.sh [--runs N] [--short] [--raw] [--enforce] [BIN_DIR]
#   BIN_DIR   where bench_peers_engine and bench_peers_sfml are (default: build)
#   --short   one quick run of two small steps each, to show that it all still works
#   --raw     also SDL alone with the same quads (sdl_raw_gl, sdl_raw_software)
#   --enforce exit 1 when the engine is below SFML's count
# The machine's load moves these figures a lot (llvmpipe draws on every core): the runs take
# turns at which side goes first, and each run's ratio is printed beside the medians.
set -eu
runs=3 short=0 raw=0 enforce=0 bin=build
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift ;;
    --short) short=1 runs=1 ;;
    --raw) raw=1 ;;
    --enforce) enforce=1 ;;
    -*) echo "usage: $0 [--runs N] [--short] [--raw] [--enforce] [BIN_DIR]" >&2; exit 2 ;;
    *) bin=$1 ;;
  esac
  shift
done
if [ -z "${PEERS_ON_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian: xvfb)"; exit 77; }
  set -- --runs "$runs"
  [ $short = 1 ] && set -- "$@" --short
  [ $raw = 1 ] && set -- "$@" --raw
  [ $enforce = 1 ] && set -- "$@" --enforce
  PEERS_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@" "$bin"
fi
export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
steps=""
[ $short = 1 ] && steps="--start 64 --steps 2 --step-seconds 0.1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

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

sfml=0
[ -x "$bin/bench_peers_sfml" ] && sfml=1
[ $sfml = 1 ] || echo "bench_peers_sfml is not built (Debian: libsfml-dev), SFML is left out"
sfml_side() {
  [ $sfml = 1 ] || return 0
  measure sfml_gl_sprites "$bin/bench_peers_sfml" --path sprites
  measure sfml_gl_vertices "$bin/bench_peers_sfml" --path vertices
}
engine_side() {
  measure engine_gl "$bin/bench_peers_engine" --renderer gl
}
run=1
while [ "$run" -le "$runs" ]; do
  # Turns at going first, so that a busy stretch of a shared machine does not always fall on
  # the same side.
  if [ $((run % 2)) = 1 ]; then sfml_side; engine_side; else engine_side; sfml_side; fi
  measure engine_sdl_gl "$bin/bench_peers_engine" --renderer opengl
  measure engine_software "$bin/bench_peers_engine" --renderer software
  if [ $raw = 1 ]; then
    measure sdl_raw_gl "$bin/bench_peers_engine" --renderer opengl --raw
    measure sdl_raw_software "$bin/bench_peers_engine" --renderer software --raw
  fi
  run=$((run + 1))
done

median() { sort -n "$out/$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
info() { echo "bench peers.$1 $2 sprites budget - info"; }
gl=$(median engine_gl)
if [ $sfml = 1 ]; then
  sprites=$(median sfml_gl_sprites)
  vertices=$(median sfml_gl_vertices)
  info sfml_gl_sprites "$sprites"
  info sfml_gl_vertices "$vertices"
  if [ "$vertices" -gt "$sprites" ]; then
    best=$vertices way="one vertex array" chosen=sfml_gl_vertices
  else
    best=$sprites way="a sf::Sprite each" chosen=sfml_gl_sprites
  fi
  echo "SFML's better way here: $way"
  info sfml_gl "$best"
fi
info engine_gl "$gl"
info engine_sdl_gl "$(median engine_sdl_gl)"
info engine_software "$(median engine_software)"
if [ $raw = 1 ]; then
  info sdl_raw_gl "$(median sdl_raw_gl)"
  info sdl_raw_software "$(median sdl_raw_software)"
fi
if [ $sfml = 1 ]; then
  verdict=$(awk -v e="$gl" -v s="$best" 'BEGIN { r = s > 0 ? e / s : 0; printf "%.3g ratio budget 1.0 %s", r, (r >= 1 ? "ok" : "over") }')
  # Each run's ratio against the way chosen by the medians (not the better of the run's two,
  # which would favour SFML by whichever of its two figures happened to be lucky).
  paste "$out/engine_gl" "$out/$chosen" | awk '{ printf "%.3f\n", ($2 > 0 ? $1 / $2 : 0) }' >"$out/ratio"
  echo "each run's ratio: $(tr '\n' ' ' <"$out/ratio")"
  echo "bench peers.engine_over_sfml_gl_per_run_median $(median ratio) ratio budget - info"
  echo "bench peers.engine_over_sfml_gl $verdict"
  case $verdict in
    *over) [ $enforce = 1 ] && exit 1 ;;
  esac
else
  echo "bench peers.engine_over_sfml_gl - ratio budget 1.0 unavailable"
fi
exit 0
