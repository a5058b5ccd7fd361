#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time on its corpus, one after the other.
#
#   fuzz/run.sh [seconds] [target...]
#
# Seconds per target (default 600); targets by name (default all of them);
# FUZZ_JOBS targets at a time (default 1); an input running longer than
# FUZZ_TIMEOUT seconds (default 5) is reported as a hang, so raise it on a
# machine busy with other work.
# fuzz/dict/<target>.dict, where there is one, lists the reader's markers.
# New inputs go to $FUZZ_OUT/corpus/<target> and are read again by the next
# run; crashes, hangs, leaks and sanitizer reports go to
# $FUZZ_OUT/crashes/<target>/ and the log to $FUZZ_OUT/<target>.log. Exits
# non-zero when a target found anything. Reproduce one with
#   build-fuzz/fuzz/fuzz-<target> <file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-600}"
shift || true
build="${FUZZ_BUILD:-build-fuzz}"
out="${FUZZ_OUT:-$build/fuzz-out}"
cxx="${FUZZ_CXX:-clang++-14}"

# The longest input worth trying: list replies are long, numbers short.
declare -A max_len=(
  [reply_reader]=16384 [unspent]=16384 [groupings]=8192 [coin_replies]=8192
  [signin_settings]=4096 [market_data]=4096 [ini_file]=4096 [link_message]=4096 [scan_reading]=2048
  [service_query]=2048 [key_phrase]=1024 [base58]=512 [number_reading]=256
)

if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(printf '%s\n' "${!max_len[@]}" | sort)
fi
for t in "${targets[@]}"; do
  [ -n "${max_len[$t]:-}" ] || { echo "Unknown fuzz target: $t" >&2; exit 2; }
done

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" \
  -DKESTROVA_FUZZ=ON -DKESTROVA_BENCH=OFF "${launcher[@]}" >/dev/null
nice -n 10 cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz-%s ' "${targets[@]}")

# One target's run; its verdict goes to $out/<target>.result.
run_target() {
  local t="$1" log="$out/$1.log" dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  if nice -n 10 "$build/fuzz/fuzz-$t" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-5}" -rss_limit_mb=2048 \
      -max_len="${max_len[$t]}" -print_final_stats=1 -artifact_prefix="$out/crashes/$t/" "${dict[@]}" \
      "$out/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    local runs last cov ft
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    last="$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1)"
    cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")"
    ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")"
    echo "fuzz-$t: clean, ${runs:-?} runs in ${seconds}s, cov ${cov:-?}, ft ${ft:-?}" >"$out/$t.result"
  else
    { echo "fuzz-$t: FOUND A FAULT (log: $log)"; tail -n 40 "$log"; } >"$out/$t.result"
  fi
}

mkdir -p "$out"
rm -f "$out"/*.result
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "${FUZZ_JOBS:-1}" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_target "$t" &
  running=$((running + 1))
done
wait

failed=()
for t in "${targets[@]}"; do
  cat "$out/$t.result"
  grep -q "^fuzz-$t: clean" "$out/$t.result" || failed+=("$t")
done

echo "Fuzz targets: $(( ${#targets[@]} - ${#failed[@]} )) clean, ${#failed[@]} with findings${failed[*]:+ (${failed[*]})}"
[ ${#failed[@]} -eq 0 ]
