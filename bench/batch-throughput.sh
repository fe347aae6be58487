#!/bin/bash
# Parts per second of `kelvara batch` over the sample catalogs with 1 and 2
# workers, and their ratio. Every row is built (--force) into a fresh folder.
#   bench/batch-throughput.sh BUILD [PLUGIN ...]   (default: every catalog)
set -euo pipefail
build=${1:?usage: batch-throughput.sh BUILD [PLUGIN ...]}
shift
here=$(cd "$(dirname "$0")/.." && pwd)
kelvara="$build/bin/kelvara"
plugins=("$@")
if [ ${#plugins[@]} -eq 0 ]; then
  for f in "$here"/catalog/*.tsv; do plugins+=("$(basename "$f" .tsv)"); done
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

declare -A rate
for jobs in 1 2; do
  rows=0 seconds=0
  for p in "${plugins[@]}"; do
    start=$(date +%s.%N)
    "$kelvara" batch "$here/catalog/$p.tsv" -o "$out/$jobs/$p" --jobs "$jobs" --force 2>/dev/null || true
    end=$(date +%s.%N)
    n=$(wc -l < "$out/$jobs/$p/kelvara-batch.jsonl")
    rows=$((rows + n))
    seconds=$(awk "BEGIN { print $seconds + $end - $start }")
  done
  rate[$jobs]=$(awk "BEGIN { print $rows / $seconds }")
  printf '%d worker(s): %d rows in %.1f s, %.2f parts/s\n' "$jobs" "$rows" "$seconds" "${rate[$jobs]}"
done
printf "2 workers / 1 worker: %.2f\n" "$(awk "BEGIN { print ${rate[2]} / ${rate[1]} }")"
