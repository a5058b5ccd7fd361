#!/usr/bin/env bash
# Start-up of the client beside a one-label Qt Widgets window, in one run on
# the X display in $DISPLAY (as under xvfb-run) or else on a private Xvfb
# display: process start to the window being mapped and to its first drawn
# content (read from the window's pixels: the first frame with more than one
# colour), the number of top-level windows each start maps, whether a white
# frame shows in the dark theme before any page, when the bank's news page
# (white) is drawn, and the client's resident memory (its whole process tree)
# one second after the start before the web view exists, and with the web view.
#
#   xvfb-run -a bench/startup.sh [RUNS]   (default 7; BUILD_DIR, CLIENT may be set)
#
# Needs the targets kestrova-wallet, kestrova_webview, kestrova-startup-probe,
# kestrova-plain-window and kestrova-service in the build folder. The probe
# reads the memory of a process that forbids core dumps, which needs root.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-7}"
build="${BUILD_DIR:-build}"
client="${CLIENT:-$build/src/kestrova-wallet}"
probe="$build/bench/startup/kestrova-startup-probe"
plain="$build/bench/startup/kestrova-plain-window"
service="$build/service/kestrova-service"
for f in "$client" "$probe" "$plain" "$service"; do
  [ -x "$f" ] || { echo "Missing $f: build it first." >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
bus_pid=""
service_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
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

# free_ports N: N loopback ports nothing listens on now.
free_ports() {
  python3 -c 'import socket, sys
socks = [socket.socket() for _ in range(int(sys.argv[1]))]
for s in socks: s.bind(("127.0.0.1", 0))
print(" ".join(str(s.getsockname()[1]) for s in socks))' "$1"
}

# The bank's site for the runs that load the news page, on ports of its own.
read -r main_port bitcoin_port pocketcoin_port site_port <<<"$(free_ports 4)"
"$service" --data-dir "$work/bank" --main-port "$main_port" --bitcoin-port "$bitcoin_port" \
  --pocketcoin-port "$pocketcoin_port" --site-port "$site_port" --hash-iterations 1000 \
  >"$work/service.out" 2>>"$work/programs.log" &
service_pid=$!
for _ in $(seq 1 200); do
  grep -q '^CA: ' "$work/service.out" 2>/dev/null && break
  sleep 0.05
done
ca_file="$(sed -n 's/^CA: //p' "$work/service.out")"
[ -n "$ca_file" ] || { echo "kestrova-service did not start." >&2; exit 1; }
dead_port="$(free_ports 1)"

# field NAME LINE: the value of NAME=... in a probe line.
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<" $2"; }

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

failed() {
  tail -n 40 "$work/programs.log" >&2
  echo "A window was not mapped within 30 s." >&2
  exit 1
}

# run_client DELAY_MS SITE_PORT: a fresh settings folder each run, as at a
# start with the language and the dark theme chosen, so the welcome panel asks
# for its news page on SITE_PORT (the bank's site, or a port where nothing
# listens: the client's own page then shows).
run_client() {
  local home="$work/home-$RANDOM$RANDOM"
  mkdir -p "$home/Documents" "$home/.config/kestrova"
  printf '[settings]\nlanguage=&language=en\n[colour]\ntheme=dark\n' >"$home/Documents/kestrovabank.ini"
  printf '[service]\nhost=localhost\nsite=localhost:%s\nca_file=%s\nmain_port=%s\nbitcoin_port=%s\npocketcoin_port=%s\n' \
    "$2" "$ca_file" "$main_port" "$bitcoin_port" "$pocketcoin_port" >"$home/.config/kestrova/service.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" KESTROVA_WEB_VIEW_DELAY_MS="$1" \
    "$probe" --rss-at 1000 --rss-at 4000 -- "$client" 2>>"$work/programs.log" || failed
  rm -rf "$home"
}

: >"$work/plain"
: >"$work/plain-gl"
: >"$work/client"
: >"$work/delayed"
: >"$work/site"
for i in $(seq 1 "$runs"); do
  "$probe" --rss-at 1000 --watch 3000 -- "$plain" >>"$work/plain" 2>>"$work/programs.log" || failed
  "$probe" --watch 3000 -- "$plain" --opengl >>"$work/plain-gl" 2>>"$work/programs.log" || failed
  run_client 0 "$dead_port" >>"$work/client"
  run_client 2000 "$dead_port" >>"$work/delayed"
  run_client 0 "$site_port" >>"$work/site"
  echo "run $i of $runs done" >&2
