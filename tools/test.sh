#!/usr/bin/env bash
# Installs what is missing, then builds and tests every build type a user or CI meets, warnings as errors:
# RelWithDebInfo with every test; Release as the run command builds it, installed into a temporary root and
# packaged as a .deb that is installed, used and removed; Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer running every test again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_WERROR=ON
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
# pip install . from a clean copy into a fresh virtual environment, the package's tests against it, and a wheel.
start=$SECONDS
bash tools/pip_check.sh build/bin/zel
echo "test.sh: pip_check took $((SECONDS - start)) s"
# What a screen reader sees of the real program, over AT-SPI under Xvfb.
env -u QT_QPA_PLATFORM bash tools/a11y_check.sh > build/a11y.txt || { cat build/a11y.txt; exit 1; }
tail -2 build/a11y.txt
# What the Orca screen reader says while the program is driven by keys alone (or why it could not start).
env -u QT_QPA_PLATFORM bash tools/orca_check.sh > build/orca.txt 2>&1 || { cat build/orca.txt; exit 1; }
grep '^orca_check:' build/orca.txt

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZEL_WERROR=ON -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCH=OFF
cmake --build build-release -j2
bash tools/check_install.sh build-release
if [ "$(id -u)" = 0 ]; then
  bash tools/check_package.sh build-release
else
  echo "test.sh: not root, so the package is not installed and removed (tools/check_package.sh)"
fi

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEL_SANITIZE=ON -DZEL_WERROR=ON -DZEL_BUILD_BENCH=OFF
cmake --build build-asan -j2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j2

# The fuzz targets keep building and each runs a few seconds from its seed corpus (tools/fuzz.sh 600 for long runs).
bash tools/fuzz.sh 3
