#!/bin/bash
# Runs the stopper's end-to-end driver under Wine in a throw-away prefix.
# Usage: run_pelmet_wine.sh <32|64> <Pelmet.exe> <folder with sleeper.exe and pelmet_driver.exe>
# Exit code 77 (test skipped) when this Wine cannot run programs of that width.
set -u
width=$1 pelmet=$2 helpers=$3

wine_tag=pelmet-wine
. "$(dirname "${BASH_SOURCE[0]}")/../wine_common.sh"

dest=$WINEPREFIX/drive_c/pelmet_test
mkdir -p "$dest"
cp "$pelmet" "$dest/Pelmet.exe"
cp "$helpers/sleeper.exe" "$helpers/pelmet_driver.exe" "$dest/"

"$loader" 'C:\pelmet_test\pelmet_driver.exe'
rc=$?
for f in "$dest"/run/pelmet_*.txt; do
  [ -f "$f" ] && { echo "--- stopper output ${f##*/}"; cat "$f"; }
done
exit $rc
