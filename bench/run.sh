#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised in build-bench/ and runs them, the core's first, then the
# windows'. Core: seven repetitions of each, in random order so that a figure and its baseline
# see the same machine, medians reported; arguments replace those (for example
# --benchmark_filter=loadList) and skip the windows. Windows: interleaved rounds through the
# real windows on the offscreen platform, on lists kept in memory (/dev/shm) so that the disk's
# flush stays out. Each ends with its table of ratios; fails when a figure is over its limit.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BENCH_BUILD_DIR:-build-bench}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DQUORLYN_BENCH=ON >/dev/null
fi
cmake --build "$dir" -j 4 --target quorlyn_bench quorlyn_windows_bench
if [ $# -gt 0 ]; then exec "$dir/bench/quorlyn_bench" "$@"; fi
status=0
"$dir/bench/quorlyn_bench" --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true || status=1
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$dir/bench/quorlyn_windows_bench" || status=1
exit $status
