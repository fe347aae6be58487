#!/bin/bash
# Builds every catalog row of the plug-ins with a built kelvara and keeps, per
# row, the STEP file, the messages and the exit code: two snapshots taken
# before and after a change that must not alter any part compare with diff -r.
#
#   scripts/catalog-snapshot.sh BUILD_DIR OUT_DIR [PLUGIN...]
#
# Rows build with the sample install root of BUILD_DIR (engraving as its
# settings say), two at a time.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR [PLUGIN...]" >&2; exit 2; }
build=$(cd "$1" && pwd); out=$2; shift 2
here=$(cd "$(dirname "$0")/.." && pwd)
plugins=("$@")
[ ${#plugins[@]} -gt 0 ] || plugins=(brondel halvik morvath ostrave quorrin skellan tessaly)
mkdir -p "$out"
out=$(cd "$out" && pwd)
jobs=$(mktemp)
for p in "${plugins[@]}"; do
  mkdir -p "$out/$p"
  n=0
  while IFS= read -r line; do
    n=$((n + 1))
    case "$line" in ''|'#'*) continue ;; esac
    printf '%s\t%s\t%s\n' "$p" "$n" "$line" >> "$jobs"
  done < "$here/catalog/$p.tsv"
done
export build out
one() {
  IFS=$'\t' read -r p n row <<< "$1"
  set +e
  cd "$out/$p" || return
  Corvane_Path_TRV="$build/sample-root" "$build/bin/kelvara" build "$p" --row "$row" \
    -o "line$n.step" > "line$n.txt" 2>&1
  echo "exit $?" >> "line$n.txt"
  # The messages name the file written; keep them free of where OUT_DIR is.
  sed -i "s#$out/#OUT/#g" "line$n.txt"
  rm -f iop_step2acis.log  # the template import's own log
}
export -f one
tr '\n' '\0' < "$jobs" | xargs -0 -P2 -I{} bash -c 'one "$1"' _ {}
rm -f "$jobs"
echo "$(find "$out" -name '*.txt' | wc -l) rows in $out"
