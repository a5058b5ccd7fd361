"""The wallet as a screen reader and a mouse see it: its accessibility tree
read over AT-SPI (D-Bus), the controls' own actions, editable texts, and
clicks through the X server.

The tree is read level by level with many requests in flight at once: one
request at a time would make every look at the window take seconds."""

import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

from world import Failure, wait_for  # noqa: E402

R = Atspi.Role
BUTTONS = (R.PUSH_BUTTON, R.TOGGLE_BUTTON)
FIELDS = (R.TEXT, R.PASSWORD_TEXT, R.ENTRY)
LABELS = (R.LABEL, R.STATIC)
LISTS = (R.LIST, R.LIST_BOX, R.TABLE, R.TREE)
ITEMS = (R.LIST_ITEM, R.TABLE_CELL, R.MENU_ITEM)
CHECK_BOXES = (R.CHECK_BOX,)
COMBO_BOXES = (R.COMBO_BOX,)
# Controls a user touches: each needs a name a screen reader can say.
CONTROLS = BUTTONS + FIELDS + LISTS + (R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.SPIN_BUTTON)
# Page contents of the web views are the engine's, not the wallet's.
DOCUMENTS = (R.DOCUMENT_WEB, R.DOCUMENT_FRAME)
# States these report are the web engine's own: a page document says it
# shows whenever the engine renders it, whether or not its view is hidden.
OWN_STATES = DOCUMENTS

ACCESSIBLE = "org.a11y.atspi.Accessible"
NO_OBJECT = "/org/a11y/atspi/null"


