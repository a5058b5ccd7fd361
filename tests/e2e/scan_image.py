#!/usr/bin/python3
"""Reads codes from image files through the scan panel's "Open image file":
a KVT payment link fills the KVT send panel, and a European bank-transfer
code fills the withdrawal panel."""

import os
import subprocess

import flows
from ui import BUTTONS, FIELDS
from world import run, wait_for

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def scan_file(world, panel, path):
    """From a payment panel: the scan panel, then the file dialog."""
    ui = world.ui
    ui.press(ui.button("Scan QR code", panel))
    scan = ui.sub_panel("Scan QR code")
    world.step("scan-panel")
    ui.press(ui.button("Open image file", scan))
    dialog = ui.dialog()
    name = ui.field("File name:", dialog)
    ui.set_text(name, path)
    world.step("file-dialog")
    ui.press(ui.button("Open", dialog))
    ui.gone("Open image file", BUTTONS)
    ui.assert_hidden("Open image file", BUTTONS)


def scenario(world):
    ui = world.ui
    flows.sign_in(world)
    flows.choose_wallet(world, flows.kvt_wallet_list(world), "Savings")
    savings = flows.address(world, "Rainy day")

    link = f"https://pay.kestrova.bank/kvtpayment?address={savings}&amount=12.5&description=Invoice-42&"
    image = os.path.join(world.artefacts, "kvt-payment-link.png")
    subprocess.run(["qrencode", "-s", "6", "-m", "4", "-o", image, link], check=True, timeout=60)

    ui.press(ui.button("Send KVT"))
    panel = ui.sub_panel("Send KVT")
    scan_file(world, panel, image)
    panel = ui.sub_panel("Send KVT")
    wait_for(lambda: ui.text(ui.field("Kestrova address", panel)) == savings, "the scanned address", 30)
    flows.check(ui.text(ui.field("Amount", panel)) == "12.5", "the scanned amount")
    flows.check(ui.text(ui.field("Enter comment to this transaction.", panel)) == "Invoice-42",
                "the scanned description")
    world.step("kvt-link-read")
    ui.press(ui.button("Back", panel))
    ui.gone("Kestrova address", FIELDS)

    flows.open_panel(world, "Fund in | Withdrawal", "Fiat money")
    ui.press(ui.button("Withdrawal KVT to IBAN"))
    panel = ui.sub_panel("Withdrawal KVT to IBAN")
    scan_file(world, panel, os.path.abspath(os.path.join(DATA, "epc-qr-version-001.png")))
    wait_for(lambda: ui.text(ui.field("IBAN", panel)) == "DE33100205000001194700", "the scanned IBAN", 30)
    flows.check(ui.text(ui.field("IBAN Owner Name", panel)) == "Wikimedia Foerdergesellschaft",
                "the scanned account holder")
    world.step("bank-transfer-read")


if __name__ == "__main__":
    run(scenario)
