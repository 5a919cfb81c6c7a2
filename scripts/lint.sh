#!/usr/bin/env bash
# Installs what is missing, checks the layout of all sources, and runs clang-tidy on what ships.
source "$(dirname "$0")/environment.sh"

require_packages "${test_packages[@]}" "${clang_packages[@]}" clang-format clang-tidy

say "Checking the layout"
find benchmarks examples fuzz src tests \( -name '*.h' -o -name '*.cpp' \) \
    -exec clang-format --dry-run --Werror {} +

say "Running clang-tidy"
cmake --preset clang >/dev/null
find examples src -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p build/clang 2>&1 |
    sed '/ warnings generated\.$/d'
