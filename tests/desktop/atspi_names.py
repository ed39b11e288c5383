#!/usr/bin/python3
"""What a screen reader reads for the controls of the program's windows, from the real
accessibility bus (AT-SPI), as Orca gets it.

  atspi_names.py check WINDOW [ROLE:NAME ...]
      Every control shown in the window whose title starts with WINDOW is read with a name that
      has a word in it; a drop-down list is read by its label (Qt's bridge gives the current item
      as its name), and no two lists of the window share one. Each ROLE:NAME given must be among
      them. Prints how many controls were read; exits 1 with what is wrong.
  atspi_names.py press WINDOW ROLE NAME
      Presses the control, as a screen reader's user does.
"""
import re
import sys
import time

import pyatspi

CONTROLS = {"push button", "toggle button", "check box", "radio button", "combo box", "text",
            "password text", "spin button", "slider", "list", "table", "page tab"}


def window_named(title, tries=20):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            for window in app or []:
                if window is not None and window.name.startswith(title) \
                        and window.getState().contains(pyatspi.STATE_SHOWING):
                    time.sleep(1)  # the window lays itself out and shows its controls
                    return window
        time.sleep(0.25)
    sys.exit(f"no window «{title}» shown on the bus")


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return ", ".join(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return ""


def controls(node):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() in CONTROLS and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child
        yield from controls(child)


def spoken(node):
    """The name a screen reader reads: a list's label; another control's name, else its label."""
    if node.getRoleName() == "combo box":
        return label_of(node)
    return node.name or label_of(node)


def check(title, expected):
    window = window_named(title)
    problems = []
    read = []
    lists = {}
    for node in controls(window):
        role, name = node.getRoleName(), spoken(node)
        read.append(f"{role}:{name}")
        if not re.search(r"[A-Za-zА-Яа-яЁё]", name):
            problems.append(f"a {role} is read as «{name}» (its value: «{node.name}»)")
        if role == "combo box":
            lists.setdefault(name, 0)
            lists[name] += 1
    problems += [f"{count} lists are all read as «{name}»" for name, count in lists.items()
                 if count > 1]
    problems += [f"no {item.split(':', 1)[0]} read as «{item.split(':', 1)[1]}»"
                 for item in expected if item not in read]
    if problems:
        print("read:", ", ".join(read), file=sys.stderr)
        sys.exit(f"«{title}»: " + "; ".join(problems))
    print(f"«{title}»: {len(read)} controls, each read by what it is")


def press(title, role, name):
    window = window_named(title)
    node = pyatspi.findDescendant(
        window, lambda n: n is not None and n.getRoleName() == role and n.name == name)
    if node is None:
        sys.exit(f"«{title}» has no {role} «{name}»")
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


if sys.argv[1] == "check":
    check(sys.argv[2], sys.argv[3:])
else:
    press(*sys.argv[2:5])
