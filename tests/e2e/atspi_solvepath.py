#!/usr/bin/python3
"""Plays a solve in the running game by keys and follows it over AT-SPI: Game > Paste Solve
(Alt+G, T) of the line the clipboard holds, Play Deal, the arrow keys to the win; then the
records file holds the solve move by move, Best Times (Alt+G, B) lists it on its Solves
page (Alt+O), and Replay (Alt+R) plays it back on the board to the solved board.

    atspi_solvepath.py <application name> <records file>
"""
import json
import subprocess
import sys

from atspitools import Atspi, application, find, walk, wait_until

# The deal of the pasted line, 1 to 15 and 0 for the gap, and the keys that solve it.
DEAL = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15]
# Solved, the gap's own tile shows on its cell.
SOLVED = [str(n) for n in range(1, 17)]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def board(app):
    """The board's cells row by row, as the table names them."""
    table = find(app, Atspi.Role.TABLE, "Board")
    if table is None:
        return []
    return [table.get_accessible_at(r, c).get_name()
            for r in range(table.get_n_rows()) for c in range(table.get_n_columns())]


def showing(app, role, name):
    found = find(app, role, name)
    if found is None or not found.get_state_set().contains(Atspi.StateType.SHOWING):
        return None
    return found


def result(app):
    """The result dialog, while it shows."""
    return next((n for n in walk(app) if n.get_role() == Atspi.Role.DIALOG
                 and n.get_state_set().contains(Atspi.StateType.SHOWING)), None)


def kept_solves(path):
    try:
        with open(path, encoding="utf-8") as file:
            records = json.load(file)
    except (OSError, ValueError):
        return []
    return [solve for picture in records.get("pictures", []) if picture.get("side") == 4
            for solve in picture.get("solves", [])]


def main():
    app = wait_until(lambda: application(sys.argv[1]), 20)
    if app is None:
        fail(f"no application named {sys.argv[1]!r} on the accessibility bus")
    records = sys.argv[2]
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Tilorama 15$", "windowfocus",
                    "--sync"], check=True, stdout=subprocess.DEVNULL)

    keys("alt+g", "t")
    play = wait_until(lambda: showing(app, Atspi.Role.PUSH_BUTTON, "Play Deal"), 10)
    if play is None:
        fail("Paste Solve did not ask what to do with the pasted line")
    play.grab_focus()
    keys("space")
    dealt = [("gap" if n == 0 else str(n)) for n in DEAL]
    if wait_until(lambda: board(app) == dealt, 10) is None:
        fail(f"Play Deal did not deal the pasted deal: the board is {board(app)}")
    print("ok - Paste Solve, Play Deal: the pasted deal on the board")

    keys("Left")
    keys("Left")
    if wait_until(lambda: result(app), 10) is None or board(app) != SOLVED:
        fail(f"two Left keys did not win the game: the board is {board(app)}")
    keys("Return")
    if not wait_until(lambda: result(app) is None, 10):
        fail("the result did not close by Return")
    solves = wait_until(lambda: kept_solves(records), 10)
    if len(solves) != 1:
        fail(f"the records file keeps {len(solves)} 4 x 4 solves, not the one won")
    solve = solves[0]
    if (solve.get("deal") != " ".join(map(str, DEAL)) or solve.get("end") != "solved"
            or solve.get("moves") != 2 or not solve.get("log", "").startswith("L")
            or solve["log"].count("L") != 2 or set(solve["log"]) - set("L0123456789")):
        fail(f"the records file keeps {solve}")
    print("ok - the win kept in the records file, move by move")

    keys("alt+g", "b")
    dialog = wait_until(lambda: showing(app, Atspi.Role.DIALOG, "Best Times"), 10)
    if dialog is None:
        fail("Best Times did not open")
    keys("alt+o")
    solves_list = wait_until(lambda: showing(dialog, Atspi.Role.TREE, "Solves"), 5)
    if solves_list is None:
        fail("no list of solves on the Solves page")
    cells = [n.get_name() for n in walk(solves_list) if n.get_role() == Atspi.Role.TABLE_CELL]
    if cells.count("2") < 1 or len(cells) % 6 != 0 or len(cells) // 6 != 1:
        fail(f"the Solves page does not list the one solve: {cells}")
    print("ok - Best Times lists the solve on its Solves page")

    keys("alt+r")
    if not wait_until(lambda: showing(app, Atspi.Role.DIALOG, "Best Times") is None, 10):
        fail("Replay did not close Best Times")
    if wait_until(lambda: board(app) == dealt, 10) is None:
        fail(f"the replay did not begin from the deal: the board is {board(app)}")
    if wait_until(lambda: showing(app, Atspi.Role.PUSH_BUTTON, "Stop"), 10) is None:
        fail("no replay window with its Stop button")
    if wait_until(lambda: board(app) == SOLVED, 15) is None:
        fail(f"the replay did not play to the solved board: {board(app)}")
    print("ok - Replay plays the solve from its deal to the solved board")


if __name__ == "__main__":
    main()
