#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, test and run. Quiet and quick when
# everything is already there.
set -euo pipefail

pkgs=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  qpdf poppler-utils
  libreoffice-writer-nogui libreoffice-draw-nogui imagemagick
)
[ "${SUITE_WITH_XVFB:-0}" = 1 ] && pkgs+=(xvfb)
[ "${SUITE_WITH_CLANG:-0}" = 1 ] && pkgs+=(clang libclang-rt-14-dev)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
