#!/bin/sh
# Plays one game script in the game binary, headless, from launch on a fresh settings file with
# seed 1; the script's own expect lines are the test (exit 1 and the failing line when one does
# not hold). Its screenshots go to SHOTS.
#   run_script.sh BINARY ASSETS SCRIPT SHOTS
set -eu
binary=$1 assets=$2 script=$3 shots=$4
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
rm -rf "$shots"
mkdir -p "$shots"
"$binary" --headless --assets "$assets" --settings "$settings/settings.txt" --seed 1 --script "$script" --shots "$shots"
