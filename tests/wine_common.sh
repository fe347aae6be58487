# Sourced by the Wine end-to-end runners. Picks the Wine loader for $width-bit
# programs and boots a throw-away prefix under $work, removed on exit.
# Expects: width (32|64), wine_tag (name of the temporary folder).
# Sets: loader, server, work, WINEPREFIX.
# Exits 77 (test skipped) when this Wine cannot run programs of that width.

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

work=$(mktemp -d "${TMPDIR:-/tmp}/$wine_tag.XXXXXX")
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
