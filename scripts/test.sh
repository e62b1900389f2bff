#!/usr/bin/env bash
# Builds everything and runs every test through CTest:
#   1. the normal build (core tests, suite, benchmarks compiled but not timed,
#      the Qt windows with their tests and the scripted sessions, offscreen);
#   2. every test again under AddressSanitizer + UndefinedBehaviorSanitizer:
#      the core tests, the Qt windows' tests and the scripted sessions (the
#      sample installation is built there too); any report fails the test;
#   3. the libFuzzer targets (clang), each for a bounded time, stopping at the
#      first undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vortana_install_missing

jobs=$(nproc)
fuzz_seconds=${VORTANA_FUZZ_SECONDS:-30}

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== tests, windows and sessions under AddressSanitizer + UndefinedBehaviorSanitizer"
# UI and SUITE named ON: an older build-asan has them OFF in its cache.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORTANA_SANITIZE=ON \
  -DVORTANA_BENCH=OFF -DVORTANA_SUITE=ON -DVORTANA_UI=ON >/dev/null
cmake --build build-asan -j "$jobs"
# Leaks are checked in every program, the Qt ones included (they run
# clean offscreen without suppressions); a report ends the program with a
# failing status, and a session's status is part of what it checks.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets (${fuzz_seconds} s each)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVORTANA_FUZZ=ON -DVORTANA_TESTS=OFF \
  -DVORTANA_BENCH=OFF -DVORTANA_SUITE=OFF -DVORTANA_UI=OFF -DVORTANA_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -L fuzz
