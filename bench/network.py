#!/usr/bin/python3
"""The start of a session across a long link, measured through the real
window: the end-to-end harness of tests/e2e starts the bundled service, the
relay of tests/support in front of it and the wallet; the relay holds every
byte back DELAY ms in each direction (a round trip costs twice that). From a
mouse click on "Sign in" to the last byte of the last start-of-session answer,
and the connections each port accepted. Then, 8 s after the sign-in, the
Bitcoin panel opened from the side menu (from the click on its entry, a moment
after the menu opened, to its chain's last answer), and the KVT panel's
refresh button; then the bytes the 10,000-record KVT history takes on the
wire, with and without compression.

    bench/network.py [--delays 0,50] [--runs 3] [--no-history] [--timeline] [--no-pause]
    (BUILD_DIR may be set)
"""

import argparse
import http.client
import os
import ssl
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

import flows  # noqa: E402
from world import World, wait_for  # noqa: E402

PORTS = ("main", "Bitcoin", "Pocketcoin", "site")


def quiet(world, seconds=1.5):
    """Waits until the relay has delivered nothing for `seconds`."""
    def settled():
        first, last = world.relay("activity").split()
        return last != "None" and time.monotonic() - float(last) > seconds
    wait_for(settled, "the start-of-session requests to end", 60, interval=0.2)


