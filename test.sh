#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and its tests in build/ and runs the whole test
# suite headless. The configure step runs every time with the tests on, so a build/ that
# ./run.sh or another recipe configured without them gets them; no tests found is a failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
# The packaging test installs a package into a scratch root: dpkg looks for ldconfig and
# start-stop-daemon on the PATH, which an ordinary user's PATH leaves out.
case ":$PATH:" in *:/usr/sbin:*) ;; *) PATH=$PATH:/usr/sbin ;; esac
case ":$PATH:" in *:/sbin:*) ;; *) PATH=$PATH:/sbin ;; esac
export PATH
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S . -B build "${generator[@]}" -DBUILD_TESTING=ON -DQUORLYN_UI=ON ${CI:+-DQUORLYN_WERROR=ON} >/dev/null
cmake --build build -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600
