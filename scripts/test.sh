#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
# usage: scripts/test.sh [preset [options for ctest]]
source "$(dirname "$0")/environment.sh"
preset=${1:-default}

[[ $preset == default || $preset == gcc ]] || test_packages+=("${clang_packages[@]}")
require_packages "${test_packages[@]}"
build_preset "$preset"

say "Testing"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
