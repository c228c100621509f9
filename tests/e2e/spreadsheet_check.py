"""Opens CSV files in a running LibreOffice as a player does, and checks that
every cell holds what the file says.

    spreadsheet_check.py PIPE SEPARATOR FILE... [--player NAME]...

LibreOffice listens on the UNO pipe PIPE. Each file is opened with the
interaction handler of LibreOffice's own window, so that its Text Import dialog
comes up with the settings a new user has; the calling test presses Enter in
it, changing nothing. The file is then read again by Python's csv module with
the SEPARATOR the test expects for the session's locale, and each cell of the
sheet must match its field: a field written as a number (with the locale's
decimal point) must be a number cell of that value, any other field a text cell
of exactly that text. The columns of counts, money and chances must hold such
numbers, and a "player" column the NAMEs given, as a player sees them. Ends
LibreOffice, then exits 1 with the differences, 0 when all match.
"""

import argparse
import csv
import os
import re
import sys
import time

import uno

# The columns of the two files that hold numbers.
NUMBER_COLUMNS = {"hand", "game", "bet", "player_points", "computer_points", "money_after",
                  "decisions", "mistakes", "cost", "decision", "points", "win_if_stop",
                  "win_if_draw"}
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException


def connect(pipe, timeout):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + timeout
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except NoConnectException:
            if time.monotonic() > deadline:
                sys.exit(f"spreadsheet_check: LibreOffice did not listen on {pipe} within {timeout}s")
            time.sleep(0.2)


def open_as_player(context, desktop, path):
    manager = context.ServiceManager
    handler = PropertyValue()
    handler.Name = "InteractionHandler"
    handler.Value = manager.createInstanceWithContext("com.sun.star.task.InteractionHandler", context)
    url = uno.systemPathToFileUrl(os.path.abspath(path))
    document = desktop.loadComponentFromURL(url, "_default", 0, (handler,))
    if document is None:
        sys.exit(f"spreadsheet_check: LibreOffice opened nothing of {path}")
    return document


def sheet_cells(document):
    """Every used cell of the first sheet: (is a number, its value, its text)."""
    sheet = document.Sheets.getByIndex(0)
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    end = cursor.RangeAddress
    rows = []
    for row in range(end.EndRow + 1):
        cells = []
        for column in range(end.EndColumn + 1):
            cell = sheet.getCellByPosition(column, row)
            cells.append((cell.Type.value == "VALUE", cell.Value, cell.String))
        rows.append(cells)
    return rows


def file_rows(path, separator):
    with open(path, encoding="utf-8-sig", newline="") as file:
        return list(csv.reader(file, delimiter=separator, strict=True))


def differences(expected_rows, cells, decimal_point, names):
    number = re.compile(r"-?\d+(" + re.escape(decimal_point) + r"\d+)?")
    found = []
    header = expected_rows[0]
    for column, title in enumerate(header):
        fields = [row[column] for row in expected_rows[1:] if column < len(row)]
        if title in NUMBER_COLUMNS:
            found += [f"column {title}: {field!r} is not a number written with {decimal_point!r}"
                      for field in fields if not number.fullmatch(field)]
        if title == "player" and set(fields) != set(names):
            found.append(f"column player: {sorted(set(fields))}, not {sorted(names)}")
    if len(cells) != len(expected_rows):
        found.append(f"{len(cells)} rows in the sheet, {len(expected_rows)} in the file")
    for row, (fields, sheet_row) in enumerate(zip(expected_rows, cells), start=1):
        if len(sheet_row) != len(fields):
            found.append(f"row {row}: {len(sheet_row)} cells, {len(fields)} fields: {[c[2] for c in sheet_row]}")
            continue
        for column, (field, (is_number, value, text)) in enumerate(zip(fields, sheet_row), start=1):
            where = f"row {row}, column {column}"
            if number.fullmatch(field):
                wanted = float(field.replace(decimal_point, "."))
                if not is_number or abs(value - wanted) > 1e-9:
                    found.append(f"{where}: the field {field!r} is {'the number ' + repr(value) if is_number else 'the text ' + repr(text)}")
            elif is_number or text != field:
                found.append(f"{where}: the field {field!r} is {'the number ' + repr(value) if is_number else 'the text ' + repr(text)}")
    return found


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("pipe")
    arguments.add_argument("separator", choices=[",", ";"])
    arguments.add_argument("files", nargs="+")
    arguments.add_argument("--player", action="append", default=[])
    given = arguments.parse_args()
    decimal_point = "," if given.separator == ";" else "."
    context = connect(given.pipe, 180)
    desktop = context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
    failed = False
    for path in given.files:
        expected = file_rows(path, given.separator)
        if len(expected) < 2 or len(expected[0]) < 5:
            print(f"{path} has no rows in columns apart by {given.separator!r}")
            failed = True
            continue
        document = open_as_player(context, desktop, path)
        cells = sheet_cells(document)
        document.close(True)
        found = differences(expected, cells, decimal_point, given.player)
        numbers = sum(is_number for row in cells[1:] for is_number, _, _ in row)
        print(f"{path}: {len(cells)} rows of {len(cells[0])} cells, {numbers} numbers")
        for line in found[:20]:
            print("  " + line)
        failed = failed or bool(found)
    try:
        desktop.terminate()
    except Exception:  # the office goes away while it answers
        pass
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
