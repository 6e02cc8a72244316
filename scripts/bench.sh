#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (but never with
# -ffast-math or anything else that changes floating-point results) and runs
# them twice in one go: on one thread and on every core (ROMBALUX_THREADS), then
# prints the medians side by side with the speed-up. Arguments go to the
# benchmark program, e.g. --benchmark_filter=startup.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DROMBALUX_BENCHMARKS=ON -DROMBALUX_GUI=OFF \
      -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target tile_plot_bench -j"$(nproc)"

# Medians and their spread (standard deviation) in milliseconds, one line a benchmark.
medians() {
  ROMBALUX_THREADS=$1 build-bench/bench/tile_plot_bench --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_time_unit=ms "${@:2}" |
    awk '$1 ~ /_median$/ { sub(/_median$/, "", $1); median[$1] = $2; order[n++] = $1 }
         $1 ~ /_stddev$/ { sub(/_stddev$/, "", $1); spread[$1] = $2 }
         END { for (k = 0; k < n; ++k) print order[k], median[order[k]], spread[order[k]] }'
}

cores=$(nproc)
one=$(medians 1 "$@")
all=$(medians "$cores" "$@")
printf '%-52s %18s %18s %8s\n' benchmark "1 thread (ms)" "$cores threads (ms)" speed-up
join <(sort <<<"$one") <(sort <<<"$all") |
  awk '{ printf "%-52s %10.2f ± %-5.2f %10.2f ± %-5.2f %7.2fx\n", $1, $2, $3, $4, $5, $2 / $4 }'
