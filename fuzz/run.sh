#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ and runs each for SECONDS (default 60). Fails on the first finding: a crash, a
# sanitizer report, a leak, a hang or a broken property; the input is kept in
# build-fuzz/findings/. Every input in fuzz/corpus/ and fuzz/regressions/ is run first.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (targets: listfile workdir number)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(listfile workdir number)
dir=${FUZZ_BUILD_DIR:-build-fuzz}

if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORLYN_UI=OFF -DBUILD_TESTING=OFF -DQUORLYN_FUZZ=ON >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$dir/findings"
for t in "${targets[@]}"; do
  echo "== fuzz_$t for ${seconds}s"
  work="$dir/corpus/$t"
  mkdir -p "$work"
  seeds=(fuzz/corpus/"$t")
  # A list file reaches some hundreds of kilobytes when every name and alias is used (the
  # corpus holds such a full list); dir.dat and a number are short.
  max_len=65536
  [ "$t" = listfile ] && max_len=1048576
  [ -d fuzz/regressions/"$t" ] && seeds+=(fuzz/regressions/"$t")
  # New inputs go to the first directory only; the checked-in ones are read, never changed.
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$dir/findings/$t-" \
      "$work" "${seeds[@]}" 2>"$dir/findings/$t.log" || {
    tail -n 60 "$dir/findings/$t.log"
    echo "fuzz_$t found a fault; the input is in $dir/findings/" >&2
    exit 1
  }
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|INITED|DONE' "$dir/findings/$t.log" | tail -n 4
done
