#!/usr/bin/python3
"""An exchange of KVT into Bitcoin whose payout the bank carries out but
whose answer is lost on the way (the relay drops it): the window takes the
wait overlay away, says what moved and which answer did not arrive, and
offers to try again; trying again with the same request id gets the bank's
first answer, so the bitcoins arrive once and the ledgers add up."""

import flows
from gi.repository import Atspi
from ui import BUTTONS, FIELDS, LABELS
from world import run, wait_for

COMMENT = "Lost on the way"
# The 20 KVT with their fees (the prices drift), and the bitcoins to arrive.
TOLD = "KVT, fees included, left your wallet for the exchange, but its answer on the payout of"
OVERLAYS = (Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.UNKNOWN)


def payouts(world, address):
    """The credits to `address` in the shown Bitcoin history."""
    rows = [name.split(", ") for name in world.ui.list_items(flows.history(world))]
    return [row for row in rows if row[2] == address and not row[3].startswith("-")]


def scenario(world):
    ui = world.ui
    flows.sign_in(world)
    flows.open_panel(world, "Bitcoin")
    flows.choose_wallet(world, flows.wallet_list(world, "BITCOIN wallets"), "Bitcoin main")
    address = flows.address(world, "Savings", flows.BTC_ADDRESS)
    before = len(payouts(world, address))

    flows.open_panel(world, "Kestrova")
    flows.address(world, "Shop")
    ui.press(ui.button("Exchange KVT to BTC"))
    panel = ui.sub_panel("Exchange KVT to BTC")
    world.relay("lose send_raw_transaction_bitcoin")
    flows.confirm_payment(world, panel, "Main", [("Bitcoin address", address), ("Amount", "20"),
                                                 ("Enter comment to this transaction.", COMMENT)],
                          "exchange-filled", ready=lambda: ui.text(ui.field("Fee BTC", panel)).strip())

    dialog = ui.dialog(timeout=90)
    told = ui.label(TOLD, dialog, contains=True)
    flows.check("Check your Bitcoin wallet's history" in told.name, f"the dialog says what to check: {told.name}")
    left = float(told.name.split(" KVT")[0])
    flows.check(left > 20.5, f"the dialog names what left the wallet, fees included: {told.name}")
    ui.assert_hidden("Please wait", OVERLAYS)
    # Money moved: the filled panel is gone, so nothing invites a second confirm.
    ui.gone(COMMENT, FIELDS)
    world.step("payout-answer-lost")
    flows.check("send_raw_transaction_bitcoin" in world.relay("requests"), "the payout reached the bank")

    ui.press(ui.button("Try again", dialog))
    flows.banner(world, "Successfully!")
    world.step("tried-again")

    flows.open_panel(world, "Bitcoin")
    flows.choose_wallet(world, flows.wallet_list(world, "BITCOIN wallets"), "Bitcoin main")
    wait_for(lambda: len(payouts(world, address)) > before, "the payout in the history of Bitcoin main", 60)
    world.step("payout-arrived")
    flows.check(len(payouts(world, address)) == before + 1, "the bitcoins arrived once")
    audit = world.service_command("audit")
    flows.check("balanced" in audit.lower() or audit.strip() == "", f"the ledgers add up: {audit}")
    ui.assert_hidden(TOLD, LABELS)


if __name__ == "__main__":
    run(scenario, relay=True)
