"""Reads the running program's windows as a screen reader does.

    a11y.py PID texts            every label, button and check box: role<TAB>name<TAB>states
    a11y.py PID alert            the text of the message box on screen, if any
    a11y.py PID wait-alert SEC   waits for a message box and prints its text
    a11y.py PID extents ROLE NAME [SEC]
                                 waits for a showing object of that role ("any" for
                                 every role, "!ROLE" for all but one) and exact name;
                                 prints its place and size on the screen: x y width height
    a11y.py PID places           every showing object: role<TAB>name<TAB>x y width height
    a11y.py PID wait-name NAME [SEC]
                                 waits until a showing object has that exact name
    a11y.py PID wait-no-name NAME [SEC]
                                 waits until no showing object has that name
    a11y.py PID alert-extents [SEC]
                                 waits for a message box; prints its place and size
    a11y.py PID first-sign [SEC]
                                 waits for the program's first sign after start and
                                 prints it: "window" once the coloring window shows,
                                 "alert<TAB>text" for a message box, "ended" when the
                                 program is gone, "nothing" after SEC seconds (30)

Each command polls in this one process until its deadline, so a test waiting
for something starts one reader, not one per look.
"""
import os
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


def alerts(app):
    for node in walk(app):
        if node.getRoleName() == "alert":
            yield node


def alert_text(app):
    for node in alerts(app):
        for child in walk(node):
            if child.getRoleName() == "label" and child.name:
                return child.name
    return None


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    # A program that ended but was not yet waited for is a zombie: gone too.
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def first_sign(app):
    text = alert_text(app)
    if text is not None:
        return f"alert\t{text}"
    for node in walk(app):
        try:
            if node.getRoleName() != "frame" or node.name != "Glimmerpage":
                continue
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[2] >= 600:
                return "window"
        except Exception:
            continue
    return None


def sign_command(pid, seconds):
    deadline = time.time() + seconds
    while True:
        if not alive(pid):
            print("ended")
            return 0
        app = application(pid)
        if app is not None:
            sign = first_sign(app)
            if sign is not None:
                print(sign)
                return 0
        if time.time() > deadline:
            print("nothing")
            return 0
        time.sleep(0.1)


def places(app):
    for node in walk(app):
        try:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        print(f"{node.getRoleName()}\t{node.name}\t{x} {y} {width} {height}")


def role_matches(actual, wanted):
    if wanted == "any":
        return True
    if wanted.startswith("!"):
        return actual != wanted[1:]
    return actual == wanted


def showing_named(app, name, role="any"):
    for node in walk(app):
        try:
            if node.name != name or not role_matches(node.getRoleName(), role):
                continue
            if node.getState().contains(pyatspi.STATE_SHOWING):
                return node
        except Exception:
            continue
    return None


def wait_for(pid, seconds, found):
    """Polls the program's tree until found(app) gives something other than None."""
    deadline = time.time() + seconds
    while True:
        app = application(pid)
        if app is not None:
            result = found(app)
            if result is not None:
                return result
        if time.time() > deadline:
            return None
        time.sleep(0.2)


def named_command(pid, command, args):
    if command == "extents":
        role, name = args[0], args[1]
        seconds = float(args[2]) if len(args) > 2 else 10
        node = wait_for(pid, seconds, lambda app: showing_named(app, name, role))
        if node is None:
            return 1
        x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(x, y, width, height)
        return 0
    name = args[0]
    seconds = float(args[1]) if len(args) > 1 else 10
    if command == "wait-name":
        return 0 if wait_for(pid, seconds, lambda app: showing_named(app, name)) is not None else 1
    gone = wait_for(pid, seconds, lambda app: True if showing_named(app, name) is None else None)
    return 0 if gone else 1


def main():
    pid = int(sys.argv[1])
    command = sys.argv[2]
    if command in ("extents", "wait-name", "wait-no-name"):
        return named_command(pid, command, sys.argv[3:])
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else None
    if command == "first-sign":
        return sign_command(pid, seconds or 30)
    if command == "alert-extents":
        box = wait_for(pid, seconds or 10, lambda app: next(alerts(app), None))
        if box is None:
            return 1
        x, y, width, height = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(x, y, width, height)
        return 0
    deadline = time.time() + (float(sys.argv[3]) if len(sys.argv) > 3 else 10)
    while True:
        app = application(pid)
        if app is not None:
            if command == "texts":
                texts(app)
                return 0
            if command == "places":
                places(app)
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
