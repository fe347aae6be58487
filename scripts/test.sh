#!/bin/bash
# Builds everything and runs every test; ends with the test runner's summary.
# Then a second build with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, of what the robustness tests need (modelling
# layer, framework, every plug-in, their spoilt-dimension tests and
# fuzzers), runs those tests last: its summary closes the output. A failing
# first test run stops the script there.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVARA_BUILD_DIR:-$here/build}
asan=${KELVARA_ASAN_BUILD_DIR:-$here/build-asan}

"$here/scripts/install-deps.sh" all
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j2

# OpenCASCADE is not instrumented: what it keeps until exit is not ours to
# report (the sample-root generator runs during this build).
export ASAN_OPTIONS=detect_leaks=0
cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DKELVARA_SANITIZE=ON -DKELVARA_FUZZ=ON -DKELVARA_BUILD_WINDOWS=OFF -DKELVARA_WINE_TESTS=OFF
cmake --build "$asan" -j2 --target kelvara_robustness

cd "$build"
# The Windows programs' tests open windows: give them a virtual display.
xvfb-run -a ctest --output-on-failure -j2
cd "$asan"
exec ctest --output-on-failure -j2 -L robustness
