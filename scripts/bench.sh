#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (but never with
# -ffast-math or anything else that changes floating-point results) and runs
# them. Arguments go to the benchmark program, e.g. --benchmark_filter=startup.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DROMBALUX_BENCHMARKS=ON -DROMBALUX_GUI=OFF \
      -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target tile_plot_bench -j"$(nproc)"
exec build-bench/bench/tile_plot_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true "$@"
