#!/bin/sh
# Formats the project's C++ (every .cpp and .h of its source folders) with clang-format and the checked-in
# .clang-format. With --check it changes nothing and fails, naming the files, when one is not
# formatted (the tests run it so).
#   tools/format.sh [--check]
set -eu
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "format: clang-format is not installed (tools/install-deps.sh --test)"; exit 2; }
files=$(find src tests bench tools examples fuzz -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if [ "${1:-}" = "--check" ]; then
  bad=""
  for f in $files; do
    "$format" --style=file "$f" | cmp -s - "$f" || bad="$bad $f"
  done
  [ -z "$bad" ] && exit 0
  echo "format: not formatted (run tools/format.sh):$bad"
  exit 1
fi
# shellcheck disable=SC2086
"$format" --style=file -i $files
