#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots under Xvfb: the log-in panel and
# the signed-in KVT panel in the dark and the light theme. The window is
# grabbed by the kestrova-capture tool, signed in to a bundled service of its own.
# Usage: scripts/screenshots.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target kestrova-capture kestrova-service -- -j2
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb-run -a -s "-screen 0 800x900x24" "$build/tests/ui/kestrova-capture" "$out"
mkdir -p "$root/docs/screenshots"
for shot in login-dark login-light kvt-dark kvt-light menu-dark menu-light fiat-dark fiat-light; do
  cp "$out/$shot.png" "$root/docs/screenshots/$shot.png"
done
echo "Screenshots written to docs/screenshots"
