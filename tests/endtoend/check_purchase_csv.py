#!/usr/bin/python3
"""Checks a purchase list CSV the program wrote against the sheets the optimizer laid out and the
materials' prices in its database, read read-only.

    check_purchase_csv.py [--typed PRICE] <csv> <database> <sheets laid out> <material>...

Each row's material type, thickness, width and length are its material's stored ones (in
millimetres, or in inches where the volume is in board feet; a material kept in millimetres
reads "18 mm" there too), and its volume is its sheets'
(cubic millimetres or board feet). Each row's cost per unit is the price its material holds in the database (the first row's the
PRICE typed into its cost cell, with --typed, which must differ from the stored one) and its
total the sheets of that row times that price; the rows' sheets add up to the sheets laid out; each named
material has a row. On success the list's total cost ("total: <cost>") and the materials of its
rows ("material: <name>") are printed, one a line.
"""

import csv
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_parts_csv  # noqa: E402
import project_rows  # noqa: E402

# Prices and totals are the decimals given, not floats widened: a float's noise shows.
TOLERANCE = 1e-7


MM_PER_INCH = 25.4
CUBIC_INCHES_PER_BOARD_FOOT = 144.0
# The volume's column names the unit of the list's lengths.
VOLUME_COLUMNS = {"Total volume (mm³)": False, "Total volume (board feet)": True}
# Lengths printed to six digits, or as fractions of an inch to 1/64: within what that rounds.
RELATIVE_TOLERANCE = 1e-6
FRACTION_TOLERANCE = 1 / 128 + 1e-9


def prices(database):
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    found = {}
    for name, price in connection.execute("SELECT material_name, cost_per_unit FROM material"):
        found.setdefault(name, set()).add(round(float(price or 0), 4))
    connection.close()
    return found


def stock(database, imperial):
    """Each material's kind, thickness, width and length as stored, in the list's unit, and as
    stored in the material's own millimetres when it is bought by the millimetre for an inch
    list (else None)."""

    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    found = {}
    for name, kind, thickness, width, length, in_inches in connection.execute(
            "SELECT material_name, material_type, thickness, width, length, imperial_units FROM material"):
        factor = 1.0 if bool(in_inches) == imperial else (1 / MM_PER_INCH if imperial else MM_PER_INCH)
        sides = [float(v or 0) for v in (thickness, width, length)]
        bought = tuple(sides) if imperial and not in_inches else None
        found.setdefault(name, []).append((project_rows.material_type(kind), *(v * factor for v in sides), bought))
    connection.close()
    return found


def millimetres(text):
    """A length given as the millimetres a sheet is bought in ("18 mm"); None for any other text."""
    value, _, unit = text.strip().rpartition(" ")
    if unit != "mm":
        return None
    try:
        return float(value)
    except ValueError:
        return None


def near(shown, stored):
    return abs(shown - stored) <= max(RELATIVE_TOLERANCE * max(abs(stored), 1.0), FRACTION_TOLERANCE)


def printed_precision(text):
    """Half the last digit a number is printed to: the most its rounding moved it."""
    _, _, decimals = text.strip().partition(".")
    return 0.5 * 10 ** -len(decimals)


def stock_faults(row, materials, imperial, volume_column):
    """The row's material kind, sheet size and volume: its sheets of the stored size, in cubic
    millimetres or board feet."""
    name = row["Material name"]
    if len(materials.get(name, [])) != 1:
        return ["%r: %d materials of that name in the database" % (name, len(materials.get(name, [])))]
    kind, thickness, width, length, bought = materials[name][0]
    faults = []
    if row["Material type"] != kind:
        faults.append("%r: material type %r, stored %r" % (name, row["Material type"], kind))
    for n, (column, stored) in enumerate((("Thickness", thickness), ("Width", width), ("Length", length))):
        if bought is not None:
            # A sheet bought by the millimetre is listed as it is bought, in an inch list too.
            shown = millimetres(row[column])
            if shown is None or abs(shown - bought[n]) > RELATIVE_TOLERANCE * max(bought[n], 1.0):
                faults.append("%r: %s %s, stored %.6g mm" % (name, column.lower(), row[column], bought[n]))
        elif not near(check_parts_csv.number(row[column]), stored):
            faults.append("%r: %s %s, stored %.6g" % (name, column.lower(), row[column], stored))
    volume = int(row["Total units"]) * thickness * width * length
    if imperial:
        volume /= CUBIC_INCHES_PER_BOARD_FOOT
    if abs(float(row[volume_column]) - volume) > printed_precision(row[volume_column]) + 1e-9 * volume:
        faults.append("%r: %s %s, %s sheets of the stored size make %.6g" % (
            name, volume_column, row[volume_column], row["Total units"], volume))
    return faults


