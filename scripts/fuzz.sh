#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   bash scripts/fuzz.sh            # 30 seconds a target (the test command's run)
#   bash scripts/fuzz.sh 3600       # an hour a target
# New inputs the fuzzers find go to build-fuzz/corpus; the checked-in seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

bash scripts/install-deps.sh clang-14 libclang-rt-14-dev

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROMBALUX_FUZZ=ON -DROMBALUX_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)"

for target in $(ls fuzz/corpus); do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  rm -f build-fuzz/"$target"-*
  echo "== $target: ${seconds}s"
  UBSAN_OPTIONS=halt_on_error=1 \
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/$target-" "$work" "fuzz/corpus/$target" 2>&1 |
    grep -E "^(stat::number_of_executed_units|stat::new_units_added|#[0-9]+ +DONE)|ERROR|SUMMARY|deadly" || true
  # A finding leaves a crash-, leak- or timeout- file behind: that fails the run.
  if ls build-fuzz/"$target"-* >/dev/null 2>&1; then
    echo "fuzzer $target found a failing input:"; ls build-fuzz/"$target"-*
    exit 1
  fi
done
