#!/usr/bin/python3
"""A payment link on the client's own command line waits for the sign-in and
is applied after it: the KVT send panel opens with the link's address, amount
and description."""

import flows
from ui import LABELS
from world import run, wait_for

ADDRESS = "kvx23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnop"
LINK = f"https://pay.kestrova.bank/kvtpayment?address={ADDRESS}&amount=12.5&description=Invoice-42&"


def scenario(world):
    ui = world.ui
    ui.button("Continue", timeout=120)
    world.step("welcome-with-a-link-waiting")
    flows.check(ui.query("Send KVT", LABELS) is None, "no send panel before the sign-in")
    flows.sign_in(world)

    panel = ui.sub_panel("Send KVT", timeout=30)
    wait_for(lambda: ui.text(ui.field("Kestrova address", panel)) == ADDRESS, "the link's address", 30)
    flows.check(ui.text(ui.field("Amount", panel)) == "12.5", "the link's amount")
    flows.check(ui.text(ui.field("Enter comment to this transaction.", panel)) == "Invoice-42",
                "the link's description")
    world.step("link-applied-after-sign-in")


if __name__ == "__main__":
    run(scenario, wallet_args=[LINK])
