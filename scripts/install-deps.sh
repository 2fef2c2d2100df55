#!/usr/bin/env bash
# Installs the Debian 12 packages the suite needs to build, test and run. Quiet and quick when
# everything is already there.
set -euo pipefail

pkgs=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  qpdf poppler-utils locales xdg-utils python3
  libreoffice-writer-nogui libreoffice-draw-nogui imagemagick
  qt6-translations-l10n
  xvfb libx11-dev libxtst-dev libxfixes-dev openbox
)
[ "${SUITE_WITH_CLANG:-0}" = 1 ] && pkgs+=(clang libclang-rt-14-dev)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

# Another package manager (the system's own updates, a second set-up beside this one) may hold the
# package lock for a while. apt-get waits for the dpkg lock itself (DPkg::Lock::Timeout) but not
# for the lock of its package lists, so a command that still finds a lock taken is tried again
# every few seconds; after five minutes in all the script gives up with apt-get's own words.
lock_wait=300
lock_deadline=""
lock_waiting=0
apt_get() {
  local err rc left
  [ -n "$lock_deadline" ] || lock_deadline=$((SECONDS + lock_wait))
  err=$(mktemp)
  while :; do
    left=$((lock_deadline - SECONDS))
    [ "$left" -gt 0 ] || left=0
    $SUDO apt-get -o DPkg::Lock::Timeout="$left" "$@" 2>"$err" && { rm -f "$err"; return 0; }
    rc=$?
    if ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    fi
    if [ "$SECONDS" -ge "$lock_deadline" ]; then
      echo "install-deps.sh: another package manager has held the package lock for $((lock_wait / 60)) minutes;" \
        "run this again when it has finished." >&2
      cat "$err" >&2
      rm -f "$err"
      return "$rc"
    fi
    if [ "$lock_waiting" = 0 ]; then
      echo "Waiting for another package manager to finish (at most $((lock_wait / 60)) minutes)"
      lock_waiting=1
    fi
    sleep 5
  done
}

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
  apt_get update -qq
  apt_get install -y -qq "${missing[@]}" >/dev/null
fi

# A locale with a decimal comma, so that the tests can show that numbers ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^fi_FI\.utf-\?8$'; then
  echo "Generating the locale fi_FI.UTF-8"
  if ! grep -q '^fi_FI.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'fi_FI.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
fi