def mouse_click(world, node):
    """A click of the mouse already resting on `node`: the clock starts at the
    press, not while the control is found (a screen reader's press action
    clicks after Qt's 100 ms pressed look)."""
    x, y, width, height = world.ui.resting_extents(node)
    world.ui.pointer("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
    return lambda: world.ui.pointer("click", "1")


def sign_in_burst(world, delay):
    ui = world.ui
    ui.press(ui.button("Continue", timeout=120))
    ui.set_text(ui.field("Enter your e-mail"), flows.DEMO_EMAIL)
    ui.set_text(ui.field("Password"), flows.DEMO_PASSWORD)
    world.relay(f"delay {delay}")
    # The fields are filled without keys, so no warm-up runs: the sign-in starts cold.
    time.sleep(4)
    world.relay("reset")
    click = mouse_click(world, ui.button("Sign in"))
    pressed = time.monotonic()
    click()
    ui.list_item(flows.kvt_wallet_list(world), "Main", timeout=60)
    quiet(world)
    _, last = world.relay("activity").split()
    counts = [int(c) for c in world.relay("count").split()]
    return float(last) - pressed, counts


TIMELINE = False
MENU_PAUSE = 1.0  # seconds between the side menu opening and the press on its entry


def burst(world, press):
    """From `press` to the last byte of the answers it started, and the new connections."""
    quiet(world)
    world.relay("reset")
    pressed = time.monotonic()
    press()
    quiet(world)
    _, last = world.relay("activity").split()
    counts = [int(c) for c in world.relay("count").split()]
    if TIMELINE:
        for entry in world.relay("timeline").split():
            operation, times = entry.rsplit(":", 1)
            came, left = times.split("-")
            left = "lost" if left == "lost" else f"{float(left) - pressed:.3f}"
            print(f"    {operation:40} {float(came) - pressed:.3f} .. {left}", flush=True)
    return float(last) - pressed, counts


def panel_bursts(world, signed_in_at):
    ui = world.ui
    time.sleep(max(0.0, signed_in_at + 8 - time.monotonic()))
    # Opening the menu warms the ports of the panels it lists; a person takes
    # a moment to find the entry (pressing it at once: see --no-pause).
    menu = flows.open_menu(world)
    time.sleep(MENU_PAUSE)
    bitcoin = burst(world, mouse_click(world, ui.button("Bitcoin", menu)))
    ui.list_item(flows.wallet_list(world, "BITCOIN wallets"), "Bitcoin main", timeout=60)
    flows.open_panel(world, "Kestrova")
    refresh = burst(world, mouse_click(world, ui.button("Refresh")))
    return bitcoin, refresh


def history_bytes(world):
    """The 10,000-record history read through the relay, plain and gzipped."""
    world.service_command("credit", "--coin", "kvt", "--email", flows.DEMO_EMAIL, "--wallet", "Main",
                          "--amount", "0.01", "--times", "10000")
    context = ssl.create_default_context(cafile=world.ca_file)
    results = {}
    for label, headers in (("plain", {}), ("gzip", {"Accept-Encoding": "gzip"})):
        world.relay("reset")
        connection = http.client.HTTPSConnection("localhost", world.main_port, context=context, timeout=60)
        connection.request("GET", "/?type=signin&email=demo$kestrova.bank&passw=KestrovaDemo1&language=en&")
        token = connection.getresponse().read().decode().split('"token":"')[1].split('"')[0]
        credentials = f"email=demo$kestrova.bank&passw=KestrovaDemo1&token={token}&language=en"
        connection.request("GET", f"/?type=get_kestrova_wallets&{credentials}&")
        wallets = connection.getresponse().read().decode()
        main = wallets.split('"wallet_display_name":"Main"')[0].rsplit('"wallet_real_name":"', 1)[-1].split('"')[0]
        if '"wallet_real_name":"' not in wallets.split('"wallet_display_name":"Main"')[0]:
            main = wallets.split('"wallet_display_name":"Main"')[1].split('"wallet_real_name":"')[1].split('"')[0]
        world.relay("reset")
        connection.request("GET", "/?type=listtransactions_kestrova&email=demo$kestrova.bank&passw=KestrovaDemo1"
                           f"&language=en&token={token}&wallet_real_name={main}&comment=&utime_from=0"
                           "&utime_to=4102444800&language=en&", headers=headers)
        body = connection.getresponse().read()
        connection.close()
        results[label] = (int(world.relay("bytes").split()[0]), len(body))
    return results


def measure(delay, run, with_history):
    """One world per process: the accessibility library keeps its first bus."""
    build = os.environ.get("BUILD_DIR", os.path.join(HERE, "..", "build"))
    wallet = os.path.join(build, "src", "kestrova-wallet")
    service = os.path.join(build, "service", "kestrova-service")
    artefacts = os.path.join(build, "bench-network")
    with World("network", wallet, service, artefacts, relay=True) as world:
        seconds, counts = sign_in_burst(world, delay)
        signed_in_at = time.monotonic()
        per_port = ", ".join(f"{name} {count}" for name, count in zip(PORTS, counts))
        print(f"round trip {2 * delay} ms, run {run}: sign-in to the last answer {seconds:.3f} s; "
              f"connections: {per_port}", flush=True)
        for what, (took, opened) in zip(("Bitcoin panel 8 s after", "KVT refresh button"),
                                         panel_bursts(world, signed_in_at)):
            per_port = ", ".join(f"{name} {count}" for name, count in zip(PORTS, opened))
            print(f"round trip {2 * delay} ms, run {run}: {what}: {took:.3f} s to the last answer; "
                  f"new connections: {per_port}", flush=True)
        if with_history:
            for label, (wire, plain) in history_bytes(world).items():
                print(f"10,000-record history, {label}: {wire} bytes on the wire, {plain} bytes of reply",
                      flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--delays", default="0,50")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--no-history", action="store_true", help="leave out the history's bytes")
    parser.add_argument("--timeline", action="store_true",
                        help="print each burst's requests: connection, when each reached the bank and left it")
    parser.add_argument("--no-pause", action="store_true",
                        help="press the menu's Bitcoin entry the moment the menu is open")
    parser.add_argument("--one", nargs=3, type=int, help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.one:
        global TIMELINE, MENU_PAUSE
        TIMELINE = args.timeline
        MENU_PAUSE = 0.0 if args.no_pause else MENU_PAUSE
        measure(*args.one)
        return
    for delay in [int(d) for d in args.delays.split(",")]:
        for run in range(1, args.runs + 1):
            with_history = int(delay == 0 and run == 1 and not args.no_history)
            subprocess.run([sys.executable, os.path.abspath(__file__), "--one", str(delay), str(run),
                            str(with_history)] + (["--timeline"] if args.timeline else [])
                           + (["--no-pause"] if args.no_pause else []), check=True)


if __name__ == "__main__":
    main()
