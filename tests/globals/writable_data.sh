#!/bin/sh
# Lists the writable data (namespace-scope and function-local statics, thread_locals, static
# members) defined in the given libraries or objects, and fails on any not named in the
# allow-list. The engine's state belongs to the objects that own it (the stage's context, a
# window's renderer, a session); what may stay process-wide is written down, with the reason,
# in the allow-list.
#
#   writable_data.sh [--only PREFIX] ALLOW_LIST LIBRARY...
#
# With --only, only names that begin with PREFIX are judged: `--only engine::` on the game's
# libraries finds state that the engine's headers (templates, inline functions) put there.
#
# A writable symbol is one in .data, .bss, their thread-local kin or their per-symbol sections
# (not .data.rel.ro, which the loader fills and then protects). A "guard variable for X" is
# judged as X.
set -eu
only=""
if [ "${1:-}" = --only ]; then
    only=$2
    shift 2
fi
allow=$1
shift
found=$(mktemp)
symbols=$(mktemp)
trap 'rm -f "$found" "$symbols"' EXIT
for library in "$@"; do
    objdump -t -C "$library" >"$symbols" || { echo "cannot read the symbols of $library" >&2; exit 2; }
    awk -v library="$(basename "$library")" -v only="$only" '
        /^In archive / { next }
        /file format/ { member = $1; sub(/:$/, "", member); next }
        /^[0-9a-f]+ / {
            # VALUE, a space, seven flag characters, a space, SECTION, a tab, SIZE, NAME
            width = length($1)
            flags = substr($0, width + 2, 7)
            rest = substr($0, width + 10)
            tab = index(rest, "\t")
            if (tab == 0) next
            section = substr(rest, 1, tab - 1)
            if (section ~ /^\.data\.rel\.ro/) next
            if (section !~ /^\.(t?data|t?bss)(\.|$)/ && section != "*COM*") next
            if (substr(flags, 6, 1) == "d" || substr(flags, 7, 1) == "f") next  # section and file symbols
            name = substr(rest, tab + 1)
            sub(/^[0-9a-f]+ /, "", name)
            sub(/^\.hidden /, "", name)
            sub(/^guard variable for /, "", name)
            if (only != "" && index(name, only) != 1) next
            print name "\t" library ":" member
        }' "$symbols"
done >"$found"
sort -u -o "$found" "$found"

# One line a name, with the first place it is defined in (inline variables are in every
# object that uses them).
unlisted=$(awk -F '\t' '!seen[$1]++ { print $1 " (in " $2 ")" }' "$found" | while read -r line; do
    name=${line% (in *}
    grep -qxF -- "$name" "$allow" || echo "writable data not on the allow-list: $line"
done)
if [ -n "$unlisted" ]; then
    echo "$unlisted"
    echo "Move the state into the object that owns it, or add the name to $(basename "$allow") with the reason."
    exit 1
fi
echo "every writable symbol of $# libraries is on the allow-list"
