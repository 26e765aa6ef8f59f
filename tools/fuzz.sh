#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers and runs each for a bounded time from its committed
# seed corpus (tests/fuzz/corpus/<target>/; new inputs found go to build-fuzz/corpus/<target>/).
# Usage: tools/fuzz.sh [seconds per target, default 5] [targets...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(NumberText UnitLookup Calculator Cli Batch Vocabulary If97 Profile PageDocument)
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_FUZZ=ON \
  -DZEL_BUILD_APP=OFF -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCH=OFF -DZEL_WERROR=ON >/dev/null
cmake --build build-fuzz -j2 >/dev/null
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "fuzz_$t: ${seconds} s"
  # An input that takes 10 s is a hang; the calculator's keys are timed one by one in the target instead (a long
  # sequence of slow but bounded powers adds up), so its inputs get more time.
  timeout=10
  [ "$t" = Calculator ] && timeout=120
  build-fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=$timeout -rss_limit_mb=2048 -max_len=512 \
    -artifact_prefix="build-fuzz/findings/$t/" -print_final_stats=1 "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    2>&1 | grep -E 'stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY|Done' || true
  # Crashes, leaks, hangs and memory blow-ups fail; "slow-unit" files only report inputs that took long.
  if [ -n "$(find "build-fuzz/findings/$t" \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | head -1)" ]; then
    echo "fuzz_$t found inputs that fail: build-fuzz/findings/$t/"; exit 1
  fi
  if [ -n "$(find "build-fuzz/findings/$t" -name 'slow-unit-*' | head -1)" ]; then
    echo "fuzz_$t: slow inputs (bounded, not failures) in build-fuzz/findings/$t/"
  fi
done
