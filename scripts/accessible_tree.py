"""Prints the program's accessible tree as AT-SPI (and so a screen reader) sees it.

    accessible_tree.py APPLICATION_NAME [BUTTON_NAME_START]

Waits for the application to appear on the accessibility bus and prints its tree: each
object's role, name, value, the states a screen reader speaks, and its label relations (of
a list's items, the first two and the last).
With BUTTON_NAME_START, it then presses the first button whose name starts with it, as a
screen reader's "activate" does, and prints the tree again. Exits 1 when the application
does not appear.
"""
import sys
import time

import pyatspi

WAIT_S = 20
# A tick of the window's poll is 50 ms; this leaves room for several on a loaded machine.
SETTLE_S = 1.0
SPOKEN_STATES = (
    pyatspi.STATE_ACTIVE,
    pyatspi.STATE_FOCUSED,
    pyatspi.STATE_SHOWING,
    pyatspi.STATE_EDITABLE,
    pyatspi.STATE_EXPANDED,
    pyatspi.STATE_COLLAPSED,
)


def find_application(name):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def wait_until_active(app):
    """The window manager activates the window in its own time; a loaded machine is slow."""
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                return True
        time.sleep(0.2)
    return False


def value_of(obj):
    """The value as a screen reader reads it: the text, else the numeric value."""
    parts = []
    try:
        text = obj.queryText()
        parts.append("text=%r" % text.getText(0, text.characterCount))
    except NotImplementedError:
        pass
    try:
        parts.append("value=%g" % obj.queryValue().currentValue)
    except NotImplementedError:
        pass
    return parts


def describe(obj):
    words = [obj.getRoleName(), repr(obj.name)]
    words += value_of(obj)
    states = obj.getState()
    spoken = [pyatspi.stateToString(s) for s in SPOKEN_STATES if states.contains(s)]
    if spoken:
        words.append("[" + " ".join(spoken) + "]")
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            words.append("labelled-by=%r" % labels)
    return " ".join(words)


def print_tree(obj, depth=0):
    print("  " * depth + describe(obj))
    children = [child for child in obj if child is not None]
    # A list's items: the first, the second and the last stand for the rest.
    if obj.getRole() == pyatspi.ROLE_LIST and len(children) > 3:
        for child in children[:2]:
            print_tree(child, depth + 1)
        print("  " * (depth + 1) + "... %d items in all" % len(children))
        children = children[-1:]
    for child in children:
        print_tree(child, depth + 1)


def find_button(obj, name_start):
    if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name.startswith(name_start):
        return obj
    for child in obj:
        found = child and find_button(child, name_start)
        if found:
            return found
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    raise SystemExit("%r has no press action" % button.name)


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("accessible_tree: %s did not appear on the accessibility bus" % sys.argv[1])
        return 1
    if not wait_until_active(app):
        print("accessible_tree: no window of %s became active" % sys.argv[1])
    time.sleep(SETTLE_S)
    print("== at start")
    for window in app:
        print_tree(window)
    if len(sys.argv) > 2:
        button = None
        for window in app:
            button = button or find_button(window, sys.argv[2])
        if button is None:
            print("accessible_tree: no button named %r..." % sys.argv[2])
            return 1
        press(button)
        time.sleep(SETTLE_S)
        print("== after pressing %r" % sys.argv[2])
        for window in app:
            print_tree(window)
    return 0


if __name__ == "__main__":
    sys.exit(main())
