#!/usr/bin/python3
"""Plays a short game by keys while Orca runs, and checks what Orca spoke.

Arguments: the application's AT-SPI name, its window title and Orca's debug log.
Waits for Orca, starts a game through the Game menu's Start item, reads the dealt
board over AT-SPI and chooses its keys from it: Down until the gap reaches the top row,
each slide spoken with its tile, its new cell and the move count, then one Down more,
refused. Then where-am-I (the current cell and the counters), table navigation over
all sixteen cells (Ctrl with the arrow keys), flat review of a row, and a click on the status bar's strip,
which completes the puzzle: the result dialog is spoken whole, and Enter closes it.
Then a board of another side: 3 x 3 chosen by the Game menu's mnemonics, with Slide
Whole Lines on; the table has three rows and three columns, where-am-I tells them, and
a slide and a slide of a whole line are spoken with their cells on that board.
Every wait has a limit. Exits 77 when Orca never starts.
"""
import re
import subprocess
import sys
import time

from atspitools import Atspi, application, find, wait_until

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*\[?\{")


class Speech:
    """What Orca has spoken so far, read from its debug log."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                return [m.group(1) for m in map(SPOKEN.search, log) if m]
        except FileNotFoundError:
            return []

    def mark(self):
        return len(self.lines())

    def wait_for(self, since, done, timeout):
        """The lines spoken after mark `since`, once done(lines) holds."""
        deadline = time.monotonic() + timeout
        while True:
            spoken = self.lines()[since:]
            if done(spoken) or time.monotonic() > deadline:
                return spoken
            time.sleep(0.1)


def fail(message, spoken=None):
    print(f"FAIL: {message}")
    if spoken is not None:
        print("  spoken: " + " | ".join(spoken))
    sys.exit(1)


def board_names(table, side=4):
    return [table.get_accessible_at(p // side, p % side).get_name() for p in range(side * side)]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True, timeout=20)


def said(spoken, pattern):
    return any(re.search(pattern, line) for line in spoken)


def expect(speech, since, pattern, what, timeout=10):
    spoken = speech.wait_for(since, lambda s: said(s, pattern), timeout)
    if not said(spoken, pattern):
        fail(f"{what}: nothing spoken matched {pattern!r}", spoken)
    print(f"ok - {what}")
    return spoken


def slide_and_hear(speech, names, arrow, gap, source, side, moves, what):
    """The arrow slides the tile at source into the gap: Orca says where it went (and
    that it is home, when it is), with the move count; names follows the board."""
    tile = names[source]
    row, column = gap // side + 1, gap % side + 1
    mark = speech.mark()
    key(arrow)
    home = f" {tile} is home." if tile == str(gap + 1) else ""
    expect(speech, mark,
           rf"(^|notification ){tile} moved {arrow.lower()}, to row {row}, column {column}\."
           rf"{re.escape(home)} Move {moves}\.",
           f"{what}: {tile} moved to row {row}, column {column}, move {moves}")
    names[gap], names[source] = tile, "gap"


def main():
    app_name, title, log = sys.argv[1:4]
    speech = Speech(log)
    if not said(speech.wait_for(0, lambda s: said(s, "Screen reader on"), 40),
                "Screen reader on"):
        print("Orca did not say 'Screen reader on'")
        sys.exit(77)

    app = wait_until(lambda: application(app_name), 20)
    if app is None:
        fail(f"no application named {app_name!r} on the accessibility bus")
    window = wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True,
        timeout=10).stdout.split(), 10)
    if not window:
        fail(f"no window titled {title!r}")
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], timeout=10)
    table = wait_until(lambda: find(app, Atspi.Role.TABLE, "Board"), 10)
    if table is None or "Table" not in table.get_interfaces():
        fail("the board is no table")
    if (table.get_n_rows(), table.get_n_columns()) != (4, 4):
        fail(f"the board has {table.get_n_rows()} x {table.get_n_columns()} cells")

    start = find(app, Atspi.Role.MENU_ITEM, "Start")
    if start is None:
        fail("no Start menu item")
    mark = speech.mark()
    start.do_action(0)
    names = wait_until(lambda: "gap" in board_names(table) and board_names(table), 10)
    if not names:
        fail(f"no gap on the board after Start: {board_names(table)}")
    expect(speech, mark, r"^gap\.?$", "Start puts the focus on the gap's cell")

    # Down slides the tile above the gap into it, so the gap climbs a row each time.
    gap = first_gap = names.index("gap")
    moves = 0
    if gap < 4:
        plan = ["Up", "Down"]
    else:
        plan = ["Down"] * (gap // 4)
    for arrow in plan:
        source = gap + 4 if arrow == "Up" else gap - 4
        moves += 1
        slide_and_hear(speech, names, arrow, gap, source, 4, moves, arrow)
        gap = source
    if board_names(table) != names:
        fail(f"the board reads {board_names(table)}, not {names}")

    mark = speech.mark()
    key("Down")
    expect(speech, mark, rf"(^|notification )Nothing above the gap\. Move {moves}\.",
           "Down with the gap on the top row is refused")

    mark = speech.mark()
    key("KP_Enter")
    spoken = expect(speech, mark, rf"Move:\s*{moves}, Time:\d\d:\d\d:\d\d",
                    "where-am-I tells the counters")
    # the current cell is still the one Start chose
    where = rf"column {first_gap % 4 + 1} of 4 row {first_gap // 4 + 1} of 4"
    if not said(spoken, rf"^{names[first_gap]}\.$") or not said(spoken, where):
        fail(f"where-am-I does not tell {names[first_gap]} at {where}", spoken)
    print("ok - where-am-I tells the current cell, its row and its column")

    # Ctrl with the arrows moves the current cell: from the one Start chose (the gap's)
    # to the top left, then through every row; Orca reads a row as it enters it
    cell = re.compile(r"^(\d+|gap)\.?$")
    navigation = speech.mark()

    def heard(spoken):
        return {m.group(1) for m in map(cell.match, spoken) if m}

    def step(keys):
        mark = speech.mark()
        key(keys)
        speech.wait_for(mark, lambda s: any(map(cell.match, s)), 5)

    for _ in range(first_gap % 4):
        step("ctrl+Left")
    for _ in range(first_gap // 4):
        step("ctrl+Up")
    step("ctrl+Down")
    step("ctrl+Up")  # entering the top row reads it whole, the first cell too
    for row in range(4):
        for _ in range(3):
            step("ctrl+Right" if row % 2 == 0 else "ctrl+Left")
        if row < 3:
            step("ctrl+Down")
    wanted = {str(n) for n in range(1, 16)} | {"gap"}
    spoken = speech.wait_for(navigation, lambda s: wanted <= heard(s), 5)
    if not wanted <= heard(spoken):
        fail(f"table navigation read {sorted(heard(spoken))}, not all sixteen cells")
    print("ok - table navigation reads all sixteen cells")

    # flat review (KP_8) reads the line of the current cell, the bottom row by now: the
    # tiles' numbers, those showing their pictures too
    bottom = " ".join(board_names(table)[12:])
    mark = speech.mark()
    key("KP_Up")
    expect(speech, mark, rf"^{re.escape(bottom)}$", f"flat review reads the bottom row: {bottom}")

    # the status bar's strip, left of the move counter, completes the puzzle
    geometry = subprocess.run(["xdotool", "getwindowgeometry", window[0]],
                              capture_output=True, text=True, timeout=10).stdout
    height = int(re.search(r"Geometry: \d+x(\d+)", geometry).group(1))
    mark = speech.mark()
    # pressed and released as a hand does: Orca, still busy with the press, would take
    # the dialog that a release at the same instant opens for the window it pressed in
    subprocess.run(["xdotool", "mousemove", "--window", window[0], "2", str(height - 15),
                    "mousedown", "1", "sleep", "0.2", "mouseup", "1"], check=True, timeout=10)
    expect(speech, mark, r"You Success! Congratulation! dialog Time is \d\d:\d\d:\d\d",
           "the result dialog is spoken whole when it opens")
    mark = speech.mark()
    key("Return")
    expect(speech, mark, r"^table with 4 rows 4 columns$",
           "once the result dialog has closed, Orca reads the board again")
    if not wait_until(lambda: find(app, Atspi.Role.DIALOG) is None
                      or not find(app, Atspi.Role.DIALOG).get_state_set().contains(
                          Atspi.StateType.SHOWING), 10):
        fail("Enter does not close the result dialog")
    print("ok - Enter closes the result dialog")
    play_three_by_three(app, speech)


def board_of_side(app, side):
    """The board's table once it has side rows and side columns, else None."""
    table = find(app, Atspi.Role.TABLE, "Board")
    if table is not None and (table.get_n_rows(), table.get_n_columns()) == (side, side):
        return table
    return None


def quiet(speech, pause=0.5, timeout=10):
    """Once Orca has said nothing for pause seconds, as a player lets it finish: a key
    that comes while Orca still answers the program's last events may reach the program
    late, out of its order with the keys beside it, through the accessibility bus."""
    deadline = time.monotonic() + timeout
    heard, since = speech.mark(), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.1)
        if speech.mark() != heard:
            heard, since = speech.mark(), time.monotonic()
        elif time.monotonic() - since >= pause:
            return


def menu_keys(speech, *steps):
    """Each (key, first item) in turn: the key, then Orca reading the menu it opens at its
    first item, so that the next mnemonic reaches that menu, however slow the program."""
    for pressed, first in steps:
        quiet(speech)
        mark = speech.mark()
        key(pressed)
        expect(speech, mark, rf"^{re.escape(first)}\.?$", f"{pressed} opens the menu of {first}")


def back_on_board(speech, mnemonic, item):
    """The menu item's mnemonic, then Orca reading the board of 3 x 3 that the focus
    returns to, as a player hears before the next key."""
    mark = speech.mark()
    key(mnemonic)
    expect(speech, mark, r"^table with 3 rows 3 columns$",
           f"after {item} the focus is back on the board, read as a table of 3 x 3")


def play_three_by_three(app, speech):
    """3 x 3 through Game > Board Size and Slide Whole Lines by their mnemonics."""
    side = 3
    menu_keys(speech, ("alt+g", "Start"), ("z", "3 x 3"))
    back_on_board(speech, "3", "Board Size 3 x 3")
    table = wait_until(lambda: board_of_side(app, side), 10)
    if table is None:
        fail("Game > Board Size > 3 x 3 does not make the board a table of 3 x 3 cells")
    print("ok - Board Size 3 x 3 makes the board a table of three rows and three columns")
    menu_keys(speech, ("alt+g", "Start"))
    back_on_board(speech, "l", "Slide Whole Lines")
    menu_keys(speech, ("alt+g", "Start"))
    mark = speech.mark()
    key("s")
    names = wait_until(lambda: "gap" in board_names(table, side) and board_names(table, side), 10)
    if not names:
        fail(f"no gap on the 3 x 3 board after Start: {board_names(table, side)}")
    expect(speech, mark, r"^gap\.?$", "Start on 3 x 3 puts the focus on the gap's cell")
    first_gap = gap = names.index("gap")

    mark = speech.mark()
    key("KP_Enter")
    where = rf"column {first_gap % side + 1} of {side} row {first_gap // side + 1} of {side}"
    expect(speech, mark, where, f"where-am-I tells the gap's cell of 3 x 3: {where}")

    # a slide of one tile that leaves the gap off the centre cell, from which no line of
    # two tiles reaches an edge: the first of Down, Up, Right, Left that does
    moves = 0
    centre = side * side // 2
    ways = [("Down", gap - side, gap >= side), ("Up", gap + side, gap < side * (side - 1)),
            ("Right", gap - 1, gap % side > 0), ("Left", gap + 1, gap % side < side - 1)]
    arrow, source = next((a, p) for a, p, possible in ways if possible and p != centre)
    moves += 1
    slide_and_hear(speech, names, arrow, gap, source, side, moves, f"{arrow} on 3 x 3")
    gap = source

    # Shift with an arrow slides the whole line from the edge: two tiles, one sentence
    row, column = divmod(gap, side)
    if row != 1:
        arrow, line = ("Up", [gap + side, gap + 2 * side]) if row == 0 else \
            ("Down", [gap - side, gap - 2 * side])
    else:
        arrow, line = ("Left", [gap + 1, gap + 2]) if column == 0 else \
            ("Right", [gap - 1, gap - 2])
    tiles = sorted(names[p] for p in line)
    mark = speech.mark()
    key(f"shift+{arrow}")
    spoken = expect(speech, mark,
                    rf"(^|notification )Tiles \d+, \d+ moved {arrow.lower()}, \d+ to row \d, "
                    rf"column \d\..* Move {moves + 2}\.",
                    f"Shift+{arrow} on 3 x 3: a line of two tiles in one sentence, move {moves + 2}")
    sentence = next(line for line in spoken if re.search(r"Tiles \d+, \d+ moved", line))
    match = re.search(r"Tiles (\d+), (\d+) moved \w+, (\d+) to row (\d), column (\d)", sentence)
    if sorted(match.group(1, 2)) != tiles:
        fail(f"the line slide names tiles {match.group(1, 2)}, not {tiles}", spoken)
    now = board_names(table, side)
    named = match.group(3)
    if named not in now or divmod(now.index(named), side) != (int(match.group(4)) - 1,
                                                               int(match.group(5)) - 1):
        fail(f"tile {named} is not at row {match.group(4)}, column {match.group(5)}: {now}", spoken)
    print("ok - the line slide names the cell its tile reached on 3 x 3")


if __name__ == "__main__":
    main()