done

column_of() { while read -r line; do field "$1" "$line"; done <"$2" | median; }

plain_map="$(column_of mapped_ms "$work/plain")"
client_map="$(column_of mapped_ms "$work/client")"
plain_content="$(column_of content_ms "$work/plain")"
gl_content="$(column_of content_ms "$work/plain-gl")"
client_content="$(column_of content_ms "$work/client")"
page="$(column_of white_ms "$work/site")"
plain_rss="$(column_of 'rss_kb@1000' "$work/plain")"
before_rss="$(column_of 'rss_kb@1000' "$work/delayed")"
before_pss="$(column_of 'pss_kb@1000' "$work/delayed")"
with_rss="$(column_of 'rss_kb@4000' "$work/delayed")"
with_pss="$(column_of 'pss_kb@4000' "$work/delayed")"
with_procs="$(column_of 'procs@4000' "$work/delayed")"
page_rss="$(column_of 'rss_kb@4000' "$work/site")"
normal_rss="$(column_of 'rss_kb@1000' "$work/client")"
# Windows mapped per start, as "N" or "N to M" over the runs.
windows_of() { cat "$@" | while read -r line; do field windows "$line"; done | sort -n | uniq | paste -sd' ' | awk '{ print ($1 == $NF) ? $1 : $1 " to " $NF }'; }
# Runs of the dark theme without a page in which a frame was mostly white.
white_runs="$(cat "$work/client" "$work/delayed" | while read -r line; do field white_ms "$line"; done | awk '$1 >= 0' | wc -l)"

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
times() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { if [ "$1" = 1 ]; then echo met; else echo MISSED; fi; }
content_ratio="$(times "$client_content" "$plain_content")"

echo "Start-up, median of $runs runs (display $DISPLAY)"
printf '  %-52s %8s ms\n' "one-label Qt window mapped after" "$plain_map"
printf '  %-52s %8s ms  (%sx)\n' "client window mapped after" "$client_map" "$(times "$client_map" "$plain_map")"
printf '  %-52s %8s ms\n' "one-label Qt window: first drawn content after" "$plain_content"
printf '  %-52s %8s ms  (%sx)\n' "the same window composed with OpenGL: content after" "$gl_content" \
  "$(times "$gl_content" "$plain_content")"
printf '  %-52s %8s ms  (%sx; goal 8x: %s)\n' "client: first drawn content (welcome panel) after" \
  "$client_content" "$content_ratio" "$(verdict "$(awk -v r="$content_ratio" 'BEGIN { print (r <= 8) }')")"
printf '  %-52s %8s ms\n' "client: the news page drawn after" "$page"
printf '  %-52s %8s      (goal 1: %s)\n' "top-level windows mapped per start, client" "$(windows_of "$work/client" "$work/delayed" "$work/site")" \
  "$(verdict "$([ "$(windows_of "$work/client" "$work/delayed" "$work/site")" = 1 ] && echo 1)")"
printf '  %-52s %8s\n' "top-level windows mapped per start, one-label window" "$(windows_of "$work/plain")"
printf '  %-52s %8s of %s\n' "dark theme, no page: starts with a white frame" "$white_runs" "$((2 * runs))"
printf '  %-52s %8s MB\n' "one-label Qt window resident at 1 s" "$(mb "$plain_rss")"
printf '  %-52s %8s MB  (PSS %s MB; goal < 60 MB: %s)\n' "client resident at 1 s, before the web view" \
  "$(mb "$before_rss")" "$(mb "$before_pss")" "$(verdict "$(awk -v k="$before_rss" 'BEGIN { print (k < 60 * 1024) }')")"
printf '  %-52s %8s MB  (PSS %s MB, %s processes)\n' "client resident with the web view (2 s later)" \
  "$(mb "$with_rss")" "$(mb "$with_pss")" "$with_procs"
printf '  %-52s %8s MB\n' "client resident at 4 s with the news page" "$(mb "$page_rss")"
printf '  %-52s %8s MB\n' "client resident at 1 s, web view made at once" "$(mb "$normal_rss")"
