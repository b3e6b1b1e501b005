"""What the end-to-end readers share: walking the AT-SPI tree, finding the
application, and waiting with a limit."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (the readers take Atspi from here)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def application(name):
    """The application of that name on the accessibility bus, or None."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def find(app, role, name=None):
    """The first node of that role (and name, if given) under app, or None."""
    return next((n for n in walk(app) if n.get_role() == role
                 and (name is None or n.get_name() == name)), None)


def wait_until(condition, timeout):
    """The first true value of condition() within timeout seconds, else its last."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()
