#!/bin/sh
# Installs what is missing, builds the game (only the game: no tests), and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
# A build folder the test command configured keeps its settings; only the game is built.
cmake --preset default >/dev/null
cmake --build --preset default --target tovalune -j "${JOBS:-$(nproc)}"
exec build/tovalune "$@"
