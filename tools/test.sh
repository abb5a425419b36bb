#!/bin/sh
# Installs what is missing, builds, and runs every test: the normal build, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
jobs=${JOBS:-$(nproc)}   # JOBS caps the build and test parallelism on a shared machine
export JAVA_HOME=/usr/lib/jvm/java-17-openjdk-amd64
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset default -j "$jobs"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
# The web version in headless Chromium, against the normal build's desktop binary.
JOBS=$jobs tests/web/run.sh build/tovalune
