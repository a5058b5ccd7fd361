#!/usr/bin/env bash
# The invariant harness's long run: 100,000 steps of seeded random user
# actions against the bundled service (25 seeds of 4,000 steps), six seeds at
# a time, each with a service and a client of its own. A broken invariant
# prints its seed, the shortest sequence of steps found that breaks it and a
# line that replays that sequence.
# Usage: scripts/invariants.sh [build folder]
# Environment: STEPS (100000), SEEDS (25), FIRST_SEED (1000), JOBS (6), and the
# harness's own KESTROVA_INVARIANT_IGNORE and KESTROVA_INVARIANT_SHORTEN_RUNS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
steps="${STEPS:-100000}"
seeds="${SEEDS:-25}"
first="${FIRST_SEED:-1000}"
jobs="${JOBS:-6}"
cmake --build "$build" --target invariant_tests kestrova-service -- -j"$jobs"
out="$build/invariants"
rm -rf "$out"
mkdir -p "$out"
export KESTROVA_INVARIANT_ACTIONS=$(((steps + seeds - 1) / seeds))
export QT_QPA_PLATFORM=offscreen
export binary="$build/tests/app/invariant_tests" out
# The inner shell expands the variables exported above.
# shellcheck disable=SC2016
seq "$first" $((first + seeds - 1)) | xargs -P "$jobs" -I{} bash -c \
  'KESTROVA_INVARIANT_FIRST_SEED={} "$binary" --gtest_filter="*/0" >"$out/seed-{}.txt" 2>&1 \
     && echo "seed {}: $KESTROVA_INVARIANT_ACTIONS steps kept every invariant" \
     || echo "seed {}: broke, see $out/seed-{}.txt"' | sort -t' ' -k2n
failed=0
for log in "$out"/seed-*.txt; do
  if ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
    failed=$((failed + 1))
    sed -n '/^seed [0-9]*: "/,/^Replay: /p' "$log"
    echo
  fi
done
echo "$((seeds - failed)) of $seeds seeds ($KESTROVA_INVARIANT_ACTIONS steps each) kept every invariant"
[ "$failed" -eq 0 ]
