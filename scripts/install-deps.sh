#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, test and run. Quiet and quick when
# everything is already there.
set -euo pipefail

pkgs=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  qpdf poppler-utils locales xdg-utils
  libreoffice-writer-nogui libreoffice-draw-nogui imagemagick
  qt6-translations-l10n
  xvfb libx11-dev libxtst-dev libxfixes-dev openbox
)
[ "${SUITE_WITH_CLANG:-0}" = 1 ] && pkgs+=(clang libclang-rt-14-dev)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# One query for all packages: the installed ones are left out of the list.
installed=" $({ dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "${pkgs[@]}" 2>/dev/null || true; } |
  awk -F'|' '$1 ~ /^ii/ { printf "%s ", $2 }') "
missing=()
for p in "${pkgs[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# A locale with a decimal comma, so that the tests can show that numbers ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^fi_FI\.utf-\?8$'; then
  echo "Generating the locale fi_FI.UTF-8"
  if ! grep -q '^fi_FI.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'fi_FI.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
