"""The whole accessibility tree of the running program, as a screen reader
reads it, and its controls pressed as a screen reader presses them.

    a11y_tree.py PID dump             every object: window, role, name, description,
                                      states, value and actions, one per line
    a11y_tree.py PID check TABLE [partial]
                                      compares the tree with a table of expected
                                      controls (see below); prints what differs
    a11y_tree.py PID press ROLE NAME  runs the press action of the object of that
                                      role and name, a showing one first (waits
                                      up to 10 s)

TABLE lines are  window <TAB> role <TAB> name [<TAB> flags]; "#" starts a
comment. The window is the name of the top-level frame the control lies in.
Flags, comma-separated: "press" (it has a press action), "described" (it has
a description), "checked", "unchecked",
"value=N" (its current value), "description~WORD" (its description contains
WORD). Unless partial, the check also fails for any control in one of the
listed windows whose role is one a user reaches or a screen reader announces
(CONTROL_ROLES) and whose name is empty, and for any such control the table
does not list.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lib"))
import pyatspi  # noqa: E402

import a11y  # noqa: E402

# Roles that a user reaches or a screen reader announces as a thing on screen.
CONTROL_ROLES = {
    "push button", "toggle button", "radio button", "check box", "slider", "link", "text",
    "canvas", "image", "spin button", "combo box", "list", "label", "page tab",
}


def safe(call, default=""):
    try:
        return call()
    except Exception:
        return default


def actions(node):
    action = safe(node.queryAction, None)
    if action is None:
        return []
    return [safe(lambda i=i: action.getName(i)) for i in range(action.nActions)]


def value(node):
    v = safe(node.queryValue, None)
    return None if v is None else safe(lambda: v.currentValue, None)


def flags(node):
    state = node.getState()
    result = []
    for flag, name in ((pyatspi.STATE_ENABLED, "enabled"), (pyatspi.STATE_SHOWING, "showing"),
                       (pyatspi.STATE_CHECKED, "checked")):
        if state.contains(flag):
            result.append(name)
    return result


def windows(app):
    """(frame name, node) for every object under each top-level window."""
    for i in range(app.childCount):
        top = safe(lambda i=i: app.getChildAtIndex(i), None)
        if top is None:
            continue
        window = top.name
        for node in a11y.walk(top):
            yield window, node


def record(window, node):
    names = actions(node)
    return {
        "window": window,
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "states": flags(node),
        "value": value(node),
        "actions": [n.lower() for n in names],
    }


def tree(pid):
    app = a11y.wait_for(pid, 10, lambda app: app)
    if app is None:
        return None
    return [record(window, node) for window, node in windows(app)]


def dump(pid):
    nodes = tree(pid)
    if nodes is None:
        return 1
    for n in nodes:
        print("\t".join([n["window"], n["role"], n["name"], n["description"], ",".join(n["states"]),
                         "" if n["value"] is None else str(n["value"]), ",".join(n["actions"])]))
    return 0


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split("\t")
            window, role, name = parts[0], parts[1], parts[2]
            wanted = [f for f in (parts[3].split(",") if len(parts) > 3 else []) if f]
            rows.append((window, role, name, wanted))
    return rows


def flag_problems(node, wanted):
    problems = []
    for flag in wanted:
        if flag == "press" and "press" not in node["actions"]:
            problems.append(f"no press action (actions: {node['actions']})")
        elif flag == "described" and not node["description"]:
            problems.append("no description")
        elif flag.startswith("description~") and flag.split("~", 1)[1].lower() not in node["description"].lower():
            problems.append(f"description '{node['description']}' does not say '{flag.split('~', 1)[1]}'")
        elif flag == "checked" and flag not in node["states"]:
            problems.append(f"not {flag} (states: {node['states']})")
        elif flag == "unchecked" and "checked" in node["states"]:
            problems.append("checked")
        elif flag.startswith("value=") and node["value"] != float(flag.split("=", 1)[1]):
            problems.append(f"value {node['value']}, not {flag.split('=', 1)[1]}")
    return problems


def check(pid, table_path, partial=False):
    rows = read_table(table_path)
    nodes = tree(pid)
    if nodes is None:
        print("the program is not on the accessibility bus")
        return 1
    failures = []
    listed = set()
    for window, role, name, wanted in rows:
        matches = [n for n in nodes if n["window"] == window and n["role"] == role and n["name"] == name]
        if not matches:
            same_name = [f"{n['role']}" for n in nodes if n["window"] == window and n["name"] == name]
            hint = f" (found as: {', '.join(same_name)})" if same_name else ""
            failures.append(f"{window}: no {role} named '{name}'{hint}")
            continue
        listed.add((window, role, name))
        problems = flag_problems(matches[0], wanted)
        if problems:
            failures.append(f"{window}: {role} '{name}': {'; '.join(problems)}")
    windows_checked = set() if partial else {row[0] for row in rows}
    for n in nodes:
        if n["window"] not in windows_checked or n["role"] not in CONTROL_ROLES:
            continue
        if not n["name"]:
            failures.append(f"{n['window']}: a {n['role']} has no name")
        elif (n["window"], n["role"], n["name"]) not in listed:
            failures.append(f"{n['window']}: {n['role']} '{n['name']}' is not in the table")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


def named(app, role, name):
    """The showing object of that role and name, else a hidden one (an item
    of a closed menu)."""
    found = a11y.showing_named(app, name, role)
    if found is not None:
        return found
    for node in a11y.walk(app):
        if safe(lambda: node.name) == name and safe(node.getRoleName) == role:
            return node
    return None


def find(pid, role, name):
    return a11y.wait_for(pid, 10, lambda app: named(app, role, name))


def press(pid, role, name):
    node = find(pid, role, name)
    if node is None:
        print(f"no showing {role} named '{name}'")
        return 1
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            return 0 if action.doAction(i) else 1
    print(f"the {role} '{name}' has no press action")
    return 1


def main():
    pid = int(sys.argv[1])
    command = sys.argv[2]
    if command == "dump":
        return dump(pid)
    if command == "check":
        return check(pid, sys.argv[3], len(sys.argv) > 4 and sys.argv[4] == "partial")
    if command == "press":
        return press(pid, sys.argv[3], sys.argv[4])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
