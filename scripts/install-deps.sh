#!/bin/bash
# Installs the Debian 12 packages the build needs, skipping what is there.
#   install-deps.sh main   compilers, OpenCASCADE, GoogleTest, fonts, pybind11
#                          and pytest for the Python module (the main job)
#   install-deps.sh all    also the MinGW cross compiler, Wine and a virtual
#                          display for the Windows programs' tests, and clang
#                          with its sanitizer and fuzzer libraries for the
#                          robustness build
#   install-deps.sh slurm  also munge and the Slurm daemons and client, for the
#                          one-node cluster of the batch test (label slurm)
set -euo pipefail
what=${1:-all}

packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-ocaf-dev libocct-data-exchange-dev libocct-visualization-dev
  fonts-dejavu-core libfreetype-dev libtbb-dev
  python3 python3-dev pybind11-dev python3-pybind11 python3-pytest
  libcpp-httplib-dev)  # kelvara serve's HTTP server
if [ "$what" = all ] || [ "$what" = slurm ]; then
  packages+=(munge slurmctld slurmd slurm-client)
fi
if [ "$what" = all ]; then
  # wine32 runs the shipped 32-bit programs where the machine can run 32-bit
  # code; wine64 and the 64-bit cross compiler run 64-bit copies of the same
  # sources where it cannot.
  packages+=(g++-mingw-w64-i686 mingw-w64-i686-dev g++-mingw-w64-x86-64-win32
    wine wine32:i386 wine64 xvfb xauth)
  # The robustness build: AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer.
  packages+=(clang libclang-rt-14-dev)
  # Draws the viewer pages and drives the configurator in the tests, headless.
  packages+=(chromium chromium-driver)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root to install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
if [ "$what" = all ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
