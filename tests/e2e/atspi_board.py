#!/usr/bin/python3
"""Reads the running game's board as a screen reader does, over AT-SPI.

Waits for the application, checks that its board names all sixteen cells, starts a
game through the Game menu's Start item (its AT-SPI action), and checks that the
board then names the gap and fifteen numbered tiles, each in a distinct cell.
"""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

CELL = re.compile(r"^(\d+|gap), row ([1-4]), column ([1-4])$")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def find_application(name, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.1)
    return None


def cells(app):
    found = {}
    for node in walk(app):
        match = CELL.match(node.get_name() or "")
        if match:
            found[(int(match.group(2)), int(match.group(3)))] = match.group(1)
    return found


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(condition, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


def main():
    app = find_application(sys.argv[1], 20)
    if app is None:
        fail(f"no application named {sys.argv[1]!r} on the accessibility bus")

    board = wait_for(lambda: len(cells(app)) == 16 and cells(app), 10) or cells(app)
    if len(board) != 16:
        fail(f"the board names {len(board)} cells, not 16: {sorted(board.items())}")
    home = {(p // 4 + 1, p % 4 + 1): str(p + 1) for p in range(16)}
    if board != home:
        fail(f"before a game the tiles stand home: {sorted(board.items())}")
    print("ok - the board names all sixteen cells, each tile on its home cell")

    start = next((n for n in walk(app) if n.get_name() == "Start"
                  and n.get_role() == Atspi.Role.MENU_ITEM), None)
    if start is None:
        fail("no Start menu item")
    start.do_action(0)
    board = wait_for(lambda: "gap" in cells(app).values() and cells(app), 10) or cells(app)
    names = sorted(board.values(), key=lambda n: (n == "gap", int(n) if n.isdigit() else 0))
    if len(board) != 16 or names != [str(n) for n in range(1, 16)] + ["gap"]:
        fail(f"in a game the board names fifteen tiles and the gap: {sorted(board.items())}")
    print("ok - in a game the board names fifteen tiles and the gap, one to a cell")


if __name__ == "__main__":
    main()
