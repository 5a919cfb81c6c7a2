#!/usr/bin/env bash
# Installs what is missing, builds the fuzzers, and runs them side by side. What they learn stays in
# build/fuzz/corpus for the next run.
# usage: scripts/fuzz.sh [seconds]
source "$(dirname "$0")/environment.sh"
seconds=${1:-60}
fuzzers=(container dcp metadata)

require_packages "${test_packages[@]}" "${clang_packages[@]}"
build_preset fuzz --target lumarel_seeds "${fuzzers[@]/%/_fuzzer}"
cd build/fuzz
fuzz/lumarel_seeds corpus

say "Fuzzing for $seconds seconds"
declare -A processes
for name in "${fuzzers[@]}"; do
    "fuzz/${name}_fuzzer" "corpus/$name" -max_total_time="$seconds" -timeout=30 \
        -artifact_prefix="$PWD/$name-" &>"$name.log" &
    processes[$name]=$!
done

status=0
for name in "${fuzzers[@]}"; do
    if wait "${processes[$name]}"; then
        echo "$name: $(grep DONE "$name.log")"
    else
        say "The $name fuzzer has failed"
        tail -n 80 "$name.log"
        status=1
    fi
done
exit $status
