#!/usr/bin/env bash
# Start-up of the client beside a one-label Qt Widgets window, in one run on
# the X display in $DISPLAY (as under xvfb-run) or else on a private Xvfb
# display: process start to the window being mapped, and the
# client's resident memory (its whole process tree) one second after the start
# before the web view exists, and with the web view.
#
#   xvfb-run -a bench/startup.sh [RUNS]   (default 7; BUILD_DIR, CLIENT may be set)
#
# Needs the targets kestrova-wallet, kestrova_webview, kestrova-startup-probe
# and kestrova-plain-window in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-7}"
build="${BUILD_DIR:-build}"
client="${CLIENT:-$build/src/kestrova-wallet}"
probe="$build/bench/startup/kestrova-startup-probe"
plain="$build/bench/startup/kestrova-plain-window"
for f in "$client" "$probe" "$plain"; do
  [ -x "$f" ] || { echo "Missing $f: build it first." >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
bus_pid=""
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  display=""
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      display="$n"
      break
    fi
  done
  [ -n "$display" ] || { echo "No free display number." >&2; exit 1; }
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
  done
  export DISPLAY=":$display"
fi

# A session bus of its own, so no bus is started on demand for the programs.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
bus_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/bus" ] && break
  sleep 0.05
done
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

# field NAME LINE: the value of NAME=... in a probe line.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $2"; }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

failed() {
  tail -n 40 "$work/programs.log" >&2
  echo "A window was not mapped within 30 s." >&2
  exit 1
}

# run_client DELAY_MS: a fresh settings folder each run, as at a first start
# with the language chosen, so the welcome page asks for its news page.
run_client() {
  local home="$work/home-$RANDOM$RANDOM"
  mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" KESTROVA_WEB_VIEW_DELAY_MS="$1" \
    "$probe" --rss-at 1000 --rss-at 4000 -- "$client" 2>>"$work/programs.log" || failed
  rm -rf "$home"
}

: >"$work/plain"
: >"$work/client"
: >"$work/delayed"
for i in $(seq 1 "$runs"); do
  "$probe" --rss-at 1000 -- "$plain" >>"$work/plain" 2>>"$work/programs.log" || failed
  run_client 0 >>"$work/client"
  run_client 2000 >>"$work/delayed"
  echo "run $i of $runs done" >&2
done

column_of() { while read -r line; do field "$1" "$line"; done <"$2" | median; }

plain_map="$(column_of mapped_ms "$work/plain")"
client_map="$(column_of mapped_ms "$work/client")"
plain_rss="$(column_of 'rss_kb@1000' "$work/plain")"
before_rss="$(column_of 'rss_kb@1000' "$work/delayed")"
before_pss="$(column_of 'pss_kb@1000' "$work/delayed")"
with_rss="$(column_of 'rss_kb@4000' "$work/delayed")"
with_pss="$(column_of 'pss_kb@4000' "$work/delayed")"
with_procs="$(column_of 'procs@4000' "$work/delayed")"
normal_rss="$(column_of 'rss_kb@1000' "$work/client")"

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio="$(awk -v a="$client_map" -v b="$plain_map" 'BEGIN { printf "%.2f", a / b }')"
verdict() { if [ "$1" = 1 ]; then echo met; else echo MISSED; fi; }

echo "Start-up, median of $runs runs (display $DISPLAY)"
printf '  %-50s %8s ms\n' "one-label Qt window mapped after" "$plain_map"
printf '  %-50s %8s ms  (%sx; goal 2x: %s)\n' "client window mapped after" "$client_map" "$ratio" \
  "$(verdict "$(awk -v r="$ratio" 'BEGIN { print (r <= 2) }')")"
printf '  %-50s %8s MB\n' "one-label Qt window resident at 1 s" "$(mb "$plain_rss")"
printf '  %-50s %8s MB  (PSS %s MB; goal < 60 MB: %s)\n' "client resident at 1 s, before the web view" \
  "$(mb "$before_rss")" "$(mb "$before_pss")" "$(verdict "$(awk -v k="$before_rss" 'BEGIN { print (k < 60 * 1024) }')")"
printf '  %-50s %8s MB  (PSS %s MB, %s processes)\n' "client resident with the web view (2 s later)" \
  "$(mb "$with_rss")" "$(mb "$with_pss")" "$with_procs"
printf '  %-50s %8s MB\n' "client resident at 1 s, web view made at once" "$(mb "$normal_rss")"
