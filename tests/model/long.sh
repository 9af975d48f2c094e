#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The model test for longer than the suite runs it: batches of random sequences, each with a
# fresh seed (printed, so that a failure can be run again with RC_PARAMS="seed=..."), until
# the time given (in seconds) is up. Usage: tests/model/long.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:-build}
budget=${2:-180}
export QT_QPA_PLATFORM=offscreen
start=$SECONDS
batches=0
while [ $((SECONDS - start)) -lt "$budget" ]; do
  seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
  echo "model test: seed $seed (100 sequences of up to 60 steps)"
  RC_PARAMS="seed=$seed max_success=100 max_size=60" \
    "$build/test_model" --gtest_filter='MainWindowModel.EveryStep*' --gtest_brief=1
  batches=$((batches + 1))
done
echo "model test: $batches batches of 100 sequences in $((SECONDS - start)) s, no failure"
