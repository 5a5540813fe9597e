"""Reads the running program's windows as a screen reader does.

    a11y.py PID texts            every label, button and check box: role<TAB>name<TAB>states
    a11y.py PID alert            the text of the message box on screen, if any
    a11y.py PID wait-alert SEC   waits for a message box and prints its text
"""
import sys
import time

import pyatspi


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def states(node):
    state = node.getState()
    names = []
    for flag, name in ((pyatspi.STATE_ENABLED, "enabled"), (pyatspi.STATE_CHECKED, "checked"),
                       (pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_ACTIVE, "active")):
        if state.contains(flag):
            names.append(name)
    return ",".join(names)


def texts(app):
    for node in walk(app):
        role = node.getRoleName()
        if role in ("label", "push button", "check box", "frame", "alert", "dialog", "slider"):
            print(f"{role}\t{node.name}\t{states(node)}")


def alert_text(app):
    for node in walk(app):
        if node.getRoleName() in ("alert", "dialog"):
            for child in walk(node):
                if child.getRoleName() == "label" and child.name:
                    return child.name
    return None


def main():
    pid = int(sys.argv[1])
    command = sys.argv[2]
    deadline = time.time() + (float(sys.argv[3]) if len(sys.argv) > 3 else 10)
    while True:
        app = application(pid)
        if app is not None:
            if command == "texts":
                texts(app)
                return 0
            text = alert_text(app)
            if text is not None or command == "alert":
                print(text or "")
                return 0 if text is not None else 1
        if time.time() > deadline:
            return 1
        time.sleep(0.3)


if __name__ == "__main__":
    sys.exit(main())
