#!/usr/bin/env bash
# Builds the Debian package and tries it on a clean Debian 12: installs it
# with apt into a minimal root folder made by debootstrap (the dependencies
# come from Debian's packages), then runs the installed client there: its
# version, and a start on a private X server (Xvfb) until its window is
# mapped and the web engine's processes run. Needs root, debootstrap and the
# network to Debian's package archive; takes several minutes the first time.
#
#   scripts/check-package.sh [BUILD_DIR] [ROOT_FOLDER]
#
# ROOT_FOLDER (default /var/tmp/kestrova-bookworm) is made once and reused;
# the package is installed into a copy of it, which is removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build}"
base="${2:-/var/tmp/kestrova-bookworm}"
mirror="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)"
mirror="${mirror:-$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null)}"

(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/kestrova-wallet_*_amd64.deb | head -n 1)"
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends Recommends
dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$'

if [ ! -x "$base/bin/bash" ]; then
  command -v debootstrap >/dev/null || { echo "Needs debootstrap (apt-get install debootstrap)." >&2; exit 1; }
  debootstrap --variant=minbase bookworm "$base" "$mirror"
fi
root="$(mktemp -d /var/tmp/kestrova-package-XXXXXX)"
cleanup() {
  for m in dev/pts dev proc sys; do umount "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
for m in proc sys dev dev/pts; do mount --bind "/$m" "$root/$m"; done
cp "$deb" "$root/tmp/kestrova-wallet.deb"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/kestrova-wallet.deb xvfb x11-utils x11-apps >/dev/null
echo "== installed: $(in_root dpkg-query -W -f='${Package} ${Version} ${Status}' kestrova-wallet)"
echo "== kestrova-wallet --version: $(in_root kestrova-wallet --version)"
echo "== kestrova-keys classify: $(in_root kestrova-keys classify 1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2)"

cat >"$root/tmp/start.sh" <<'INNER'
#!/bin/bash
# The installed client on a private X server: its window, then its web engine.
set -u
export DISPLAY=:7 XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=xcb
mkdir -p -m 700 /tmp/run /root/Documents
Xvfb :7 -screen 0 1024x768x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=$!
sleep 2
kestrova-wallet >/tmp/wallet.log 2>&1 &
wallet=$!
mapped=no
for _ in $(seq 1 60); do
  if xwininfo -root -tree | grep -q '"Kestrova Bank Wallet"'; then mapped=yes; break; fi
  sleep 0.5
done
sleep 8
engine="$(ps -eo args | grep -c '[Q]tWebEngineProcess' || true)"
windows() { xwininfo -root -tree | grep -c '"Kestrova Bank Wallet"'; }
echo "window mapped: $mapped; web-engine processes: $engine; client running: $(kill -0 $wallet 2>/dev/null && echo yes || echo no)"
before="$(windows)"
echo "second start with a link: $(timeout 20 kestrova-wallet 'bitcoin:1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2?amount=0.001' >/dev/null 2>&1; echo exit $?)"
sleep 1
echo "X windows named after the client: $before before the second start, $(windows) after"
xwd -root -silent >/tmp/screen.xwd
kill $wallet 2>/dev/null; wait $wallet 2>/dev/null
kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null
echo "-- client log:"; cat /tmp/wallet.log
INNER
chmod +x "$root/tmp/start.sh"
in_root /tmp/start.sh
if command -v convert >/dev/null && [ -s "$root/tmp/screen.xwd" ]; then
  convert "xwd:$root/tmp/screen.xwd" -trim "$build/package-check.png" && echo "== the screen: $build/package-check.png"
fi
