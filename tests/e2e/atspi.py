#!/usr/bin/python3
"""What a screen reader sees of the running program, through AT-SPI.

  atspi.py tree [--all]          every object of the program that is showing (with --all, every
                                 one), one a line: depth, role, name, value (for a value) and
                                 description
  atspi.py press ROLE NAME [WINDOW]
                                 does the first action (a button's or link's press) of the first
                                 showing and enabled object with that role and name, in the
                                 showing window of that name when one is named (a chooser has its
                                 own Cancel button)
  atspi.py wait ROLE NAME [S]    waits up to S seconds (default 10) until such an object shows

Exit code 0 on success, 1 when the program or the object is not found.
"""
import sys
import time

import pyatspi

APP = "vantor"


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP:
                return app
        except Exception:  # an application that went away while being asked
            continue
    return None


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING)


def walk(acc, depth=0, everything=False):
    """Showing objects under acc, depth first, with their depth."""
    try:
        count = acc.childCount
    except Exception:  # gone: a window that closed while being read
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
            if child is None or not (everything or showing(child)):
                continue
        except Exception:
            continue
        yield depth, child
        yield from walk(child, depth + 1, everything)


def describe(acc):
    parts = [acc.getRoleName(), acc.name or ""]
    try:
        parts.append("%g" % acc.queryValue().currentValue)
    except NotImplementedError:
        parts.append("")
    parts.append((acc.description or "").replace("\n", "\\n"))
    return "\t".join(parts)


def find(role, name, window=None, enabled=False):
    app = application()
    if app is None:
        return None

    def matches(acc):
        return acc.getRoleName() == role and acc.name == name and (
            not enabled or acc.getState().contains(pyatspi.STATE_SENSITIVE))

    for depth, acc in walk(app):
        if depth == 0 and window is not None and acc.name != window:
            continue
        if window is not None and depth == 0:
            for _, inner in walk(acc):
                if matches(inner):
                    return inner
            continue
        if matches(acc):
            return acc
    return None


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "tree" and len(argv) in (2, 3):
        app = application()
        if app is None:
            print("no application named %s" % APP, file=sys.stderr)
            return 1
        for depth, acc in walk(app, everything=argv[2:] == ["--all"]):
            print("%d\t%s" % (depth, describe(acc)))
        return 0
    if command == "press" and len(argv) in (4, 5):
        acc = find(argv[2], argv[3], argv[4] if len(argv) == 5 else None, enabled=True)
        if acc is None:
            print("no showing %s named %r" % (argv[2], argv[3]), file=sys.stderr)
            return 1
        action = acc.queryAction()
        if action.nActions < 1:
            print("%s %r has no action" % (argv[2], argv[3]), file=sys.stderr)
            return 1
        action.doAction(0)
        return 0
    if command == "wait" and len(argv) in (4, 5):
        limit = time.time() + (float(argv[4]) if len(argv) == 5 else 10.0)
        while time.time() < limit:
            try:
                if find(argv[2], argv[3]) is not None:
                    return 0
            except Exception:  # asked while the tree changed; ask again
                pass
            time.sleep(0.2)
        print("no showing %s named %r appeared" % (argv[2], argv[3]), file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
