#!/usr/bin/python3
"""Reads the running game's board as a screen reader does, over AT-SPI.

Waits for the application, checks that its board is a table of sixteen cells, each
named by its tile and telling its own row and column, starts a game through the Game
menu's Start item (its AT-SPI action), and checks that the board then names the gap
and fifteen numbered tiles, each in a distinct cell. The status bar's counters read
as text.
"""
import re
import sys

from atspitools import Atspi, application, find, wait_until

CELL = re.compile(r"^(\d+|gap)$")


def cells(app):
    """The board's cells by (row, column) from 1, as the table tells them."""
    table = find(app, Atspi.Role.TABLE, "Board")
    found = {}
    if table is None:
        return found
    for r in range(table.get_n_rows()):
        for c in range(table.get_n_columns()):
            cell = table.get_accessible_at(r, c)
            match = CELL.match(cell.get_name() or "")
            if match and cell.get_role() == Atspi.Role.TABLE_CELL:
                index = cell.get_index_in_parent()
                row, column = table.get_row_at_index(index), table.get_column_at_index(index)
                found[(row + 1, column + 1)] = match.group(1)
    return found


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def main():
    app = wait_until(lambda: application(sys.argv[1]), 20)
    if app is None:
        fail(f"no application named {sys.argv[1]!r} on the accessibility bus")

    board = wait_until(lambda: len(cells(app)) == 16 and cells(app), 10) or cells(app)
    if len(board) != 16:
        fail(f"the board names {len(board)} cells, not 16: {sorted(board.items())}")
    home = {(p // 4 + 1, p % 4 + 1): str(p + 1) for p in range(16)}
    if board != home:
        fail(f"before a game the tiles stand home: {sorted(board.items())}")
    print("ok - the board names all sixteen cells, each tile on its home cell")

    start = find(app, Atspi.Role.MENU_ITEM, "Start")
    if start is None:
        fail("no Start menu item")
    start.do_action(0)
    board = wait_until(lambda: "gap" in cells(app).values() and cells(app), 10) or cells(app)
    names = sorted(board.values(), key=lambda n: (n == "gap", int(n) if n.isdigit() else 0))
    if len(board) != 16 or names != [str(n) for n in range(1, 16)] + ["gap"]:
        fail(f"in a game the board names fifteen tiles and the gap: {sorted(board.items())}")
    print("ok - in a game the board names fifteen tiles and the gap, one to a cell")

    bar = find(app, Atspi.Role.STATUS_BAR)
    if bar is None:
        fail("no status bar")
    texts = [bar.get_child_at_index(i).get_text(0, -1) for i in range(bar.get_child_count())
             if "Text" in bar.get_child_at_index(i).get_interfaces()]
    if texts[:1] != ["Move:  0"] or len(texts) != 2 or not texts[1].startswith("Time:"):
        fail(f"the status bar's fields read {texts}")
    print("ok - the status bar's two counters read as text")


if __name__ == "__main__":
    main()
