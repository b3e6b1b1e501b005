#!/usr/bin/python3
"""Opens File > Load Photo by its mnemonics in the running game and reads the file
dialog over AT-SPI.

Arguments: the application's AT-SPI name and its window title. The dialog must open on
the pictures' file type, named by the common kinds it reads (the list file type still
offered beside it), list the set's bitmaps but not its list file, and show the four
columns side by side inside the file list, the dialog inside the screen. Every wait
has a limit.
"""
import subprocess
import sys

from atspitools import Atspi, application, find, walk, wait_until


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def extents(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def main():
    app_name, title = sys.argv[1:3]
    app = wait_until(lambda: application(app_name), 20)
    if app is None:
        fail(f"no application named {app_name!r} on the accessibility bus")
    window = wait_until(lambda: subprocess.run(
        ["xdotool", "search", "--name", f"^{title}$"], capture_output=True, text=True,
        timeout=10).stdout.split(), 10)
    if not window:
        fail(f"no window titled {title!r}")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=10)
    subprocess.run(["xdotool", "key", "--delay", "150", "alt+f", "p"], check=True, timeout=20)
    dialog = wait_until(lambda: find(app, Atspi.Role.DIALOG), 10)
    if dialog is None:
        fail("Alt+F, P opens no dialog")
    types = wait_until(lambda: next((n for n in walk(dialog) if n.get_role() == Atspi.Role.COMBO_BOX
                                     and (n.get_name() or "").startswith("Pictures")), None), 10)
    if types is None:
        fail("the dialog's file type is not the pictures'")
    name = types.get_name()
    if not name.startswith("Pictures (PNG, JPEG, BMP, GIF") or len(name) > 48:
        fail(f"the pictures' file type reads {name!r}")
    offered = [n.get_name() for n in walk(types) if n.get_role() == Atspi.Role.LIST_ITEM]
    if offered[:1] != ["パズル画像リスト (*.LST)"] or len(offered) != 2:
        fail(f"the file types offered are {offered}")
    print(f"ok - Alt+F, P opens the Load dialog on {name!r}")

    files = wait_until(lambda: find(dialog, Atspi.Role.TREE, "Files"), 10)
    if files is None:
        fail("no file list")

    def names():
        return {n.get_name() for n in walk(files)
                if n.get_role() != Atspi.Role.TABLE_COLUMN_HEADER and n != files}

    listed = wait_until(lambda: "hi00.BMP" in names() and names(), 10)
    if not listed or "hi.LST" in listed:
        fail(f"the pictures' type lists {sorted(listed or [])}")
    print("ok - the set's bitmaps are listed, its list file is not")

    headers = [n for n in walk(files) if n.get_role() == Atspi.Role.TABLE_COLUMN_HEADER]
    if [h.get_name() for h in headers] != ["Name", "Size", "Type", "Date Modified"]:
        fail(f"the columns are {[h.get_name() for h in headers]}")
    left, _, width, _ = extents(files)
    edge = left
    for header in headers:
        x, _, w, _ = extents(header)
        if x < edge or w <= 0 or x + w > left + width:
            fail(f"column {header.get_name()} at {x}+{w} is not beside the one before "
                 f"inside the file list at {left}+{width}")
        edge = x + w
    print("ok - the four columns stand side by side inside the file list")
    screen = extents(Atspi.get_desktop(0))
    x, y, w, h = extents(dialog)
    if x < 0 or y < 0 or (screen[2] > 0 and x + w > screen[2]):
        fail(f"the dialog at {x},{y} {w}x{h} leaves the screen {screen}")
    print("ok - the dialog is inside the screen")
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)


if __name__ == "__main__":
    main()
