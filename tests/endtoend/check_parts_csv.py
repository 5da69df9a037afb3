#!/usr/bin/python3
"""Checks a parts list (or cut list) CSV the program wrote against the boards of the project in
its database, read read-only.

    check_parts_csv.py parts|cutlist <csv> <database> <project name>

Every board of the project must show in exactly one row of the file, and no row may name a
board the project does not hold. A parts list row carries the board's position and its part
sizes; a cut list row its cut thickness. Sizes are the report's: the board's own numbers in a
metric project, fractions of an inch in an imperial one. On success the boards' distinct names
("part: <name>") and the materials the rows name ("material: <name>") are printed, one a line.
"""

import csv
import sqlite3
import sys
from fractions import Fraction

METRIC_TOLERANCE = 0.01
IMPERIAL_TOLERANCE = 1 / 32  # the fraction shown is rounded


def number(text):
    """The report's text of a size: a decimal, or whole and fraction ("23 3/4", "3/4")."""
    text = text.strip()
    if "/" not in text:
        return float(text)
    total = Fraction(0)
    for piece in text.split():
        total += Fraction(piece)
    return float(total)


def project_boards(database, project):
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    rows = connection.execute(
        "SELECT project_id, project_units FROM project WHERE project_project_name = ?", (project,)).fetchall()
    if len(rows) != 1:
        raise SystemExit("expected one project named %r, found %d" % (project, len(rows)))
    project_id, units = rows[0]
    assemblies = {i: (name, owner) for i, name, owner in connection.execute(
        "SELECT assembly_id, assembly_assembly_name, project_id FROM assembly")}
    doors = {i: (name, a) for i, name, a in connection.execute(
        "SELECT door_id, door_door_name, assembly_id FROM door")}
    drawers = {i: (name, a) for i, name, a in connection.execute(
        "SELECT drawer_id, drawer_drawer_name, assembly_id FROM drawer")}
    hardware = {i: (name, a, d, w) for i, name, a, d, w in connection.execute(
        "SELECT hardware_id, hardware_hardware_name, assembly_id, door_id, drawer_id FROM hardware")}
    boards = []
    for row in connection.execute(
            "SELECT board_board_name, board_height, board_width, board_depth, board_board_thickness_direction,"
            " board_bottom, board_left, board_back, assembly_id, door_id, drawer_id, hardware_id FROM board"):
        name, height, width, depth, direction, bottom, left, front, assembly, door, drawer, item = row
        container = ""
        if assembly is None and door is not None:
            container, assembly = doors[door]
        elif assembly is None and drawer is not None:
            container, assembly = drawers[drawer]
        elif assembly is None and item is not None:
            # Hardware in a door or drawer shows under that door or drawer.
            container, assembly, in_door, in_drawer = hardware[item]
            if assembly is None and in_door is not None:
                container, assembly = doors[in_door]
            elif assembly is None and in_drawer is not None:
                container, assembly = drawers[in_drawer]
        if assembly not in assemblies or assemblies[assembly][1] != project_id:
            continue
        boards.append({
            "assembly": assemblies[assembly][0] or "",
            "container": container or "",
            "name": name or "",
            "size": (height, width, depth),
            "direction": int(direction or 0),
            "position": (bottom, left, front),
        })
    connection.close()
    return boards, units == 1


def thickness_and_face(board):
    """The board's thickness along its thickness direction (0 top-bottom: the height, 1
    left-right: the width, 2 front-back: the depth) and its two other sizes, smaller first."""
    height, width, depth = board["size"]
    thickness = (height, width, depth)[board["direction"]]
    others = [height, width, depth]
    others.pop(board["direction"])
    return thickness, sorted(others)


def near(a, b, tolerance):
    return abs(a - b) <= tolerance


def matches_parts_row(board, row, tolerance):
    thickness, face = thickness_and_face(board)
    shown = sorted([number(row["Part Width"]), number(row["Part Length"])])
    position = [number(row[column]) for column in ("Bottom", "Left", "Front")]
    return (near(number(row["Part Thickness"]), thickness, tolerance)
            and all(near(a, b, tolerance) for a, b in zip(shown, face))
            and all(near(a, b, tolerance) for a, b in zip(position, board["position"])))


def matches_cutlist_row(board, row, tolerance):
    thickness, _ = thickness_and_face(board)
    return near(number(row["Cut Thickness"]), thickness, tolerance)


KINDS = {
    "parts": ("Part Thickness", ["Assembly", "Sub-assembly", "Part Name", "Bottom", "Left", "Front",
                                 "Part Thickness", "Part Width", "Part Length"], matches_parts_row),
    "cutlist": ("Cut Thickness", ["Assembly", "Sub-assembly", "Part Name", "Cut Thickness", "Cut Width",
                                  "Cut Length"], matches_cutlist_row),
}


def main(kind, csv_path, database, project):
    size_column, needed, matches = KINDS[kind]
    with open(csv_path, newline="", encoding="utf-8") as handle:
        rows = list(csv.DictReader(handle))
    if not rows:
        raise SystemExit("%s holds no rows" % csv_path)
    missing = [column for column in needed if column not in rows[0]]
    if missing:
        raise SystemExit("%s lacks the columns %s; it has %s" % (csv_path, missing, list(rows[0].keys())))
    # Container and hole rows have no part size of their own.
    parts = [row for row in rows if row[size_column].strip()]
    boards, imperial = project_boards(database, project)
    if not boards:
        raise SystemExit("the project %r has no boards in %s" % (project, database))
    tolerance = IMPERIAL_TOLERANCE if imperial else METRIC_TOLERANCE
    faults = []
    unused = list(range(len(parts)))
    for board in boards:
        same = [i for i in unused
                if (parts[i]["Assembly"], parts[i]["Sub-assembly"], parts[i]["Part Name"])
                == (board["assembly"], board["container"], board["name"]) and matches(board, parts[i], tolerance)]
        if not same:
            faults.append("no row for %s / %s / %s of size %s (thickness direction %d)" % (
                board["assembly"], board["container"], board["name"], board["size"], board["direction"]))
            continue
        unused.remove(same[0])
    for i in unused:
        faults.append("a row for no board of the project: %s" % dict(parts[i]))
    if faults:
        raise SystemExit("%s: %d boards, %d part rows\n%s" % (csv_path, len(boards), len(parts), "\n".join(faults)))
    for name in sorted({board["name"] for board in boards if board["name"]}):
        print("part: " + name)
    if "Material Name" in parts[0]:
        for material in sorted({row["Material Name"] for row in parts if row["Material Name"].strip()}):
            print("material: " + material)


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in KINDS:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
