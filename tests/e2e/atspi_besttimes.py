#!/usr/bin/python3
"""Reads the running game's Best Times window as a screen reader does, over AT-SPI.

Opens it by its menu mnemonics (Alt+G, B) and checks that its three pages, its Clear and
OK buttons and, on the Solves page reached by its mnemonic, Replay and Copy are there by
name; on the Statistics page the table of figures and the chart, which tells its summary
as its description (of no solves: the game's file keeps none yet), on the Solves page the
list. Closes it by Return, its OK button.
"""
import subprocess
import sys

from atspitools import Atspi, application, find, walk, wait_until


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def window(app):
    """The Best Times window while it shows (closed, it is kept for the next showing)."""
    found = find(app, Atspi.Role.DIALOG, "Best Times")
    if found is None or not found.get_state_set().contains(Atspi.StateType.SHOWING):
        return None
    return found


def named(root, role, name):
    return wait_until(lambda: find(root, role, name), 5)


def main():
    app = wait_until(lambda: application(sys.argv[1]), 20)
    if app is None:
        fail(f"no application named {sys.argv[1]!r} on the accessibility bus")
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Tilorama 15$", "windowfocus",
                    "--sync"], check=True, stdout=subprocess.DEVNULL)
    keys("alt+g", "b")
    dialog = wait_until(lambda: window(app), 10)
    if dialog is None:
        fail("Best Times did not open")
    pages = [n.get_name() for n in walk(dialog) if n.get_role() == Atspi.Role.PAGE_TAB]
    if pages != ["Best times", "Statistics", "Solves"]:
        fail(f"the pages are named {pages}")
    for button in ("Clear...", "OK"):
        if named(dialog, Atspi.Role.PUSH_BUTTON, button) is None:
            fail(f"no {button} button")
    print("ok - Best Times: three pages by name, Clear and OK")

    keys("alt+s")
    if named(dialog, Atspi.Role.TREE, "Statistics") is None:
        fail("no table of statistics on the Statistics page")
    chart = wait_until(lambda: next((n for n in walk(dialog)
                                     if n.get_name() == "Times of the last solves, in seconds"
                                     and n.get_role() != Atspi.Role.LABEL), None), 5)
    if chart is None:
        fail("no chart of the last solves' times")
    if chart.get_description() != "No solves yet.":
        fail(f"the chart describes itself as {chart.get_description()!r}")
    print("ok - Statistics: the table and the chart, with its summary")

    keys("alt+o")
    if named(dialog, Atspi.Role.TREE, "Solves") is None:
        fail("no list of solves on the Solves page")
    for button in ("Replay", "Copy"):
        if named(dialog, Atspi.Role.PUSH_BUTTON, button) is None:
            fail(f"no {button} button on the Solves page")
    print("ok - Solves: Replay and Copy")
    keys("Return")
    if not wait_until(lambda: window(app) is None, 10):
        fail("Best Times did not close by Return")


if __name__ == "__main__":
    main()
