#!/bin/bash
# Ends the Wine server of the updater's end-to-end test and removes its prefix.
# Usage: cleanup.sh <run folder>
set -u
env_file=$1/wine.env
[ -f "$env_file" ] || exit 0
server=$(sed -n 's/^server=//p' "$env_file")
prefix=$(sed -n 's/^prefix=//p' "$env_file")
WINEPREFIX=$prefix "$server" -k 2>/dev/null
WINEPREFIX=$prefix "$server" -w 2>/dev/null
rm -rf "$prefix"
exit 0
