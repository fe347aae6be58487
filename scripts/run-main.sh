#!/bin/bash
# The main job: builds the kelvara command, every plug-in and the sample
# install root, then a DRUMO angular block into drumo.step and the first
# catalog example of every plug-in into <plug-in>-<Order>.step, and the
# Python module kelvara into <build>/python (for Debian's /usr/bin/python3).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KELVARA_BUILD_DIR:-$here/build-main}
out=${KELVARA_OUT_DIR:-$build}
plugins=(ostrave morvath skellan brondel halvik quorrin tessaly)

"$here/scripts/install-deps.sh" main
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DKELVARA_BUILD_WINDOWS=OFF -DKELVARA_WINE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target kelvara kelvara_python kelvara_sample_root_files "${plugins[@]}"

cd "$out"
"$build/bin/kelvara" build ostrave --class 13 --type DRUMO --order DRUMO8-40-35 \
  D=8 T=20 S=10 L=80 N=9 A=15 ll=40 F=30 W=35 H=12 d1=14 tt=4 t1=8.6 C=2 -o drumo.step
echo "The DRUMO angular block is in $out/drumo.step"

# A catalog line (ClassType, Type, Order and the KEY=VALUE words, separated
# by tabs) is built as it stands.
for plugin in "${plugins[@]}"; do
  line=$(grep -v -e '^#' -e '^[[:space:]]*$' "$here/catalog/$plugin.tsv" | head -n 1)
  IFS=$'\t' read -r class type order words <<<"$line"
  "$build/bin/kelvara" build "$plugin" --row "$line" --color 200,120,40 -o "$plugin-$order.step"
  echo "$plugin: $type $order is in $out/$plugin-$order.step"
done

# The Python module, found through PYTHONPATH.
volume=$(PYTHONPATH="$build/python" /usr/bin/python3 -c \
  "import kelvara; print(kelvara.build('ostrave', 6, type='DOBRA', L=60, W=20, P=40, C=1).bodies[0].volume)")
echo "Python: kelvara.build('ostrave', 6, type='DOBRA', ...) has a body of volume $volume (PYTHONPATH=$build/python)"
