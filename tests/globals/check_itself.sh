#!/bin/sh
# The writable-data check against a fixture object: it must fail and name the namespace-scope
# static, the function-local static, the thread_local and the static member, and only them.
set -u
checker=$1
object=$2
allow=$(mktemp)
trap 'rm -f "$allow"' EXIT
echo "# nothing allowed" >"$allow"
out=$(sh "$checker" "$allow" "$object")
status=$?
echo "$out"
[ "$status" = 1 ] || { echo "expected status 1, got $status"; exit 1; }
for name in "(anonymous namespace)::counter" "fixtureCalls()::calls" "fixtureCalls()::perThread" "Owner::name[abi:cxx11]"; do
    echo "$out" | grep -qF "allow-list: $name (in" || { echo "not found: $name"; exit 1; }
done
if echo "$out" | grep -qF "kTable"; then echo "a constant table was taken for state"; exit 1; fi
[ "$(echo "$out" | grep -c 'allow-list: ')" = 4 ] || { echo "expected exactly the four above"; exit 1; }
sh "$checker" --only engine:: "$allow" "$object" >/dev/null ||
    { echo "with --only engine:: the fixture's state, which is no engine's, was judged"; exit 1; }
echo "the check finds all four kinds of state in the fixture"
