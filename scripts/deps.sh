#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Quorlyn needs that are missing. Usage: scripts/deps.sh run|test|ci
# Quiet and quick when everything is there already.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools
       qt6-tools-dev qt6-translations-l10n fonts-dejavu-core libgl-dev libcups2-dev)
testing=(libgtest-dev libgmock-dev librapidcheck-dev poppler-utils desktop-file-utils appstream appstream-util
         lintian shared-mime-info xdg-utils libglib2.0-bin man-db locales acl python3-vobject abook)
ci=(clang libclang-rt-14-dev libbenchmark-dev cups cups-client cups-bsd printer-driver-cups-pdf
    dbus at-spi2-core python3-pyatspi xvfb openbox xdotool orca speech-dispatcher dbus-x11
    mmdebstrap libreoffice-calc-nogui)

case "${1:-run}" in
  run) wanted=("${build[@]}") ;;
  test) wanted=("${build[@]}" "${testing[@]}") ;;
  ci) wanted=("${build[@]}" "${testing[@]}" "${ci[@]}") ;;
  *) echo "usage: $0 run|test|ci" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "Quorlyn needs these packages (Debian names), and this system has no apt-get to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install their counterparts with your system's package manager: CMake 3.25 or later," >&2
  echo "Ninja, a C++20 compiler, Qt 6.2 or later (Widgets, Print Support, Svg) and GoogleTest." >&2
  exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Installing ${missing[*]} needs root, and sudo is not there." >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
