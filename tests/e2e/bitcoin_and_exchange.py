#!/usr/bin/python3
"""A Bitcoin send from "Bitcoin main" to the demo's "Cold storage" wallet,
then an exchange of KVT from "Main" into Bitcoin paid to "Bitcoin main"."""

import flows
from ui import BUTTONS, FIELDS
from world import run, wait_for

EXCHANGE_COMMENT = "Into bitcoin"


def history_rows(world):
    """The rows of the shown history as their fields: position, time,
    address, amount, dollars, label."""
    return [name.split(", ") for name in world.ui.list_items(flows.history(world))]


def row_key(row):
    """What tells a Bitcoin history row from another: its dollar value
    follows the price, its position the rows above it."""
    return tuple(row[1:4])


def scenario(world):
    ui = world.ui
    flows.sign_in(world)

    flows.open_panel(world, "Bitcoin")
    wallets = flows.wallet_list(world, "BITCOIN wallets")
    main_address = flows.address(world, "Savings", flows.BTC_ADDRESS)
    main_addresses = [address for _, address in flows.addresses(world, flows.BTC_ADDRESS)]
    flows.choose_wallet(world, wallets, "Cold storage")
    # The list keeps the rows of "Bitcoin main" until the read of "Cold storage" ends.
    cold_address = flows.address(world, "bc1", flows.BTC_ADDRESS, exclude=main_addresses)
    flows.choose_wallet(world, wallets, "Bitcoin main")
    flows.address(world, "Savings", flows.BTC_ADDRESS)
    world.step("bitcoin-panel")

    ui.press(ui.button("Send"))
    panel = ui.sub_panel("Send BTC")
    flows.confirm_payment(world, panel, "Bitcoin main", [("Bitcoin address", cold_address), ("Amount", "0.001")],
                          "bitcoin-send-filled")
    flows.banner(world, "Successfully!")
    ui.gone("Bitcoin address", FIELDS)
    wait_for(lambda: any(row[2] == cold_address and row[3] == "-0.001" for row in history_rows(world)),
             "the send as a debit in the history of Bitcoin main", 60)
    before = {row_key(row) for row in history_rows(world)}
    world.step("bitcoin-sent")
    ui.assert_hidden("Confirm", BUTTONS)

    flows.open_panel(world, "Kestrova")
    flows.address(world, "Shop")
    ui.press(ui.button("Exchange KVT to BTC"))
    panel = ui.sub_panel("Exchange KVT to BTC")
    flows.confirm_payment(world, panel, "Main", [("Bitcoin address", main_address), ("Amount", "50"),
                                                 ("Enter comment to this transaction.", EXCHANGE_COMMENT)],
                          "exchange-filled", ready=lambda: ui.text(ui.field("Fee BTC", panel)).strip())
    flows.banner(world, "Successfully!")
    ui.gone(EXCHANGE_COMMENT, FIELDS)
    paid = ui.list_item(flows.history(world), "Exchange KVT for BTC. " + EXCHANGE_COMMENT, timeout=60)
    flows.check("-" in paid.name, f"the exchange takes KVT from Main: {paid.name}")
    world.step("exchange-paid")

    flows.open_panel(world, "Bitcoin")
    wallets = flows.wallet_list(world, "BITCOIN wallets")
    flows.choose_wallet(world, wallets, "Bitcoin main")
    received = wait_for(lambda: [row for row in history_rows(world) if row_key(row) not in before
                                 and row[2] == main_address and not row[3].startswith("-")],
                        "the exchanged bitcoins in the history of Bitcoin main", 60)
    world.step("exchange-received")
    flows.check(len(received) == 1, f"one payout of the exchange: {received}")

if __name__ == "__main__":
    run(scenario)
