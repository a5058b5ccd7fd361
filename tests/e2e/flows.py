"""Steps several end-to-end tests share, each done as a user does it."""

import re

from ui import BUTTONS, CHECK_BOXES, FIELDS, LISTS
from gi.repository import Atspi
from world import Failure, wait_for

AGREE_EXECUTION = "I have checked the calculation of the transaction and agree with its execution."
AGREE_EXECUTION_SHORT = "I have checked the calculation of the transaction and agree with its execution"
KVT_ADDRESS = re.compile(r"kvx[1-9A-HJ-NP-Za-km-z]{47}")
BTC_ADDRESS = re.compile(r"\b(bc1[02-9ac-hj-np-z]{11,71}|[13][1-9A-HJ-NP-Za-km-z]{25,34})\b")

DEMO_EMAIL = "demo@kestrova.bank"
DEMO_PASSWORD = "KestrovaDemo1"
SAVINGS_PASSPHRASE = "Savings2026"


def sign_in(world, email=DEMO_EMAIL, password=DEMO_PASSWORD):
    """From the welcome panel to the KVT panel with its wallets read."""
    ui = world.ui
    ui.press(ui.button("Continue", timeout=120))
    ui.field("Enter your e-mail")
    world.step("log-in")
    ui.assert_hidden("Continue", BUTTONS)
    ui.set_text(ui.field("Enter your e-mail"), email)
    ui.set_text(ui.field("Password"), password)
    ui.press(ui.button("Sign in"))
    wallets = kvt_wallet_list(world)
    ui.list_item(wallets, "Main", timeout=60)
    world.step("signed-in")
    ui.assert_hidden("Sign in", BUTTONS)
    ui.assert_hidden("Enter your e-mail", FIELDS)


def kvt_wallet_list(world):
    return wallet_list(world, "KESTROVA wallets")


def wallet_list(world, title):
    """The wallet list of the coin panel shown, by the title of its box."""
    ui = world.ui
    return ui.find("Wallet list", LISTS, within=ui.label(title).parent)


def history(world):
    """The transaction list of the coin panel shown."""
    ui = world.ui
    return ui.find("Wallet transactions", LISTS, within=ui.label("Wallet transactions").parent)


def addresses(world, pattern=KVT_ADDRESS):
    """The shown wallet's address rows as (row text, address)."""
    ui = world.ui
    rows = ui.list_items(ui.find("Wallet addresses", LISTS, within=ui.label("Wallet addresses").parent))
    return [(name, match.group(0)) for name in rows for match in [pattern.search(name)] if match]


def address(world, holding, pattern=KVT_ADDRESS, exclude=()):
    """The address in the shown wallet's address row holding `holding`,
    once one shows that is not in `exclude`."""
    def found():
        return next((address for name, address in addresses(world, pattern)
                     if holding in name and address not in exclude), None)
    return wait_for(found, f"an address row holding '{holding}'", 60)


def open_panel(world, entry, title=None):
    """Opens a coin panel from the side menu; waits for its toolbar title."""
    ui = world.ui
    menu = open_menu(world)
    ui.press(ui.button(entry, menu))
    ui.gone("Exit", BUTTONS)
    ui.label(title or entry)


def choose_wallet(world, wallet_list, name):
    """Clicks a wallet's row and waits until the list marks it chosen."""
    ui = world.ui
    item = ui.list_item(wallet_list, name)
    ui.click(item)
    wait_for(lambda: ui.list_item(wallet_list, name).has(Atspi.StateType.SELECTED),
             f"wallet '{name}' to be chosen", 30)


def confirm_payment(world, panel, wallet, fields, step, agreement=AGREE_EXECUTION, ready=None):
    """Fills a payment panel as a user does: the paying wallet (if the panel
    lists wallets), then each (field, text); once `ready` holds, the step's
    screenshot, the agreement ticked and "Confirm" pressed."""
    ui = world.ui
    if wallet is not None:
        choose_wallet(world, ui.find("Wallet list", LISTS, panel), wallet)
    for name, text in fields:
        ui.set_text(ui.field(name, panel), text)
    confirmation = ui.find(agreement, CHECK_BOXES, panel)
    if ready is not None:
        wait_for(ready, f"the panel to be ready before '{step}'", 30)
    world.step(step)
    ui.press(confirmation)
    wait_for(lambda: ui.checked(confirmation), "the agreement to be ticked", 10)
    ui.press(ui.button("Confirm", panel))


def open_menu(world, menu="Menu", exit="Exit"):
    """Opens the side menu; returns the view that holds its entries."""
    ui = world.ui
    ui.press(ui.button(menu))
    return ui.button(exit).parent


def banner(world, holding, timeout=60):
    """The message banner's text, once it holds `holding`."""
    return world.ui.banner(holding, timeout)


def _ppm(path):
    """The width, the offset of the first pixel and the bytes of a binary PPM (P6, 8 bits)."""
    with open(path, "rb") as image:
        data = image.read()
    fields, offset = [], 0
    while len(fields) < 4:  # magic, width, height, maximum; "#" starts a comment
        while data[offset:offset + 1].isspace():
            offset += 1
        if data[offset:offset + 1] == b"#":
            offset = data.index(b"\n", offset)
            continue
        end = offset
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[offset:end])
        offset = end
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise Failure(f"{path} is no 8-bit binary PPM")
    return int(fields[1]), offset + 1, data


def pixel(path, x, y):
    """The colour of one pixel of a binary PPM (P6, 8 bits) as (r, g, b)."""
    width, first, data = _ppm(path)
    start = first + 3 * (y * width + x)
    return tuple(data[start:start + 3])


def shows_colour(path, colour):
    """Whether some pixel of a binary PPM has exactly this (r, g, b) colour."""
    _, first, data = _ppm(path)
    wanted = bytes(colour)
    at = data.find(wanted, first)
    while at >= 0:
        if (at - first) % 3 == 0:
            return True
        at = data.find(wanted, at + 1)
    return False


def check(condition, message):
    if not condition:
        raise Failure(message)
