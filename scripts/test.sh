#!/bin/bash
# Builds everything and runs every test; ends with the test runner's summary.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVARA_BUILD_DIR:-$here/build}

"$here/scripts/install-deps.sh" all
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j2
cd "$build"
# The Windows programs' tests open windows: give them a virtual display.
exec xvfb-run -a ctest --output-on-failure -j2
