#!/usr/bin/python3
"""Signs in with the demo account, creates a KVT wallet, switches the
language to German and the theme to dark and back to light."""

import configparser

import flows
from ui import BUTTONS, COMBO_BOXES, FIELDS
from world import Failure, run, wait_for

DARK_PANEL = (0x11, 0x11, 0x11)
LIGHT_PANEL = (0xFF, 0xFF, 0xFF)
GERMAN_THEMES = ("Dunkles Design", "Lichtthema")
NEWS_HEADING = (0x21, 0x64, 0xBD)


def toolbar_colour(world, menu_button, shot):
    """The toolbar's background in a screenshot, beside its title."""
    x, y, width, _ = world.ui.extents(menu_button.parent)
    return flows.pixel(shot, x + width // 2, y + 2)


def wait_for_toolbar(world, colour, what):
    """Waits until the toolbar is painted in `colour`."""
    menu_button = world.ui.button("Menü")
    wait_for(lambda: toolbar_colour(world, menu_button, world.grab()) == colour, what, 20)


def settings(world):
    ini = configparser.ConfigParser(interpolation=None)
    ini.read(world.settings_path, encoding="utf-8")
    return ini


def choose_theme(world, themes, item, menu_name, exit_name):
    """Picks a theme in the side menu's theme list, which shows one of `themes`."""
    ui = world.ui
    flows.open_menu(world, menu_name, exit_name)
    combo = wait_for(lambda: next((node for node in ui.shown() if node.role in COMBO_BOXES
                                   and node.name in themes), None), "the theme list", 30)
    ui.choose(combo, item)
    # Choosing a theme closes the side menu.
    ui.gone(exit_name, BUTTONS)
    ui.assert_hidden(exit_name, BUTTONS)


def welcome(world):
    """The welcome panel: the news page in its view, under a line that shows
    the site and reads the whole address, in the one window the start mapped."""
    ui = world.ui
    news = f"https://localhost:{world.site_port}/kestrovabank/news/en/default.html"
    ui.label(news)
    ui.button("Continue")

    # The page's heading is drawn in the site's blue.
    wait_for(lambda: flows.shows_colour(world.grab(), NEWS_HEADING), "the news page in the welcome panel", 60)
    world.step("welcome")
    shown = world.wallet_windows()
    if shown != world.first_windows:
        raise Failure(f"the wallet's windows were {world.first_windows} when it started, {shown} with the page")


def scenario(world):
    ui = world.ui
    welcome(world)
    flows.sign_in(world)

    ui.press(ui.button("Create new wallet"))
    panel = ui.sub_panel("Create new wallet")
    ui.set_text(ui.field("Enter wallet name here...", panel), "Travel")
    world.step("create-wallet")
    ui.press(ui.button("Create new wallet", panel))
    ui.list_item(flows.kvt_wallet_list(world), "Travel")
    ui.gone("Enter wallet name here...", FIELDS)
    world.step("wallet-created")
    ui.assert_hidden("Enter wallet name here...", FIELDS)

    menu = flows.open_menu(world)
    world.step("side-menu")
    ui.press(ui.button("DE", menu))
    ui.button("Einstellungen")
    world.step("german-menu")
    ui.press(ui.button("Menü schließen"))
    ui.gone("Einstellungen", BUTTONS)
    ui.label("KESTROVA-Brieftaschen")
    ui.button("KVT senden")
    world.step("german-kvt-panel")
    wait_for(lambda: settings(world)["settings"]["language"] == "&language=de",
             "the settings file to keep the language German", 10)

    choose_theme(world, GERMAN_THEMES, "Dunkles Design", "Menü", "Beenden")
    wait_for_toolbar(world, DARK_PANEL, "the dark theme to paint the toolbar with the dark panel colour")
    world.step("dark-theme")
    wait_for(lambda: settings(world)["colour"]["theme"] == "dark", "the settings file to keep the dark theme", 10)

    choose_theme(world, GERMAN_THEMES, "Lichtthema", "Menü", "Beenden")
    wait_for_toolbar(world, LIGHT_PANEL, "the light theme to paint the toolbar with the light panel colour")
    world.step("light-theme")
    wait_for(lambda: settings(world)["colour"]["theme"] == "light", "the settings file to keep the light theme", 10)


if __name__ == "__main__":
    run(scenario)
