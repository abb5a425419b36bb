#!/bin/sh
# Builds the web version (tools/web/build.sh) and runs its tests in Debian's headless Chromium
# against the desktop binary's runs of the same sessions, after a short run of the web
# benchmark. Prints `N passed, N failed`.
#   tests/web/run.sh [NATIVE_BINARY [NAME_FILTER]]
set -eu
cd "$(dirname "$0")/../.."
binary=${1:-build/tovalune}
[ -x "$binary" ] || { echo "no game binary at $binary: build first"; exit 1; }
TOVALUNE_WERROR=ON tools/web/build.sh
(cd tests/web && npm ci --no-audit --no-fund --silent)
node bench/web/run.mjs build-web/site 1 --short  # a short run of the budgets, so that they cannot rot
exec node tests/web/run.mjs build-web/site "$binary" ${2:-}
