#!/usr/bin/python3
"""Checks a purchase list CSV the program wrote against the sheets the optimizer laid out and the
materials' prices in its database, read read-only.

    check_purchase_csv.py [--typed PRICE] <csv> <database> <sheets laid out> <material>...

Each row's cost per unit is the price its material holds in the database (the first row's the
PRICE typed into its cost cell, with --typed, which must differ from the stored one) and its
total the sheets of that row times that price; the rows' sheets add up to the sheets laid out; each named
material has a row. On success the list's total cost ("total: <cost>") and the materials of its
rows ("material: <name>") are printed, one a line.
"""

import csv
import sqlite3
import sys

# Prices and totals are the decimals given, not floats widened: a float's noise shows.
TOLERANCE = 1e-7


def prices(database):
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    found = {}
    for name, price in connection.execute("SELECT material_name, cost_per_unit FROM material"):
        found.setdefault(name, set()).add(round(float(price or 0), 4))
    connection.close()
    return found


def main(csv_path, database, sheets, materials, typed=None):
    with open(csv_path, newline="", encoding="utf-8") as handle:
        rows = list(csv.DictReader(handle))
    if not rows:
        raise SystemExit("%s holds no rows" % csv_path)
    needed = ["Material name", "Cost per unit", "Total units", "Total cost per unit"]
    missing = [column for column in needed if column not in rows[0]]
    if missing:
        raise SystemExit("%s lacks the columns %s; it has %s" % (csv_path, missing, list(rows[0].keys())))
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
