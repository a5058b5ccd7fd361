#!/usr/bin/python3
"""A Bitcoin send from "Bitcoin main" to the demo's "Cold storage" wallet,
then an exchange of KVT from "Main" into Bitcoin paid to "Bitcoin main"."""

import flows
from ui import BUTTONS, CHECK_BOXES, FIELDS, LISTS
from world import run, wait_for

EXCHANGE_COMMENT = "Into bitcoin"


def scenario(world):
    ui = world.ui
    flows.sign_in(world)

    flows.open_panel(world, "Bitcoin")
    wallets = flows.wallet_list(world, "BITCOIN wallets")
    flows.choose_wallet(world, wallets, "Cold storage")
    cold_address = flows.address(world, "bc1", flows.BTC_ADDRESS)
    flows.choose_wallet(world, wallets, "Bitcoin main")
    main_address = flows.address(world, "Savings", flows.BTC_ADDRESS)
    history = flows.history(world)
    before = len(ui.list_items(history))
    world.step("bitcoin-panel")

    ui.press(ui.button("Send"))
    panel = ui.sub_panel("Send BTC")
    flows.choose_wallet(world, ui.find("Wallet list", LISTS, panel), "Bitcoin main")
    ui.set_text(ui.field("Bitcoin address", panel), cold_address)
    ui.set_text(ui.field("Amount", panel), "0.001")
    confirmation = ui.find(flows.AGREE_EXECUTION, CHECK_BOXES, panel)
    world.step("bitcoin-send-filled")
    ui.press(confirmation)
    ui.press(ui.button("Confirm", panel))
    flows.banner(world, "Successfully!")
    ui.gone("Bitcoin address", FIELDS)
    wait_for(lambda: len(ui.list_items(flows.history(world))) > before,
             "the send in the Bitcoin history", 60)
    sent = ui.list_item(flows.history(world), "0.001")
    flows.check("-" in sent.name, f"the Bitcoin send is a debit: {sent.name}")
    world.step("bitcoin-sent")
    ui.assert_hidden("Confirm", BUTTONS)

    flows.open_panel(world, "Kestrova")
    flows.address(world, "Shop")
    ui.press(ui.button("Exchange KVT to BTC"))
    panel = ui.sub_panel("Exchange KVT to BTC")
    flows.choose_wallet(world, ui.find("Wallet list", LISTS, panel), "Main")
    ui.set_text(ui.field("Bitcoin address", panel), main_address)
    ui.set_text(ui.field("Amount", panel), "50")
    ui.set_text(ui.field("Enter comment to this transaction.", panel), EXCHANGE_COMMENT)
    confirmation = ui.find(flows.AGREE_EXECUTION, CHECK_BOXES, panel)
    wait_for(lambda: ui.text(ui.field("Fee BTC", panel)).strip(), "the exchange's Bitcoin fee", 30)
    world.step("exchange-filled")
    ui.press(confirmation)
    ui.press(ui.button("Confirm", panel))
    flows.banner(world, "Successfully!")
    ui.gone(EXCHANGE_COMMENT, FIELDS)
    paid = ui.list_item(flows.history(world), "Exchange KVT for BTC. " + EXCHANGE_COMMENT, timeout=60)
    flows.check("-" in paid.name, f"the exchange takes KVT from Main: {paid.name}")
    world.step("exchange-paid")

    flows.open_panel(world, "Bitcoin")
    wallets = flows.wallet_list(world, "BITCOIN wallets")
    flows.choose_wallet(world, wallets, "Bitcoin main")
    received = wait_for(lambda: [name for name in ui.list_items(flows.history(world))
                                 if main_address[:7] in name and "-" not in name.split(",")[0]],
                        "the exchanged bitcoins in the history of Bitcoin main", 60)
    world.step("exchange-received")
    flows.check(received, "the exchange pays Bitcoin main")


if __name__ == "__main__":
    run(scenario)
