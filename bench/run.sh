#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench/ as users build the program (the default build type and
# the distribution's flags, as scripts/build.sh and the package have them) and runs them, the
# core's first, then the windows'. Core: seven repetitions of each, in random order so that a figure and its baseline
# see the same machine, medians reported; arguments replace those (for example
# --benchmark_filter=loadList) and skip the windows. Windows: interleaved rounds through the
# real windows on the offscreen platform, on lists kept in memory (/dev/shm) so that the disk's
# flush stays out. Each ends with its table of ratios; fails when a figure is over its limit.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BENCH_BUILD_DIR:-build-bench}
# Configured every time with no build type of its own, so that a folder configured otherwise
# before (or a CMAKE_BUILD_TYPE in the environment) never measures another build.
CMAKE_BUILD_TYPE= cmake -S . -B "$dir" -G Ninja -UCMAKE_BUILD_TYPE -UCMAKE_CXX_FLAGS \
  -DBUILD_TESTING=OFF -DQUORLYN_BENCH=ON >/dev/null
echo "Build measured: $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt")," \
  "hardening $(sed -n 's/^QUORLYN_HARDENING:[A-Z]*=//p' "$dir/CMakeCache.txt")"
cmake --build "$dir" -j 4 --target quorlyn_bench quorlyn_windows_bench
if [ $# -gt 0 ]; then exec "$dir/bench/quorlyn_bench" "$@"; fi
status=0
"$dir/bench/quorlyn_bench" --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true || status=1
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bench/quorlyn_windows_bench" || status=1
exit $status