def main(csv_path, database, sheets, materials, typed=None):
    with open(csv_path, newline="", encoding="utf-8") as handle:
        rows = list(csv.DictReader(handle))
    if not rows:
        raise SystemExit("%s holds no rows" % csv_path)
    needed = ["Material type", "Material name", "Thickness", "Width", "Length", "Cost per unit", "Total units",
              "Total cost per unit"]
    missing = [column for column in needed if column not in rows[0]]
    volume_column = next((column for column in VOLUME_COLUMNS if column in rows[0]), None)
    if missing or volume_column is None:
        raise SystemExit("%s lacks the columns %s; it has %s" % (csv_path, missing or list(VOLUME_COLUMNS),
                                                                 list(rows[0].keys())))
    imperial = VOLUME_COLUMNS[volume_column]
    stored_stock = stock(database, imperial)
    # The line under the rows sums them.
    first = next(iter(rows[0]))
    grand = [row for row in rows if row[first] == "Grand total"]
    rows = [row for row in rows if row[first] != "Grand total"]
    stored = prices(database)
    faults = []
    total_sheets = 0
    total_cost = 0.0
    for row in rows:
        name = row["Material name"]
        price = stored.get(name, set())
        if len(price) != 1:
            faults.append("%r: %d prices in the database" % (name, len(price)))
            continue
        price = next(iter(price))
        held = "the database holds"
        if typed is not None and row is rows[0]:
            if abs(typed - price) <= TOLERANCE:
                faults.append("%r: the price typed is the stored one; the edit would not show" % name)
            price, held = typed, "the price typed is"
        faults += stock_faults(row, stored_stock, imperial, volume_column)
        units = int(row["Total units"])
        cost = float(row["Total cost per unit"])
        total_sheets += units
        total_cost += cost
        if abs(float(row["Cost per unit"]) - price) > TOLERANCE:
            faults.append("%r: cost per unit %s, %s %s" % (name, row["Cost per unit"], held, price))
        if abs(cost - units * price) > TOLERANCE:
            faults.append("%r: total %s, but %d sheets x %s = %.2f" % (name, cost, units, price, units * price))
    if len(grand) != 1 or abs(float(grand[0]["Total cost per unit"] or "nan") - total_cost) > TOLERANCE:
        faults.append("the grand total %s is not the rows' %.2f" % ([g["Total cost per unit"] for g in grand],
                                                                    total_cost))
    if total_sheets != sheets:
        faults.append("the list buys %d sheets, the optimizer laid out %d" % (total_sheets, sheets))
    shown = {row["Material name"] for row in rows}
    for material in materials:
        if material not in shown:
            faults.append("no row for %r; rows: %s" % (material, sorted(shown)))
    if faults:
        raise SystemExit("%s\n%s" % (csv_path, "\n".join(faults)))
    print("total: %.2f" % total_cost)
    for material in sorted(shown):
        print("material: " + material)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    typed_price = None
    if arguments[:1] == ["--typed"] and len(arguments) > 1:
        typed_price, arguments = float(arguments[1]), arguments[2:]
    if len(arguments) < 3:
        raise SystemExit(__doc__)
    main(arguments[0], arguments[1], int(arguments[2]), arguments[3:], typed_price)
