#!/usr/bin/python3
"""What the window shows follows what the bank holds after a wallet action:
a renamed Bitcoin wallet shows its new name on the card and in its list, an
encrypted one asks for its passphrase in Send BTC and the send goes through;
and a panel opened from outside while the browser shows (a handed-over link)
brings the toolbar back with it."""

import os
import subprocess

import flows
from ui import BUTTONS
from world import run, wait_for

NEW_NAME = "Holiday"
PASSPHRASE = "Holiday2027"


def scenario(world):
    ui = world.ui
    flows.sign_in(world)
    shop = flows.address(world, "Shop")

    # Instruction over the KVT panel takes the toolbar away ...
    menu = flows.open_menu(world)
    ui.press(ui.button("Instruction", menu))
    ui.gone("Exit", BUTTONS)
    ui.assert_hidden("Menu", BUTTONS)
    world.step("instruction")
    # ... and a link from outside opens the KVT panel with its toolbar.
    with open(os.path.join(world.artefacts, "second-start.log"), "wb") as log:
        second = subprocess.run([world.wallet_bin, f"kestrova:{shop}"], env=world.wallet_env,
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log, timeout=30)
    flows.check(second.returncode == 0, f"the second start ended with {second.returncode}")
    panel = ui.sub_panel("Send KVT", timeout=30)
    ui.button("Menu", timeout=30)
    world.step("toolbar-back")
    ui.press(ui.button("Back", panel))
    ui.gone("Kestrova address", flows.FIELDS)

    flows.open_panel(world, "Bitcoin")
    wallets = flows.wallet_list(world, "BITCOIN wallets")
    box = ui.label("BITCOIN wallets").parent
    flows.choose_wallet(world, wallets, "Cold storage")
    main_addresses = []
    cold = flows.address(world, "bc1", flows.BTC_ADDRESS)
    flows.choose_wallet(world, wallets, "Bitcoin main")
    main_addresses = [address for _, address in flows.addresses(world, flows.BTC_ADDRESS)]
    wait_for(lambda: cold not in [address for _, address in flows.addresses(world, flows.BTC_ADDRESS)],
             "the addresses of Bitcoin main", 30)
    del main_addresses

    ui.press(ui.button("Edit", box))
    panel = ui.sub_panel("Edit wallet name")
    ui.set_text(ui.field("Enter new wallet name here", panel), NEW_NAME)
    ui.press(ui.button("Edit wallet name", panel))
    flows.banner(world, f"The wallet is now called {NEW_NAME}.")
    ui.list_item(wallets, NEW_NAME, timeout=30)
    ui.label(NEW_NAME, timeout=30)
    world.step("renamed")

    ui.press(ui.button("Encrypt wallet", box))
    panel = ui.sub_panel("Encrypt wallet")
    ui.set_text(ui.field("Enter passphrase here", panel), PASSPHRASE)
    ui.press(ui.button("Encrypt wallet", panel))
    # The lock button now offers the other sub-panel: the list was read again.
    ui.button("Change wallet passphrase", box, timeout=30)
    world.step("encrypted")

    ui.press(ui.button("Send"))
    panel = ui.sub_panel("Send BTC")
    flows.confirm_payment(world, panel, NEW_NAME,
                          [("Bitcoin address", cold), ("Amount", "0.001"), ("Passphrase", PASSPHRASE)],
                          "send-with-passphrase")
    flows.banner(world, "Successfully!")
    world.step("sent")


if __name__ == "__main__":
    run(scenario)
