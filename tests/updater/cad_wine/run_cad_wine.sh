#!/bin/bash
# Runs the CAD check program under Wine in a throw-away prefix.
# Usage: run_cad_wine.sh <32|64> <cad_wine_check.exe>
# Exit code 77 (test skipped) when this Wine cannot run programs of that width.
set -u
width=$1 check=$2

wine_tag=cad-wine
. "$(dirname "${BASH_SOURCE[0]}")/../../wine_common.sh"

mkdir -p "$WINEPREFIX/drive_c/kit"
cp "$check" "$WINEPREFIX/drive_c/kit/cad_wine_check.exe"
"$loader" 'C:\kit\cad_wine_check.exe'
