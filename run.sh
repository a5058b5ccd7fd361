#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client against the bundled
# local bank service, which is stopped again when the client exits.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_BENCH=OFF
cmake --build build --target kestrova-wallet kestrova-service

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/kestrova-service"
log="$(mktemp)"
build/service/kestrova-service --data-dir "$data_dir" >"$log" 2>&1 &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true; wait "$service_pid" 2>/dev/null || true; rm -f "$log"' EXIT

for _ in $(seq 1 100); do
  grep -q '^CA: ' "$log" && break
  if ! kill -0 "$service_pid" 2>/dev/null; then
    cat "$log" >&2
    echo "The local service did not start." >&2
    exit 1
  fi
  sleep 0.1
done
ca_file="$(sed -n 's/^CA: //p' "$log" | head -n 1)"
[ -n "$ca_file" ] || { cat "$log" >&2; echo "The local service did not report its CA." >&2; exit 1; }
grep -v '^CA: ' "$log" >&2 || true

./scripts/point-client-at-service.sh "$ca_file"
build/src/kestrova-wallet
