#!/usr/bin/python3
"""Reads the running Quillora over AT-SPI, as a screen reader does, and checks
what it finds. Each check retries for up to 20 seconds, since the tree follows
the windows with a delay (a long one for a slow program on a busy machine);
it exits 1 with a message when it still fails.

  atspi_check.py names                  every push button, text box, combo box
                                        and page tab of the main window has a
                                        Chinese name; prints them all
  atspi_check.py button TITLE NAME      the window TITLE has a push button NAME
  atspi_check.py focused NAME           the control with the focus is NAME
  atspi_check.py tab NAME               the tab bar has the focus, on the tab
                                        NAME
  atspi_check.py disabled TITLE NAME... the push buttons of the window TITLE
                                        that are not sensitive are exactly NAMEs
  atspi_check.py says NAME TEXT         the control NAME of the main window
                                        says TEXT first after its name, as its
                                        description or its text
  atspi_check.py holds NAME TEXT        the control NAME's description or text
                                        holds TEXT somewhere
  atspi_check.py text NAME TEXT         the main window's control NAME holds
                                        TEXT, as its text
  atspi_check.py tabs                   prints the main window's page tabs in
                                        their order, one a line
  atspi_check.py showing NAME           the control NAME is on the screen:
                                        its page is the one shown
  atspi_check.py within TITLE NAME...   the controls NAME lie whole inside the
                                        window TITLE, which shows no scroll bar
  atspi_check.py centre NAME            prints "X Y", the screen point at the
                                        middle of the control NAME on the
                                        screen, for a click there

Needs DBUS_SESSION_BUS_ADDRESS of the program's session bus, on which the
accessibility bus launcher runs.
"""
import re
import sys
import time

import pyatspi

APPLICATION = "quillora"
CONTROL_ROLES = {"push button", "text", "combo box", "page tab"}
CHINESE = re.compile("[\u4e00-\u9fff]")


class Mismatch(Exception):
    pass


def applications():
    # Under Qt's GTK 3 theme, GTK registers the program a second time, with
    # no windows: every one of that name is searched.
    desktop = pyatspi.Registry.getDesktop(0)  # afresh: new windows join the tree
    apps = [app for app in (desktop.getChildAtIndex(index) for index in range(desktop.childCount))
            if app is not None and app.name == APPLICATION]
    if not apps:
        raise Mismatch("no application named %r on the accessibility bus" % APPLICATION)
    return apps


def window(title):
    for app in applications():
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == title:
                return child
    raise Mismatch("no window named %r" % title)


def every_node():
    for app in applications():
        yield from descendants(app)


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(node):
    return node.getState()


def check_names():
    found = [(node.getRoleName(), node.name) for node in descendants(window("Quillora"))
             if node.getRoleName() in CONTROL_ROLES]
    if not found:
        raise Mismatch("the main window shows no controls")
    for role, name in found:
        if not CHINESE.search(name or ""):
            raise Mismatch("the %s %r has no Chinese name" % (role, name))
    return "\n".join("%s: %s" % control for control in found)


def check_button(title, name):
    buttons = [node.name for node in descendants(window(title)) if node.getRoleName() == "push button"]
    if name not in buttons:
        raise Mismatch("the window %r has the buttons %r, not %r" % (title, buttons, name))
    return "%s: %s" % (title, buttons)


def lineage(node):
    while node is not None:
        yield node
        node = node.parent


def check_focused(name):
    # Qt reports the current page tab as focused too, whatever has the focus,
    # the current item of a focused list or table, and a nameless part or container of
    # the focused control (the frame of a text area, the tab widget around
    # its tab bar).
    nodes = [node for node in every_node()
             if states(node).contains(pyatspi.STATE_FOCUSED) and node.getRoleName() not in ("page tab", "list item", "table cell")]
    named = [node for node in nodes if node.name]
    focused = [node.name for node in nodes
               if node.name or not any(node in list(lineage(other)) or other in list(lineage(node)) for other in named)]
    if focused != [name]:
        raise Mismatch("the focus is on %r, not on %r" % (focused, name))
    return "focused: %s" % name


def check_tab(name):
    focused = [node for node in every_node() if states(node).contains(pyatspi.STATE_FOCUSED)]
    bars = [node for node in focused if node.getRoleName() == "page tab list"]
    tabs = [node.name for node in focused if node.getRoleName() == "page tab"]
    if not bars or tabs != [name]:
        where = "the tab bar" if bars else "%r" % [node.name for node in focused if node.getRoleName() != "page tab"]
        raise Mismatch("the focus is on %s, on the tab %r, not on the tab bar on %r" % (where, tabs, name))
    return "focused: the tab %s" % name


def list_tabs():
    tabs = [node.name for node in descendants(window("Quillora")) if node.getRoleName() == "page tab"]
    if not tabs:
        raise Mismatch("the main window shows no page tabs")
    return "\n".join(tabs)


