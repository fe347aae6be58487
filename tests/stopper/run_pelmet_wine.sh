#!/bin/bash
# Runs the stopper's end-to-end driver under Wine in a throw-away prefix.
# Usage: run_pelmet_wine.sh <32|64> <Pelmet.exe> <folder with sleeper.exe and pelmet_driver.exe>
# Exit code 77 (test skipped) when this Wine cannot run programs of that width.
set -u
width=$1 pelmet=$2 helpers=$3

if [ "$width" = 64 ]; then
  loader=/usr/lib/wine/wine64
  server=/usr/lib/wine/wineserver64
  export WINEARCH=win64 WINELOADER=$loader
else
  loader=/usr/lib/wine/wine
  [ -x "$loader" ] || loader=$(command -v wine || true)
  server=$(command -v wineserver || true)
  export WINEARCH=win32
fi
if [ -z "$loader" ] || [ ! -x "$loader" ] || [ -z "$server" ]; then
  echo "Wine ($width-bit) is not installed: skipped"
  exit 77
fi
if ! "$loader" --version >/dev/null 2>&1; then
  echo "Wine ($width-bit) cannot run on this machine: skipped"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pelmet-wine.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  "$server" -k >/dev/null 2>&1
  "$server" -w >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

if ! "$loader" wineboot -i >"$work/wineboot.txt" 2>&1; then
  cat "$work/wineboot.txt"
  echo "could not create the Wine prefix"
  exit 1
fi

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
