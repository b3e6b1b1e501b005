#!/usr/bin/python3
"""Starts the real game in one desktop language after another and reads, over AT-SPI
as a screen reader does, the menu bar, the Game menu and the two status-bar counters;
then opens File > Load, whose file dialog speaks the same language (Qt's own
translation: its Cancel button), cancels it, starts a game, gives up at once and reads
the result dialog's headline. What each should say is taken from the shipped .ts
files; under C, and in Japanese, it is the original text.

    atspi_languages.py GAME PICTURES_FOLDER TS_FOLDER
"""
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import GLib

from atspitools import Atspi, application, wait_until, walk

APPLICATION = "Quadrelle 15 Puzzle"
# The environment, and the translation it must bring (None: the original texts).
CASES = [
    ({"LANG": "C"}, None),
    ({"LANG": "POSIX", "LANGUAGE": "de"}, None),
    ({"LANG": "ja_JP.UTF-8"}, "ja"),
    ({"LANG": "en_US.UTF-8"}, "en"),
    ({"LANG": "de_DE.UTF-8"}, "de"),
    ({"LANG": "fr_FR.UTF-8"}, "fr"),
    ({"LANG": "es_ES.UTF-8"}, "es"),
    ({"LANG": "it_IT.UTF-8"}, "it"),
    ({"LANG": "pt_BR.UTF-8"}, "pt_BR"),
    ({"LANG": "ru_RU.UTF-8"}, "ru"),
    ({"LANG": "zh_CN.UTF-8"}, "zh_CN"),
    ({"LANG": "zh_TW.UTF-8"}, "zh_TW"),
    ({"LANG": "ko_KR.UTF-8"}, "ko"),
    ({"LANG": "de_DE.UTF-8", "LANGUAGE": "fr:de"}, "fr"),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "ru_RU.UTF-8"}, "ru"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "ko_KR.UTF-8"}, "ko"),
]
# The file dialog's Cancel button, in Qt's own translations.
CANCEL = {None: "Cancel", "en": "Cancel", "de": "Abbrechen", "fr": "Annuler",
          "es": "Cancelar", "it": "Annulla", "pt_BR": "Cancelar", "ru": "Отмена",
          "zh_CN": "取消", "zh_TW": "取消", "ko": "취소", "ja": "キャンセル"}
# (context, source, how the window shows it)
TEXTS = [
    ("TForm1", "&File", None),
    ("TForm1", "&Game", None),
    ("TForm1", "&About", None),
    ("TForm1", "&Start", None),
    ("TForm1", "&Give Up", None),
    ("TForm1", "&Comment", None),
    ("GameWords", "Move:%1", "  0"),
    ("GameWords", "Time:%1", "00:00:00"),
]


def translations(folder, language):
    table = {}
    root = ElementTree.parse(os.path.join(folder, f"quadrelle_{language}.ts")).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            table[(context.findtext("name"), message.findtext("source"))] = (
                message.findtext("translation"))
    return table


def shown(text, argument):
    text = text.replace("&", "")
    return text.replace("%1", argument) if argument is not None else text


def names_of(app):
    return {node.get_name() for node in walk(app) if node.get_name()}


def wait_for_node(app, name, role, timeout=10):
    """The node of that name and role, once there; a menu item once it is enabled."""
    def usable(node):
        return (node.get_name() == name and node.get_role() == role
                and (role != Atspi.Role.MENU_ITEM
                     or node.get_state_set().contains(Atspi.StateType.ENABLED)))
    return wait_until(lambda: next((n for n in walk(app) if usable(n)), None), timeout)


def press(app, name, role):
    """A command that opens a modal dialog answers only once the dialog has closed, so
    the answer is not waited for."""
    node = wait_for_node(app, name, role)
    if node is None:
        return False
    Atspi.set_timeout(500, -1)
    try:
        node.do_action(0)
    except GLib.GError:
        pass
    finally:
        Atspi.set_timeout(-1, -1)
    return True


def dialogs_speak(app, table, language):
    """File > Load's dialog in Qt's translation, and the give-up headline in ours."""
    text = lambda context, source: shown(table.get((context, source), source), None)
    problems = []
    if not press(app, text("TForm1", "&Load"), Atspi.Role.MENU_ITEM):
        return ["no Load menu item"]
    if not press(app, CANCEL[language], Atspi.Role.PUSH_BUTTON):
        problems.append(f"no file dialog with a {CANCEL[language]!r} button")
    if not press(app, text("TForm1", "&Start"), Atspi.Role.MENU_ITEM):
        return problems + ["no enabled Start menu item"]
    if not press(app, text("TForm1", "&Give Up"), Atspi.Role.MENU_ITEM):
        return problems + ["no enabled Give Up menu item"]
    headline = text("GameWords", "もうギブアップ？")
    if wait_for_node(app, headline, Atspi.Role.LABEL) is None:
        problems.append(f"no result dialog saying {headline!r}")
    elif not press(app, text("OkButton", "OK"), Atspi.Role.PUSH_BUTTON):
        problems.append("no OK button on the result dialog")
    return problems


def main():
    game, pictures, ts_folder = sys.argv[1:4]
    failures = 0
    for settings, language in CASES:
        environment = {key: value for key, value in os.environ.items()
                       if key not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        environment.update(settings)
        table = translations(ts_folder, language) if language else {}
        expected = [shown(table.get((context, source), source) if language else source,
                          argument) for context, source, argument in TEXTS]
        process = subprocess.Popen([game], cwd=pictures, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            app = wait_until(lambda: application(APPLICATION), 20)
            if app is None:
                print(f"FAIL: {settings}: the game is not on the accessibility bus")
                failures += 1
                continue
            deadline = time.monotonic() + 10
            missing = expected
            while missing and time.monotonic() < deadline:
                names = names_of(app)
                missing = [text for text in expected if text not in names]
                time.sleep(0.1)
            problems = [f"not shown: {missing}"] if missing else []
            problems += dialogs_speak(app, table, language)
            if problems:
                print(f"FAIL: {settings}: {'; '.join(problems)}")
                failures += 1
            else:
                headline = shown(table.get(("GameWords", "もうギブアップ？"), "もうギブアップ？"), None)
                print(f"ok - {settings}: {' | '.join(expected)} | {CANCEL[language]} | {headline}")
        finally:
            process.terminate()
            process.wait(10)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
