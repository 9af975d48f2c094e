#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised in build-bench/ and runs them: seven repetitions of each, in
# random order so that a figure and its baseline see the same machine, medians reported.
# Arguments replace those (for example --benchmark_filter=loadList). Ends with the table of
# ratios; fails when a figure on the full list is over its limit.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BENCH_BUILD_DIR:-build-bench}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORLYN_UI=OFF \
    -DBUILD_TESTING=OFF -DQUORLYN_BENCH=ON >/dev/null
fi
cmake --build "$dir" -j 4 --target quorlyn_bench
[ $# -eq 0 ] && set -- --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true
exec "$dir/bench/quorlyn_bench" "$@"
