"""What the tests that drive the real editor over the AT-SPI bus share: finding its windows
and controls as a screen reader does, acting on them through the bus, waiting for what a step
needs, and counting the checks that failed (in `failures`)."""

import time

import pyatspi
from gi.repository import GLib

PATIENCE = 30  # seconds a step may wait for what it needs

failures = []


def check(condition, message):
    if condition:
        print("PASS " + message)
    else:
        print("FAIL " + message)
        failures.append(message)
    return condition


class GaveUp(Exception):
    pass


def wait_for(what, probe):
    """Polls probe() until it gives something true; gives up after PATIENCE seconds."""
    deadline = time.monotonic() + PATIENCE
    while True:
        try:
            found = probe()
        except Exception:  # a node went away under the walk: look again
            found = None
        if found:
            return found
        if time.monotonic() >= deadline:
            raise GaveUp("gave up waiting for " + what)
        # Events from the bus arrive through the main loop.
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def showing(node):
    return "showing" in states(node)


def walk(root):
    """Every node under root, root included, depth first; nodes that vanish are skipped."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            count = node.childCount
        except Exception:
            continue
        for i in reversed(range(count)):
            try:
                stack.append(node.getChildAtIndex(i))
            except Exception:
                pass


def find(root, role=None, name=None):
    """The first node under root, root included, of that role (a pyatspi.ROLE_ number: role
    names change between releases of AT-SPI) and name."""
    for node in walk(root):
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            return node
        except Exception:
            continue
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(node, action_name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        raise GaveUp(f"{node.name!r} offers no {action_name!r} action, only {names}")
    action.doAction(names.index(action_name))


def application(pid):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for("the editor on the accessibility bus", probe)


def top_level(app, role, name):
    """A window of the application (a dialog, a pop-up menu) that is being shown."""
    def probe():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.getRole() == role and \
                    (name is None or child.name == name) and showing(child):
                return child
        return None
    try:
        return wait_for(f"the {pyatspi.Atspi.role_get_name(role)} {name!r}", probe)
    except GaveUp:
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None:
                print(f"  the application shows: {child.getRoleName()} {child.name!r} "
                      f"{sorted(states(child))}")
        raise


def gone(node):
    try:
        return not showing(node)
    except Exception:
        return True
