#!/usr/bin/python3
"""Checks a parts list (or cut list) CSV the program wrote against the boards of the project in
its database, read read-only.

    check_parts_csv.py parts|cutlist <csv> <database> <project name>

Every board of the project must show in exactly one row of the file, and no row may name a
board the project does not hold. A parts list row carries the board's position and its part
sizes; a cut list row its cut sizes (the face less its bands, plus joinery beyond an edge) and
its material's name. Sizes are the report's: the board's own numbers in a metric project,
fractions of an inch in an imperial one. On success the boards' distinct names
("part: <name>") and the materials the rows name ("material: <name>") are printed, one a line.
"""

import csv
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_rows  # noqa: E402

# A size is printed to 0.01 mm, or to the nearest 1/64 in: within half of that.
METRIC_TOLERANCE = 0.01
IMPERIAL_TOLERANCE = 1 / 128 + 1e-9


def number(text):
    """The report's text of a size: a decimal, or whole and fraction ("23 3/4", "3/4")."""
    text = text.strip()
    if "/" not in text:
        return float(text)
    total = Fraction(0)
    for piece in text.split():
        total += Fraction(piece)
    return float(total)


def near(a, b, tolerance):
    return abs(a - b) <= tolerance


def matches_parts_row(board, row, tolerance):
    """The board's thickness, its face's width and length (the length along the grain) each in
    its own column, and its position."""
    length, width = project_rows._face_sides(board.direction, board.grain, board.size)
    position = [number(row[column]) for column in ("Bottom", "Left", "Front")]
    return (near(number(row["Part Thickness"]), board.thickness, tolerance)
            and near(number(row["Part Width"]), width, tolerance)
            and near(number(row["Part Length"]), length, tolerance)
            and all(near(a, b, tolerance) for a, b in zip(position, board.position)))


def matches_cutlist_row(board, row, tolerance):
    """The cut sizes of the board's rows (face less bands, plus joinery beyond the edge) and its material."""
    thickness = board.thickness
    return (near(number(row["Cut Thickness"]), thickness, tolerance)
            and near(number(row["Cut Width"]), board.cut_width, tolerance)
            and near(number(row["Cut Length"]), board.cut_length, tolerance)
            and row["Material Name"] == board.material["name"]
            and row.get("Material Type", board.material["type"]) == board.material["type"])


KINDS = {
    "parts": ("Part Thickness", ["Assembly", "Sub-assembly", "Part Name", "Bottom", "Left", "Front",
                                 "Part Thickness", "Part Width", "Part Length"], matches_parts_row),
    "cutlist": ("Cut Thickness", ["Assembly", "Sub-assembly", "Part Name", "Cut Thickness", "Cut Width",
                                  "Cut Length", "Material Name"], matches_cutlist_row),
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
    try:
        imperial, boards = project_rows.project(database, project)
    except ValueError as error:
        raise SystemExit(str(error))
    if not boards:
        raise SystemExit("the project %r has no boards in %s" % (project, database))
    tolerance = IMPERIAL_TOLERANCE if imperial else METRIC_TOLERANCE
    faults = []
    unused = list(range(len(parts)))
    for board in boards:
        same = [i for i in unused
                if (parts[i]["Assembly"], parts[i]["Sub-assembly"], parts[i]["Part Name"]) == board.names
                and matches(board, parts[i], tolerance)]
        if not same:
            faults.append("no row for board %s of size %s (thickness direction %d, cut width %g, length %g, %s)" % (
                board.label, board.size, board.direction, board.cut_width, board.cut_length,
                board.material["name"] or "no material"))
            continue
        unused.remove(same[0])
    for i in unused:
        faults.append("a row for no board of the project: %s" % dict(parts[i]))
    if faults:
        raise SystemExit("%s: %d boards, %d part rows\n%s" % (csv_path, len(boards), len(parts), "\n".join(faults)))
    for name in sorted({board.names[2] for board in boards if board.names[2]}):
        print("part: " + name)
    if "Material Name" in parts[0]:
        for material in sorted({row["Material Name"] for row in parts if row["Material Name"].strip()}):
            print("material: " + material)


if __name__ == "__main__":
    if len(sys.argv) != 5 or sys.argv[1] not in KINDS:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
