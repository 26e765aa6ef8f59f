#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test packages is missing (Debian 12, as root).
set -euo pipefail
packages=(
  g++ cmake make pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev
  units
  qt6-base-dev fonts-liberation
  xvfb xauth
  desktop-file-utils appstream help2man dpkg-dev file
  python3-pyatspi at-spi2-core dbus-x11
  orca speech-dispatcher espeak-ng xdotool metacity x11-utils
  clang libclang-rt-14-dev hyperfine
  pybind11-dev python3-dev python3-numpy python3-pytest python3-dask
  python3-pint
  python3-fluids
  libreoffice-calc-nogui python3-uno libreoffice-script-provider-python libreoffice-dev
  g++-mingw-w64-x86-64-posix wine wine64
  python3-venv python3-pip python3-setuptools python3-wheel python3-build python3-packaging
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
