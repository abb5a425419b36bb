#!/bin/sh
# Stands in for the game binary in a native test that drives it through a pipe: runs
# $TOVALUNE_BINARY with the same arguments and keeps what it was given and what it answered,
# in $TOVALUNE_RECORD.args, .script (standard input) and .trace (standard output), so that the
# web tests can play the same session in a page.
set -eu
printf '%s\n' "$@" >"$TOVALUNE_RECORD.args"
tee "$TOVALUNE_RECORD.script" | "$TOVALUNE_BINARY" "$@" | tee "$TOVALUNE_RECORD.trace"
