#!/usr/bin/python3
"""Memory of the signed-in client while it idles: the client and its web-engine
processes, right after the sign-in (the welcome page's view still exists) and
once no page has been shown for a minute (the view, its page and profile are
closed, so the engine's renderer has ended). Proportional (PSS), resident
(RSS) and private (USS) memory of the whole process tree, with each process.
PSS shares library pages with every other process that maps them, so it
moves with what else runs on the machine; USS and RSS do not.

    bench/idle_memory.py [--build build]

Runs the real client and kestrova-service as the end-to-end tests do (their
tests/e2e/world.py: Xvfb, a private session and accessibility bus), and signs
in with the demo account through the accessibility tree. About two minutes."""

import argparse
import ctypes
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

import flows  # noqa: E402
from world import World  # noqa: E402

IDLE_CLOSE = 60  # seconds a hidden page lives, as the client has it


def children_of():
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat", encoding="ascii", errors="replace") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    tree = {}
    for pid, parent in parents.items():
        tree.setdefault(parent, []).append(pid)
    return tree


def process_tree(root):
    tree, found, todo = children_of(), [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(tree.get(pid, []))
    return found


def describe(pid):
    """The program and, for a web-engine process, its kind."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            # The engine's processes rewrite their command line as one text.
            argv = cmdline.read().replace(b"\0", b" ").decode(errors="replace").split()
    except OSError:
        return "?"
    if not argv:
        return "?"
    kind = next((arg.split("=", 1)[1] for arg in argv if arg.startswith("--type=")), None)
    name = os.path.basename(argv[0])
    return f"{name} ({kind})" if kind else name


def memory(pid):
    """(PSS, RSS, USS) in kB from smaps_rollup, or None once the process is gone."""
    values = {}
    try:
        with open(f"/proc/{pid}/smaps_rollup", encoding="ascii") as rollup:
            for line in rollup:
                key, _, rest = line.partition(":")
                if key in ("Pss", "Rss", "Private_Clean", "Private_Dirty"):
                    values[key] = int(rest.split()[0])
    except OSError:
        return None
    return values.get("Pss", 0), values.get("Rss", 0), values.get("Private_Clean", 0) + values.get("Private_Dirty", 0)


def measure(root):
    rows = []
    for pid in process_tree(root):
        sizes = memory(pid)
        if sizes:
            rows.append((describe(pid), *sizes))
    return rows


def report(title, rows):
    total = [sum(row[i] for row in rows) / 1024 for i in (1, 2, 3)]
    print(f"{title}: PSS {total[0]:.1f} MB, RSS {total[1]:.1f} MB, USS {total[2]:.1f} MB over {len(rows)} processes")
    for name, pss, rss, uss in sorted(rows, key=lambda row: -row[2]):
        print(f"    {name:<32} PSS {pss / 1024:7.1f} MB   RSS {rss / 1024:7.1f} MB   USS {uss / 1024:7.1f} MB")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    args = parser.parse_args()
    wallet = os.path.join(args.build, "src", "kestrova-wallet")
    service = os.path.join(args.build, "service", "kestrova-service")
    artefacts = tempfile.mkdtemp(prefix="kestrova-idle-")
    # What the client leaves behind (web-engine helpers) becomes this script's to end.
    ctypes.CDLL(None, use_errno=True).prctl(36, 1)  # PR_SET_CHILD_SUBREAPER
    with World("idle_memory", wallet, service, artefacts) as world:
        flows.sign_in(world)
        signed_in = time.monotonic()
        time.sleep(5)
        report("signed in, 5 s later (the welcome page's view still exists)", measure(world.wallet.pid))
        time.sleep(max(0.0, signed_in + IDLE_CLOSE + 15 - time.monotonic()))
        report(f"signed in, {IDLE_CLOSE + 15} s later (no page shown for a minute)", measure(world.wallet.pid))
    print(f"(screenshots and logs in {os.path.join(artefacts, 'idle_memory')})")


if __name__ == "__main__":
    main()