def has_state(states, state):
    bit = int(state)
    return bool(states[bit // 32] >> (bit % 32) & 1) if len(states) > bit // 32 else False


class Node:
    """One accessible object as read at one moment; `parent` and `children`
    are those of the reading that found it."""

    __slots__ = ("bus", "path", "parent", "role", "name", "states", "children")

    def __init__(self, bus, path, parent=None):
        self.bus, self.path, self.parent = bus, path, parent
        self.role, self.name, self.states, self.children = None, "", (0, 0), []

    def __eq__(self, other):
        return isinstance(other, Node) and (self.bus, self.path) == (other.bus, other.path)

    def __hash__(self):
        return hash((self.bus, self.path))

    @property
    def showing(self):
        return has_state(self.states, Atspi.StateType.SHOWING)

    def has(self, state):
        return has_state(self.states, state)

    def describe(self):
        role = Atspi.role_get_name(self.role) if self.role is not None else "(gone)"
        return f"{role} '{self.name}'"

    def path_text(self):
        parts, node = [], self
        while node is not None:
            parts.append(node.describe())
            node = node.parent
        return " < ".join(parts)

    def walk(self):
        """This node and its read descendants, in reading order."""
        stack = [self]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(reversed(node.children))


class Bus:
    """The accessibility bus, which the session bus names."""

    def __init__(self):
        self.session = session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 30000, None).unpack()[0]
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def helpers(self):
        """(name, process id) of the accessibility bus's launcher, its bus
        daemon and its registry, as far as they run."""
        found = []
        for name, connection, owner in (("at-spi-bus-launcher", self.session, "org.a11y.Bus"),
                                        ("at-spi bus", self.connection, "org.freedesktop.DBus"),
                                        ("at-spi2-registryd", self.connection, "org.a11y.atspi.Registry")):
            try:
                pid = connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                           "GetConnectionUnixProcessID", GLib.Variant("(s)", (owner,)),
                                           GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
                found.append((name, pid))
            except GLib.Error:
                pass
        return found

    def call(self, bus, path, interface, method, args=None, reply=None):
        result = self.connection.call_sync(bus, path, interface, method, args,
                                           GLib.VariantType(reply) if reply else None,
                                           Gio.DBusCallFlags.NONE, 30000, None)
        return result.unpack() if result is not None else ()

    def batch(self, calls):
        """Sends every call at once; the replies in order, an exception for a failed one."""
        results = [None] * len(calls)
        pending = [len(calls)]

        def done(connection, outcome, index):
            try:
                results[index] = connection.call_finish(outcome).unpack()
            except GLib.Error as error:
                results[index] = error
            pending[0] -= 1

        for index, (bus, path, interface, method, args, reply) in enumerate(calls):
            self.connection.call(bus, path, interface, method, args, GLib.VariantType(reply),
                                 Gio.DBusCallFlags.NONE, 30000, None, done, index)
        context = GLib.MainContext.default()
        while pending[0]:
            context.iteration(True)
        return results

    def read(self, root, descend=lambda node: True, depth=None):
        """Reads role, name and states of `root` and of the descendants of
        every node for which `descend(node)` holds, level by level, down to
        `depth` levels below `root` if given."""
        top = Node(root.bus, root.path, root.parent)
        level = [top]
        levels = 0
        while level:
            replies = self.batch([call for node in level for call in (
                (node.bus, node.path, ACCESSIBLE, "GetRole", None, "(u)"),
                (node.bus, node.path, ACCESSIBLE, "GetState", None, "(au)"),
                (node.bus, node.path, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)"))])
            for index, node in enumerate(level):
                role, states, name = replies[3 * index:3 * index + 3]
                if any(isinstance(reply, Exception) for reply in (role, states, name)):
                    continue  # gone while it was read: no role, not showing
                node.role, node.states, node.name = R(role[0]), tuple(states[0]), (name[0] or "").strip()
            if depth is not None and levels == depth:
                break
            levels += 1
            parents = [node for node in level if node.role is not None and descend(node)]
            replies = self.batch([(node.bus, node.path, ACCESSIBLE, "GetChildren", None, "(a(so))")
                                  for node in parents])
            level = []
            for node, reply in zip(parents, replies):
                if isinstance(reply, Exception):
                    continue
                node.children = [Node(bus, path, node) for bus, path in reply[0] if path != NO_OBJECT]
                level.extend(node.children)
        return top


class Ui:
    def __init__(self, world, pid):
        self.world = world
        self.pid = pid
        self.bus = Bus()
        self._app = None
        self._window = None
        self._banner = None

    # The application and its windows

    def app(self):
        if self._app is None:
            def find():
                apps = self.bus.call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", ACCESSIBLE,
                                     "GetChildren", None, "(a(so))")[0]
                for bus, path in apps:
                    owner = self.bus.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                          "GetConnectionUnixProcessID", GLib.Variant("(s)", (bus,)), "(u)")
                    if owner[0] == self.pid:
                        return Node(bus, path)
                return None
            self._app = wait_for(find, "the wallet on the accessibility bus", timeout=120)
        return self._app

    def windows(self):
        return self.bus.read(self.app(), depth=1).children

    def wait_for_window(self):
        def find():
            if not self.world.wallet_alive():
                raise Failure("the wallet exited")
            for window in self.windows():
                if window.name == "Kestrova Bank Wallet" and window.showing:
                    return Node(window.bus, window.path)
            return None
        self._window = wait_for(find, "the wallet's window", timeout=120)
        return self._window

    def window(self):
        return self._window

    def dialog(self, timeout=30):
        """A window of the wallet besides the main one, once shown."""
        def find():
            for window in self.windows():
                if window != self._window and window.showing:
                    return Node(window.bus, window.path)
            return None
        return wait_for(find, "a dialog of the wallet", timeout)

    def banner(self, holding, timeout=60):
        """The message banner's text once it shows one holding `holding`. The
        banner stays up only seconds, so only its own node is read, often."""
        if self._banner is None:
            root = self.bus.read(self._window, lambda node: node.role not in DOCUMENTS + LISTS + COMBO_BOXES)
            self._banner = next((Node(node.bus, node.path) for node in root.walk()
                                 if node.name == "Message" and node.role not in LABELS), None)
            if self._banner is None:
                raise Failure("the window has no message banner")

        def text():
            view = self.bus.read(self._banner, depth=1)
            if view.showing:
                for child in view.children:
                    if child.role in LABELS and child.showing and holding in child.name:
                        return child.name
            return None
        return wait_for(text, f"the message banner to show '{holding}'", timeout, interval=0.05)

    # Finding what is shown

    def shown(self, within=None):
        """The part of the window a sighted user could be looking at: showing
        nodes whose ancestors all show; list rows are read, page contents not."""
        root = self.bus.read(within or self._window, lambda node: node.showing and node.role not in DOCUMENTS)
        return [node for node in root.walk() if node.showing]

    def query(self, name, roles, within=None, contains=False):
        for node in self.shown(within):
            if node.role in roles and ((name in node.name) if contains else (node.name == name)):
                return node
        return None

    def find(self, name, roles, within=None, timeout=60, contains=False):
        kinds = "/".join(Atspi.role_get_name(role) for role in roles)
        return wait_for(lambda: self.query(name, roles, within, contains),
                        f"{kinds} {'holding ' if contains else ''}'{name}' to show", timeout)

    def button(self, name, within=None, timeout=60):
        return self.find(name, BUTTONS, within, timeout)

    def field(self, name, within=None, timeout=60):
        return self.find(name, FIELDS, within, timeout)

    def label(self, name, within=None, timeout=60, contains=False):
        return self.find(name, LABELS, within, timeout, contains)

    def sub_panel(self, title, timeout=60):
        """A panel or sub-panel, found by its title label."""
        return self.label(title, timeout=timeout).parent

    def gone(self, name, roles, within=None, timeout=60):
        wait_for(lambda: self.query(name, roles, within) is None, f"'{name}' to stop showing", timeout)

    def list_items(self, list_node):
        """The rows of a list as their names, read afresh."""
        rows = self.bus.read(list_node, depth=1).children
        return [row.name for row in rows if row.role in ITEMS]

    def list_item(self, list_node, holding, timeout=60):
        def find():
            for row in self.bus.read(list_node, depth=1).children:
                if row.role in ITEMS and holding in row.name:
                    return row
            return None
        return wait_for(find, f"a row holding '{holding}' in {list_node.describe()}", timeout)

    def refreshed(self, node):
        return self.bus.read(node, depth=0)

    # Acting as a user

    def touch(self, node):
        if not node.name:
            raise Failure(f"a control the test uses has no accessible name: {node.path_text()}")

    def press(self, node):
        """The control's own action, as a screen reader user invokes it."""
        self.touch(node)
        actions = [name for name, _, _ in self.bus.call(node.bus, node.path, "org.a11y.atspi.Action",
                                                       "GetActions", None, "(a(sss))")[0]]
        for wanted in ("Press", "press", "click", "Toggle", "toggle"):
            if wanted in actions:
                self.bus.call(node.bus, node.path, "org.a11y.atspi.Action", "DoAction",
                              GLib.Variant("(i)", (actions.index(wanted),)), "(b)")
                return
        raise Failure(f"{node.describe()} offers no press action (it offers {actions})")

    def set_text(self, node, text):
        self.touch(node)
        self.bus.call(node.bus, node.path, "org.a11y.atspi.EditableText", "SetTextContents",
                      GLib.Variant("(s)", (text,)), "(b)")
        if node.role != R.PASSWORD_TEXT:  # a password field reads back as bullets
            wait_for(lambda: self.text(node) == text, f"{node.describe()} to hold the typed text", 10)

    def text(self, node):
        return self.bus.call(node.bus, node.path, "org.a11y.atspi.Text", "GetText",
                             GLib.Variant("(ii)", (0, -1)), "(s)")[0]

    def checked(self, node):
        return self.refreshed(node).has(Atspi.StateType.CHECKED)

    def extents(self, node):
        return self.bus.call(node.bus, node.path, "org.a11y.atspi.Component", "GetExtents",
                             GLib.Variant("(u)", (int(Atspi.CoordType.SCREEN),)), "((iiii))")[0]

    def resting_extents(self, node, timeout=5):
        """The node's extents once two readings 100 ms apart agree: a panel
        that still slides in would take the click elsewhere."""
        last = self.extents(node)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.extents(node)
            if now == last:
                return now
            last = now
        return last

    def pointer(self, *commands):
        subprocess.run(["xdotool", *commands], env=self.world.base_env, check=True, timeout=30)

    def click(self, node):
        """A left click in the middle of the node, through the X server; a
        list row out of its list's sight is first brought in with the wheel."""
        self.touch(node)
        if node.role in ITEMS and node.parent is not None and node.parent.role in LISTS:
            self.scroll_to(node, node.parent)
        x, y, width, height = self.resting_extents(node)
        if width <= 0 or height <= 0:
            raise Failure(f"{node.describe()} has no area to click")
        self.pointer("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")

    def scroll_to(self, row, list_node):
        lx, ly, lw, lh = self.extents(list_node)
        for _ in range(40):
            _, y, _, height = self.extents(row)
            middle = y + height // 2
            if ly <= middle < ly + lh:
                return
            wheel = "5" if middle >= ly + lh else "4"
            self.pointer("mousemove", "--sync", str(lx + lw // 2), str(ly + lh // 2), "click", wheel)
        raise Failure(f"{row.describe()} cannot be scrolled into sight")

    def choose(self, combo, item):
        """Opens a drop-down list with the mouse and picks one of its items
        with the keys, as a keyboard user does: the open list's rows may
        still be moving under the pointer, and Qt takes a click too soon
        after it opens only as a move."""
        def open_items():
            for node in self.bus.read(combo, lambda n: n.role not in ITEMS).walk():
                if node.role in LISTS and node.showing:
                    names = [row.name for row in node.children if row.role in ITEMS]
                    if item in names:
                        return names
            return None

        self.touch(combo)
        for attempt in range(3):
            if open_items() is None:
                self.click(combo)
            names = wait_for(open_items, f"'{item}' in the open list of {combo.describe()}", 20)
            self.pointer("key", "--delay", "60", "Home", *(["Down"] * names.index(item)), "Return")
            try:
                # On Linux a drop-down list's name is its current item.
                wait_for(lambda: self.refreshed(combo).name == item, f"{combo.describe()} to show '{item}'",
                         5 if attempt < 2 else 20)
                return
            except Failure:
                if attempt == 2:
                    raise

    # Accessibility checks

    def audit(self, step, settle=10):
        """Every showing control has a name, and nothing inside a hidden view
        is offered as showing; a panel that still fades in or out may take
        `settle` seconds to get there. Reads the whole window, hidden parts
        too; the rows of lists are not controls of their own and are not read."""
        problems = []

        def clean():
            problems[:] = self._problems()
            return not problems
        try:
            wait_for(clean, "the accessibility checks", settle, interval=0.1)
        except Failure:
            raise Failure(f"accessibility at step '{step}':\n  " + "\n  ".join(sorted(set(problems)))) from None

    def _problems(self):
        root = self.bus.read(self._window, lambda node: node.role not in DOCUMENTS + COMBO_BOXES)
        problems = []
        for node in root.walk():
            if node.role is None or node is root:
                continue
            parent_shows = all(ancestor.showing for ancestor in ancestors(node))
            if node.showing and not parent_shows and node.role not in OWN_STATES:
                problems.append(f"offered as showing inside a hidden view: {node.path_text()}")
            if node.showing and parent_shows and node.role in CONTROLS and not node.name:
                problems.append(f"no accessible name: {node.path_text()}")
        return problems

    def assert_hidden(self, name, roles, settle=10):
        """No control of this name is offered as showing anywhere in the
        window, once a fading panel has had `settle` seconds to go."""
        def offered():
            root = self.bus.read(self._window, lambda node: node.role not in DOCUMENTS + LISTS + COMBO_BOXES)
            return [node.path_text() for node in root.walk()
                    if node.role in roles and node.name == name and node.showing]
        wait_for(lambda: not offered(), f"'{name}' to be offered as showing nowhere", settle, interval=0.1)

    def dump_tree(self, path):
        with open(path, "w", encoding="utf-8") as out:
            for window in self.windows():
                root = self.bus.read(window, lambda node: node.role not in DOCUMENTS)
                for node in root.walk():
                    depth = len(list(ancestors(node)))
                    flags = "".join(flag for state, flag in ((Atspi.StateType.SHOWING, "S"),
                                                             (Atspi.StateType.VISIBLE, "V"),
                                                             (Atspi.StateType.CHECKED, "C"),
                                                             (Atspi.StateType.FOCUSED, "F")) if node.has(state))
                    out.write(f"{'  ' * depth}{node.describe()} [{flags}]\n")


def ancestors(node):
    node = node.parent
    while node is not None and node.role is not None:
        yield node
        node = node.parent
