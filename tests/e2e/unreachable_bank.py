#!/usr/bin/python3
"""The bank behind a relay that stops answering: a sign-in while the bank
cannot be reached says so and takes the wait overlay away; the bank lost in
the middle of the KVT panel's chain says so and the spinner stops; once the
bank is back, the refresh button reads the wallets again."""

import time

import flows
from gi.repository import Atspi
from ui import BUTTONS
from world import run, wait_for

UNREACHABLE = "Kestrova Bank cannot be reached"
# The wait overlay is a plain view with a name.
OVERLAYS = (Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.UNKNOWN)


def main_row(world):
    return world.ui.list_item(flows.kvt_wallet_list(world), "Main").name


def scenario(world):
    ui = world.ui
    ui.press(ui.button("Continue", timeout=120))
    ui.set_text(ui.field("Enter your e-mail"), flows.DEMO_EMAIL)
    ui.set_text(ui.field("Password"), flows.DEMO_PASSWORD)
    world.relay("refuse on")
    ui.press(ui.button("Sign in"))
    flows.banner(world, UNREACHABLE, 30)
    ui.assert_hidden("Please wait", OVERLAYS)
    world.step("unreachable-at-sign-in")
    ui.button("Sign in")

    world.relay("refuse off")
    ui.press(ui.button("Sign in"))
    before = wait_for(lambda: main_row(world), "the KVT wallets after the bank came back", 60)
    world.step("signed-in-after-the-bank-came-back")

    # Every request now takes over a second: the chain is cut while it runs.
    world.relay("delay 600")
    ui.press(ui.button("Refresh"))
    time.sleep(1.5)
    world.relay("refuse on")
    world.relay("cut")
    flows.banner(world, UNREACHABLE, 60)
    ui.button("Refresh", timeout=60)
    world.step("bank-lost-in-the-chain")

    world.relay("refuse off")
    world.relay("delay 0")
    world.service_command("credit", "--coin", "kvt", "--email", flows.DEMO_EMAIL, "--wallet", "Main",
                          "--amount", "25")
    ui.press(ui.button("Refresh"))
    after = wait_for(lambda: (lambda row: row if row != before else None)(main_row(world)),
                     "the refreshed wallet list to show the credit", 60)
    ui.button("Refresh", timeout=30)
    world.step("refreshed-after-the-bank-came-back")


if __name__ == "__main__":
    run(scenario, relay=True)
