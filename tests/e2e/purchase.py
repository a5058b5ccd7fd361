#!/usr/bin/python3
"""Buys KVT against an invoice: the invoice is shown, the wallet polls the
bank until the invoice is paid (the bank's own `pay-invoice` command), the
bought KVT are delivered to "Main" and show up in its history, and the next
read of that history announces the new transaction."""

import flows
from ui import BUTTONS, FIELDS, LISTS
from world import run, wait_for

COMMENT = "Top-up by card"


def scenario(world):
    ui = world.ui
    flows.sign_in(world)
    main_address = flows.address(world, "Shop")
    flows.history(world)

    flows.open_panel(world, "Fund in | Withdrawal", "Fiat money")
    ui.press(ui.button("Buy KESTROVA"))
    panel = ui.sub_panel("Buy KESTROVA")
    flows.confirm_payment(world, panel, None, [("Kestrova address", main_address), ("Amount", "10"),
                                               ("Enter comment to this transaction.", COMMENT)],
                          "purchase-filled", flows.AGREE_EXECUTION_SHORT)
    invoice = flows.banner(world, "Invoice No. ")
    flows.check("for 10 KVT" in invoice or "10.00 KVT" in invoice or "10 KVT" in invoice,
                f"the invoice names the KVT bought: {invoice}")
    ui.gone(COMMENT, FIELDS)
    world.step("invoice-shown")
    ui.assert_hidden("Confirm", BUTTONS)

    # Nothing is delivered before the bank sees the payment.
    world.service_command("pay-invoice", "--email", flows.DEMO_EMAIL)
    flows.banner(world, "KVT Payment was successful!", timeout=60)
    world.step("payment-seen")
    ui.label("Fiat money")
    fiat = ui.find("Banking transaction history", LISTS)
    ui.list_item(fiat, "Purchase of 10.00 KVT", timeout=60)
    world.step("delivered")

    flows.open_panel(world, "Kestrova")
    delivered = ui.list_item(flows.history(world), COMMENT, timeout=60)
    flows.check("10" in delivered.name and "-10" not in delivered.name,
                f"the purchase arrives in Main: {delivered.name}")
    notice = wait_for(lambda: world.notifications(), "the new-transaction notification", 60)[-1]
    flows.check(notice["summary"] == "New incoming transaction", f"notification name: {notice}")
    flows.check(", 10KVT, " in notice["body"] or ", 10.00KVT, " in notice["body"],
                f"notification amount: {notice}")
    world.step("kvt-history")


if __name__ == "__main__":
    run(scenario, invoice_delay=-1)
