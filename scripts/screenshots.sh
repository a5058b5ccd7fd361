#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots: every panel and sub-panel in the
# dark and the light theme, and the KVT panel with a payment panel in the other
# four languages. The window is grabbed by the kestrova-capture tool, signed in
# to a bundled service of its own; the tool fails, naming the panel, when a
# panel is missing or not shown. manifest.txt lists each file with its panel.
# Usage: scripts/screenshots.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target kestrova-capture kestrova-service -- -j2
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 800x900x24" "$build/tests/ui/kestrova-capture" "$out"
else
  QT_QPA_PLATFORM=offscreen "$build/tests/ui/kestrova-capture" "$out"
fi
shots="$root/docs/screenshots"
mkdir -p "$shots"
rm -f "$shots"/*.png
cut -f1 "$out/manifest.txt" | while read -r shot; do
  cp "$out/$shot" "$shots/$shot"
done
cp "$out/manifest.txt" "$shots/manifest.txt"
echo "$(wc -l < "$shots/manifest.txt") screenshots written to docs/screenshots"
