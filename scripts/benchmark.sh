#!/usr/bin/env bash
# Installs what is missing, builds, and prints how fast the library is, as ratios.
# usage: scripts/benchmark.sh [options for Google Benchmark]
source "$(dirname "$0")/environment.sh"

require_packages "${test_packages[@]}"
build_preset default --target lumarel_benchmark

say "Measuring"
build/default/benchmarks/lumarel_benchmark \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving "$@"
