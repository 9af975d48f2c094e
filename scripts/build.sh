#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures build/ once and builds what changed. Extra arguments go to the first configure.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CI:+-DQUORLYN_WERROR=ON} "$@" >/dev/null
fi
cmake --build "$dir" -j "$(nproc)"
