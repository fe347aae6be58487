#!/bin/bash
# Prepares the updater's end-to-end test under Wine: installs Wine, the
# virtual display and the MinGW compiler when they are missing, picks the
# program width this machine's Wine can run (32-bit where it can, else
# 64-bit), builds the test's Windows programs for that width (the updater,
# the process stopper, the stand-ins and the driver) and creates a fresh Wine
# prefix whose web browser is a stand-in that writes down how it was started.
# Usage: prepare.sh <source root> <run folder>
# Writes <run folder>/wine.env for the test and the clean-up.
set -eu
src=$1 run=$2
mkdir -p "$run"

install_packages() {
  [ $# -gt 0 ] || return 0
  echo "installing: $*"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=900 update -q
  apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "$@"
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for package in wine wine32:i386 wine64 xvfb xauth; do installed "$package" || missing+=("$package"); done
install_packages "${missing[@]}"

# The 32-bit loader does not start where the kernel runs no 32-bit programs.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
  width=32 loader=/usr/lib/wine/wine server=/usr/lib/wine/wineserver32
  compiler=i686-w64-mingw32-g++ compiler_package=g++-mingw-w64-i686-win32
  toolchain=$src/cmake/toolchain-mingw-i686.cmake
  [ -x "$server" ] || server=$(command -v wineserver)
else
  width=64 loader=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver64
  compiler=x86_64-w64-mingw32-g++ compiler_package=g++-mingw-w64-x86-64-win32
  toolchain=$src/tests/updater/wine/toolchain-mingw-x86_64.cmake
  export WINELOADER=$loader WINEARCH=win64
fi
command -v "$compiler" >/dev/null || install_packages "$compiler_package"
echo "Wine runs ${width}-bit programs here; building the test programs ${width}-bit"

bin=$run/bin$width
cmake -S "$src/tests/updater/wine" -B "$run/build$width" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DDRAVIK_WIN_SOURCE="$src/updater/win" -DPELMET_WIN_SOURCE="$src/stopper/win" \
  -DDRAVIK_OUTPUT_DIR="$bin" >"$run/configure.log"
cmake --build "$run/build$width" -j2 >"$run/build.log" || { cat "$run/build.log"; exit 1; }

prefix=$run/prefix
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -d "$prefix" ]; then
  "$server" -k 2>/dev/null || true
  rm -rf "$prefix"
fi
"$loader" wineboot -i >"$run/wineboot.log" 2>&1 || { cat "$run/wineboot.log"; exit 1; }
# The test draws on a virtual display without a window manager: Wine then
# manages its windows itself, which spares a wait whenever a window closes.
"$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
# "iexplore.exe" is the stand-in, run as the program it is.
"$loader" reg add 'HKCU\Software\Wine\DllOverrides' /v iexplore.exe /d native /f >/dev/null
for browser in "$prefix/drive_c/windows/system32/iexplore.exe" "$prefix/drive_c/windows/syswow64/iexplore.exe" \
  "$prefix/drive_c/Program Files/Internet Explorer/iexplore.exe" \
  "$prefix/drive_c/Program Files (x86)/Internet Explorer/iexplore.exe"; do
  if [ -f "$browser" ]; then cp "$bin/fake_patch.exe" "$browser"; fi
done
# Console commands started without a display leave later windows invisible:
# the test starts its own server on the display.
"$server" -w

cat >"$run/wine.env" <<ENV
width=$width
loader=$loader
server=$server
prefix=$prefix
bin=$bin
ENV
echo "prefix ready: $prefix"
