#!/usr/bin/python3
"""Sends KVT from the demo wallet "Main" to the wallet "Savings": the
payment shows up in both histories, and the refresh after the send finds the
new transaction and announces it through the desktop's notification
service."""

import flows
from ui import BUTTONS, CHECK_BOXES, FIELDS, LISTS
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
    flows.choose_wallet(world, ui.find("Wallet list", LISTS, panel), "Main")
    ui.set_text(ui.field("Kestrova address", panel), savings_address)
    ui.set_text(ui.field("Amount", panel), "5")
    ui.set_text(ui.field("Enter comment to this transaction.", panel), COMMENT)
    confirmation = ui.find(flows.AGREE_EXECUTION, CHECK_BOXES, panel)
    world.step("send-filled")
    ui.press(confirmation)
    wait_for(lambda: ui.checked(confirmation), "the confirmation to be ticked", 10)
    ui.press(ui.button("Confirm", panel))
    flows.banner(world, "Successfully!")
    ui.gone(COMMENT, FIELDS)
    world.step("sent")
    ui.assert_hidden("Confirm", BUTTONS)

    # The refresh after the send reads the history of "Main" again.
    outgoing = ui.list_item(flows.history(world), COMMENT, timeout=60)
    flows.check("-5" in outgoing.name, f"the outgoing row shows the debit: {outgoing.name}")
    notice = wait_for(lambda: world.notifications(), "the new-transaction notification", 60)[-1]
    flows.check(notice["summary"] == "New incoming transaction", f"notification name: {notice}")
    flows.check(notice["app_name"] == "Kestrova Bank Wallet", f"notification sender: {notice}")
    short = savings_address[:7] + "..." + savings_address[46:50]
    flows.check(notice["body"].startswith(f"You have a new transaction: {short}, -5"),
                f"notification body: {notice}")
    flows.check("KVT, " in notice["body"], f"notification amount: {notice}")
    world.step("main-history")

    flows.choose_wallet(world, wallets, "Savings")
    incoming = ui.list_item(flows.history(world), COMMENT, timeout=60)
    flows.check("-5" not in incoming.name and "5" in incoming.name,
                f"the incoming row shows the credit: {incoming.name}")
    world.step("savings-history")
    flows.check(len(world.notifications()) == 1, "a wallet's first read announces nothing")


if __name__ == "__main__":
    run(scenario)
