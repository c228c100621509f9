"""Reads the running game through the accessibility bus (AT-SPI), as a screen
reader does. Run by the system's python3, which has pyatspi.

  atspi_probe.py listen            prints "ready", then one line per name or
                                   description change: "<name|description>
                                   <role> <new text>", tab-separated, until killed
  atspi_probe.py find ROLE NAME    succeeds when a showing object has that role and name
  atspi_probe.py table             the table's name and description, one a line
  atspi_probe.py label DESCRIPTION the text of the label with that description
  atspi_probe.py press NAME        presses the push button through its action
  atspi_probe.py radios            the names of the showing radio buttons, one a line

Every command but listen prints what it read on standard output, fails with
status 1 and a message when it does not find what it looks for.
"""

import sys

import pyatspi

PROGRAM = "Kestrune"


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    fail(f"{PROGRAM} is not on the accessibility bus")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def find_all(role):
    """Every showing object with this role (an AT-SPI role name, e.g. "push button")."""
    return pyatspi.findAllDescendants(
        program(), lambda o: o is not None and o.getRoleName() == role and showing(o))


def find_one(role, name):
    found = [o for o in find_all(role) if o.name == name]
    if len(found) != 1:
        fail(f'{len(found)} showing objects of role "{role}" named "{name}"')
    return found[0]


def listen():
    def note(event):
        # As a screen reader does, the text is read from the object that changed.
        source = event.source
        if event.type.endswith("accessible-name"):
            kind, text = "name", source.name
        else:
            kind, text = "description", source.description
        print(f"{kind}\t{source.getRoleName()}\t{text}", flush=True)

    pyatspi.Registry.registerEventListener(
        note, "object:property-change:accessible-name",
        "object:property-change:accessible-description")
    print("ready", flush=True)
    pyatspi.Registry.start()


def press(name):
    button = find_one("push button", name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(f'"{name}" has no Press action')


def main(args):
    command, rest = args[0], args[1:]
    if command == "listen":
        listen()
    elif command == "find":
        find_one(rest[0], rest[1])
    elif command == "table":
        panels = find_all("panel")
        if len(panels) != 1:
            fail(f"{len(panels)} showing panels, not the one table")
        print(panels[0].name)
        print(panels[0].description)
    elif command == "label":
        labels = [o for o in find_all("label") if o.description == rest[0]]
        if len(labels) != 1:
            fail(f'{len(labels)} showing labels described as "{rest[0]}"')
        print(labels[0].name)
    elif command == "press":
        press(rest[0])
    elif command == "radios":
        for radio in find_all("radio button"):
            print(radio.name)
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
