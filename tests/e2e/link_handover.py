#!/usr/bin/python3
"""A payment link from outside: with the client signed in, a second start
with a bitcoin: link hands the link over and ends within seconds; the first
client shows the Bitcoin send panel with the address, amount and comment
filled, and stays the only window."""

import os
import subprocess
import time

import flows
from world import run, wait_for

ADDRESS = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2"
LINK = f"bitcoin:{ADDRESS}?amount=0.0005&label=Desk"


def scenario(world):
    ui = world.ui
    flows.sign_in(world)

    started = time.monotonic()
    with open(os.path.join(world.artefacts, "second-start.log"), "wb") as log:
        second = subprocess.run([world.wallet_bin, LINK], env=world.wallet_env, stdin=subprocess.DEVNULL,
                                stdout=log, stderr=log, timeout=30)
    took = time.monotonic() - started
    flows.check(second.returncode == 0, f"the second start ended with {second.returncode}")
    flows.check(took < 5, f"the second start took {took:.1f} s to hand its link over")
    print(f"second start ended after {took:.2f} s", flush=True)

    panel = ui.sub_panel("Send BTC", timeout=30)
    wait_for(lambda: ui.text(ui.field("Bitcoin address", panel)) == ADDRESS, "the link's address", 30)
    flows.check(ui.text(ui.field("Amount", panel)) == "0.0005", "the link's amount")
    flows.check(ui.text(ui.field("Comment", panel)) == "Desk", "the link's label as the comment")
    world.step("link-handed-over")
    windows = [window for window in ui.windows() if window.showing]
    flows.check(len(windows) == 1, f"one window: {[window.describe() for window in windows]}")
    flows.check(world.wallet_alive(), "the first client still runs")


if __name__ == "__main__":
    run(scenario)
