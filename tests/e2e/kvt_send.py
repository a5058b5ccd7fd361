#!/usr/bin/python3
"""Sends KVT from the demo wallet "Main" to the wallet "Savings": the
payment shows up in both histories, and neither the user's own send nor a
wallet's first read is announced. A payment that then reaches the shown
wallet from outside is found by the toolbar's refresh and announced through
the desktop's notification service."""

import re

import flows
from ui import BUTTONS, CHECK_BOXES, FIELDS
from world import run, wait_for

COMMENT = "Rent share"


def scenario(world):
    ui = world.ui
    flows.sign_in(world)
    wallets = flows.kvt_wallet_list(world)

    flows.choose_wallet(world, wallets, "Savings")
    savings_address = flows.address(world, "Rainy day")
    world.step("savings-chosen")
    flows.choose_wallet(world, wallets, "Main")
    flows.address(world, "Shop")

    ui.press(ui.button("Send KVT"))
    panel = ui.sub_panel("Send KVT")
    flows.confirm_payment(world, panel, "Main", [("Kestrova address", savings_address), ("Amount", "5"),
                                                 ("Enter comment to this transaction.", COMMENT)], "send-filled")
    flows.banner(world, "Payment sent successfully")
    ui.gone(COMMENT, FIELDS)
    world.step("sent")
    ui.assert_hidden("Confirm", BUTTONS)

    # Opened again, the panel holds no second payment one press away.
    ui.press(ui.button("Send KVT"))
    panel = ui.sub_panel("Send KVT")
    flows.check(ui.text(ui.field("Amount", panel)) == "", "the amount of the payment made is gone")
    ui.assert_hidden(flows.AGREE_EXECUTION, CHECK_BOXES)
    ui.assert_hidden("Confirm", BUTTONS)
    world.step("send-opened-again")
    ui.press(ui.button("Back", panel))
    ui.gone("Enter comment to this transaction.", FIELDS)

    # The refresh after the send reads the history of "Main" again.
    outgoing = ui.list_item(flows.history(world), COMMENT, timeout=60)
    flows.check("-5" in outgoing.name, f"the outgoing row shows the debit: {outgoing.name}")
    world.step("main-history")

    flows.choose_wallet(world, wallets, "Savings")
    # The list keeps the rows of "Main" until the read of "Savings" ends.
    wait_for(lambda: any(COMMENT in name and ", 5, " in name for name in ui.list_items(flows.history(world))),
             "the credit of the send in the history of Savings", 60)
    world.step("savings-history")
    flows.check(world.notifications() == [],
                f"an own send and a wallet's first read announce nothing: {world.notifications()}")

    world.service_command("credit", "--coin", "kvt", "--email", flows.DEMO_EMAIL, "--wallet", "Savings",
                          "--amount", "7")
    ui.press(ui.button("Refresh"))
    notice = wait_for(lambda: world.notifications(), "the new-transaction notification", 60)[-1]
    flows.check(notice["summary"] == "New incoming transaction", f"notification name: {notice}")
    flows.check(notice["app_name"] == "Kestrova Bank Wallet", f"notification sender: {notice}")
    flows.check(re.match(r"You have a new transaction: kvx\w{4}\.\.\.\w{4}, 7(\.0+)?KVT, ", notice["body"]),
                f"notification body: {notice}")
    wait_for(lambda: any(", 7," in name for name in ui.list_items(flows.history(world))),
             "the credit in the history of Savings", 30)
    world.step("credit-announced")
    flows.check(len(world.notifications()) == 1, f"one notice for one payment: {world.notifications()}")


if __name__ == "__main__":
    run(scenario)
