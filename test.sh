#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build
# and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_WERROR=ON
cmake --build build -j "$jobs"

# The static checks: every source in the checked-in .clang-format, and the
# curated .clang-tidy with no finding over src/, service/ and tools/.
find src service tools tests bench fuzz -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
if ! run-clang-tidy -p build -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(src|service|tools)/.*\.cpp$" >build/clang-tidy.log 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' build/clang-tidy.log | grep -E -A4 'warning:|error:' >&2 || cat build/clang-tidy.log >&2
  echo "clang-tidy found the above." >&2
  exit 1
fi

ctest --test-dir build --output-on-failure -j "$jobs"

# A few seconds of each fuzz target on its corpus (clang, ASan, UBSan);
# fuzz/run.sh with no arguments is the long run.
FUZZ_JOBS="$jobs" fuzz/run.sh 4

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF -DKESTROVA_WERROR=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE no-sanitizer