def check_disabled(title, *names):
    buttons = [node for node in descendants(window(title)) if node.getRoleName() == "push button"]
    disabled = sorted(node.name for node in buttons if not states(node).contains(pyatspi.STATE_SENSITIVE))
    if not buttons or disabled != sorted(names):
        raise Mismatch("the window %r has the unavailable buttons %r, not %r" % (title, disabled, sorted(names)))
    return "%s: unavailable %s" % (title, disabled)


def check_says(name, text):
    controls = [node for node in every_node() if node.name == name]
    if not controls:
        raise Mismatch("no control named %r" % name)
    said = controls[0].description or ""
    if not said.startswith(text):
        try:
            said = controls[0].queryText().getText(0, -1)
        except NotImplementedError:
            pass
    if not said.startswith(text):
        raise Mismatch("the control %r says %r, not %r" % (name, said, text))
    return "%s: %s" % (name, said)


def check_holds(name, text):
    controls = [node for node in every_node() if node.name == name]
    if not controls:
        raise Mismatch("no control named %r" % name)
    held = controls[0].description or ""
    if text not in held:
        try:
            held = controls[0].queryText().getText(0, -1)
        except NotImplementedError:
            pass
    if text not in held:
        raise Mismatch("the control %r holds %r, not %r" % (name, held, text))
    return "%s holds %s" % (name, text)


def check_text(name, text):
    # A table of answers holds its lines as its description.
    controls = [node for node in every_node() if node.name == name]
    if not controls:
        raise Mismatch("no control named %r" % name)
    try:
        held = controls[0].queryText().getText(0, -1)
    except NotImplementedError:
        held = controls[0].description
    if held != text:
        raise Mismatch("%r holds %r, not %r" % (name, held, text))
    return "%s: %s" % (name, held)


def check_showing(name):
    controls = [node for node in every_node() if node.name == name]
    if not controls:
        raise Mismatch("no control named %r" % name)
    if not states(controls[0]).contains(pyatspi.STATE_SHOWING):
        raise Mismatch("%r is not showing" % name)
    return "showing: %s" % name


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.x + box.width, box.y + box.height


def check_within(title, *names):
    frame = window(title)
    left, top, right, bottom = extents(frame)
    for name in names:
        controls = [node for node in descendants(frame) if node.name == name]
        if not controls or not states(controls[0]).contains(pyatspi.STATE_SHOWING):
            raise Mismatch("no control %r showing in %r" % (name, title))
        x0, y0, x1, y1 = extents(controls[0])
        if x1 <= x0 or y1 <= y0 or x0 < left or y0 < top or x1 > right or y1 > bottom:
            raise Mismatch("%r at %r lies outside %r at %r" % (name, (x0, y0, x1, y1), title, (left, top, right, bottom)))
    bars = [node for node in descendants(frame) if node.getRoleName() == "scroll bar"
            and states(node).contains(pyatspi.STATE_SHOWING) and extents(node)[2] > extents(node)[0]]
    if bars:
        raise Mismatch("%r shows %d scroll bar(s)" % (title, len(bars)))
    return "%s: %s whole, no scroll bar" % (title, ", ".join(names))


def centre(name):
    controls = [node for node in every_node()
                if node.name == name and states(node).contains(pyatspi.STATE_SHOWING)]
    if not controls:
        raise Mismatch("no control %r showing" % name)
    x0, y0, x1, y1 = extents(controls[0])
    if x1 <= x0 or y1 <= y0:
        raise Mismatch("%r has no size yet" % name)
    return "%d %d" % ((x0 + x1) // 2, (y0 + y1) // 2)


def control_extents(name):
    controls = [node for node in every_node()
                if node.name == name and states(node).contains(pyatspi.STATE_SHOWING)
                and node.getRoleName() != "list item"]
    if not controls:
        raise Mismatch("no control %r showing" % name)
    # Of two controls of one name (单位 in the main window and in 工具箱), the focused one.
    controls.sort(key=lambda node: not states(node).contains(pyatspi.STATE_FOCUSED))
    x0, y0, x1, y1 = extents(controls[0])
    if x1 <= x0 or y1 <= y0:
        raise Mismatch("%r has no size yet" % name)
    return "%d %d %d %d" % (x0, y0, x1, y1)


CHECKS = {"centre": centre, "extents": control_extents, "within": check_within, "holds": check_holds, "names": check_names, "button": check_button, "focused": check_focused, "tab": check_tab, "tabs": list_tabs,
          "disabled": check_disabled,
          "says": check_says, "text": check_text, "showing": check_showing}


def main(command, *arguments):
    deadline = time.monotonic() + 20  # a slow program on a busy machine
    while True:
        try:
            print(CHECKS[command](*arguments))
            return 0
        except Mismatch as mismatch:
            if time.monotonic() > deadline:
                print("AT-SPI: %s" % mismatch, file=sys.stderr)
                return 1
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
