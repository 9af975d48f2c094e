#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build/ and starts it. Only what running needs
# is installed and built: a build/ made here has its tests off (./test.sh turns them on).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    ${CI:+-DQUORLYN_WERROR=ON} >/dev/null
fi
cmake --build build -j "$(nproc)" --target quorlyn
exec build/quorlyn "$@"
