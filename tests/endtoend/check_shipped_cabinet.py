#!/usr/bin/python3
"""Checks the shipped base cabinet of a first start against the table of the common cabinet of
its unit (shipped-base-cabinet.csv beside this script), in the saved project and in the cut
list CSV the program wrote.

    check_shipped_cabinet.py <cut list csv> <database> <project name>
    check_shipped_cabinet.py --cabinet <cabinet name> <database> <project name>

The second form checks one cabinet of a larger project, as the wizard added it at its defaults:
its saved boards alone.

Every length is in the project's unit: millimetres in a metric project, inches in an imperial
one (the table's rows "mm" and "in"). The project's boards and the cut list's rows must each
give the table part by part: the part's count, thickness and face (its two sizes, larger
first). Each board's material is as thick as the board, and no two boards of the cabinet share
space: their stored boxes, a door's boards moved by the door's place, meet at most at a face.
"""

import csv
import os
import sqlite3
import sys
from collections import Counter
from fractions import Fraction

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shipped-base-cabinet.csv")
MM_PER_INCH = 25.4
# Stored lengths keep three decimals; the cut list prints fractions to 1/64 in.
TOLERANCE = {"mm": 0.001, "in": 0.001}
TOUCH = 1e-4


def table(units):
    """The table's parts of the unit: name -> (count, thickness, length, width)."""
    with open(TABLE, newline="", encoding="utf-8") as handle:
        return {row["part"]: (int(row["count"]), float(row["thickness"]), float(row["length"]), float(row["width"]))
                for row in csv.DictReader(handle) if row["units"] == units}


def number(text):
    """A size as the cut list writes it: a decimal, or whole and fraction ("23 3/4", "3/4")."""
    text = text.strip()
    if "/" not in text:
        return float(text)
    return float(sum(Fraction(piece) for piece in text.split()))


def part(thickness, a, b):
    return (thickness, max(a, b), min(a, b))


def compare(what, found, expected, tolerance):
    """Faults of the parts found (name -> list of (thickness, length, width)) against the table."""
    faults = []
    for name in sorted(set(found) | set(expected)):
        if name not in expected:
            faults.append("%s: %s is no part of the shipped cabinet" % (what, name))
            continue
        count, *size = expected[name]
        sizes = found.get(name, [])
        if len(sizes) != count:
            faults.append("%s: %d of %s, the table has %d" % (what, len(sizes), name, count))
        for got in sizes:
            if any(abs(g - e) > tolerance for g, e in zip(got, size)):
                faults.append("%s: %s is %s (thickness, length, width), the table %s" % (what, name, got, tuple(size)))
    return faults


def stored_boards(connection, project_id):
    """Each board of the project: name, thickness and face, its box in its cabinet's frame, its
    cabinet and its material's id."""
    boards = []
    for row in connection.execute(
            "SELECT b.board_board_name, b.board_board_thickness_direction, b.board_height, b.board_width,"
            " b.board_depth, b.board_bottom, b.board_left, b.board_back, b.material_id,"
            " COALESCE(b.assembly_id, d.assembly_id),"
            " COALESCE(d.door_bottom, 0), COALESCE(d.door_left, 0), COALESCE(d.door_back, 0)"
            " FROM board b LEFT JOIN door d ON d.door_id = b.door_id"
            " JOIN assembly a ON a.assembly_id = COALESCE(b.assembly_id, d.assembly_id)"
            " WHERE a.project_id = ? ORDER BY b.board_id", (project_id,)):
        name, direction, h, w, d, bottom, left, back, material, cabinet, db, dl, dd = row
        size = (h, w, d)
        face = [s for axis, s in enumerate(size) if axis != direction]
        low = (bottom + db, left + dl, back + dd)
        boards.append({"name": name, "part": part(size[direction], *face), "low": low,
                       "high": tuple(l + s for l, s in zip(low, size)), "cabinet": cabinet, "material": material})
    return boards


def overlaps(a, b):
    return all(a["low"][i] < b["high"][i] - TOUCH and b["low"][i] < a["high"][i] - TOUCH for i in range(3))


def main(csv_path, database, project, assembly=None):
    """With an assembly's name, only that cabinet's saved boards, and no cut list."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    found = connection.execute("SELECT project_id, project_units FROM project WHERE project_project_name = ?",
                               (project,)).fetchall()
    if len(found) != 1:
        raise SystemExit("%d projects named %r in %s" % (len(found), project, database))
    project_id, imperial = found[0]
    units = "in" if imperial else "mm"
    expected = table(units)
    boards = stored_boards(connection, project_id)
    if assembly is not None:
        ids = [i for (i,) in connection.execute(
            "SELECT assembly_id FROM assembly WHERE project_id = ? AND assembly_assembly_name = ?", (project_id, assembly))]
        if len(ids) != 1:
            raise SystemExit("%d cabinets named %r in the project %r" % (len(ids), assembly, project))
        boards = [board for board in boards if board["cabinet"] == ids[0]]
    faults = []

    stored = {}
    for board in boards:
        stored.setdefault(board["name"], []).append(board["part"])
    faults += compare("the saved project", stored, expected, TOLERANCE[units])

    materials = {i: (name, thickness, kept_in_inches) for i, name, thickness, kept_in_inches in connection.execute(
        "SELECT material_id, material_name, thickness, imperial_units FROM material")}
    for board in boards:
        material = materials.get(board["material"])
        if material is None:
            faults.append("%s has no material (id %s)" % (board["name"], board["material"]))
            continue
        name, thickness, kept_in_inches = material
        if bool(kept_in_inches) != bool(imperial):
            thickness = thickness / MM_PER_INCH if imperial else thickness * MM_PER_INCH
        if abs(thickness - board["part"][0]) > TOLERANCE[units]:
            faults.append("%s is %g %s thick on %s of %g" % (board["name"], board["part"][0], units, name, thickness))

    for i, a in enumerate(boards):
        for b in boards[i + 1:]:
            if a["cabinet"] == b["cabinet"] and overlaps(a, b):
                faults.append("%s and %s share space: %s-%s and %s-%s" % (
                    a["name"], b["name"], a["low"], a["high"], b["low"], b["high"]))

    rows = []
    if csv_path is not None:
        with open(csv_path, newline="", encoding="utf-8") as handle:
            rows = [row for row in csv.DictReader(handle) if row.get("Cut Thickness", "").strip()]
    listed = {}
    for row in rows:
        listed.setdefault(row["Part Name"], []).append(
            part(number(row["Cut Thickness"]), number(row["Cut Width"]), number(row["Cut Length"])))
        if not row["Material Name"].strip():
            faults.append("the cut list gives %s no material" % row["Part Name"])
    if csv_path is not None:
        faults += compare("the cut list", listed, expected, TOLERANCE[units])

    if faults:
        raise SystemExit("\n".join(faults))
    counts = Counter(board["name"] for board in boards)
    for name in sorted(counts):
        print("part: %s x %d" % (name, counts[name]))


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--cabinet":
        main(None, sys.argv[3], sys.argv[4], sys.argv[2])
    elif len(sys.argv) == 4:
        main(*sys.argv[1:])
    else:
        raise SystemExit(__doc__)
