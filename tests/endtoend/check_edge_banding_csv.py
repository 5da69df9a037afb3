#!/usr/bin/python3
"""Checks an edge banding report CSV the program wrote against the band edging of the project's
boards in its database, read read-only.

    check_edge_banding_csv.py <csv> <database> <project name>

The report gives one row for each band material, band thickness (what the band takes off the
board) and band height (the board's thickness): the total length of the edges so banded, each
edge the straight distance between its two corners. Every such group of the project's boards
must have exactly one row at its total, and no row may stand for no group. Lengths are the
project's unit: decimals of a millimetre, or fractions of an inch. On success one line a row,
"band: <material> <thickness> <height> <length>".
"""

import csv
import math
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_parts_csv  # noqa: E402
import project_rows  # noqa: E402

# Each edge's length is rounded to 0.001 mm (1/64 in) before it is added; the total is printed
# to its unit's precision.
TOLERANCES = {False: 0.01, True: 1 / 64}
COLUMNS = ["Material Name", "Band Thickness", "Band Height", "Band Length"]


def banded_edges(database, board):
    """(band material, what the band takes off, edge length) of each banded edge of the board."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        return [(name or "", shortens or 0.0, math.hypot((x1 or 0.0) - (x0 or 0.0), (y1 or 0.0) - (y0 or 0.0)))
                for name, shortens, x0, y0, x1, y1 in connection.execute(
                    "SELECT m.material_name, g.edging_shortens_by, s.control_point_location_x,"
                    " s.control_point_location_y, f.control_point_location_x, f.control_point_location_y"
                    " FROM edge e JOIN edging g ON g.edging_id = e.edging_id JOIN material m ON m.material_id = g.material_id"
                    " JOIN control_point s ON s.control_point_id = e.start_point_id"
                    " JOIN control_point f ON f.control_point_id = e.end_point_id"
                    " WHERE e.board_id = ? AND g.material_id IS NOT NULL AND g.material_id <> 0", (board.board_id,))]
    finally:
        connection.close()


def expected_groups(database, project):
    """{(material, band thickness, band height): total length} of the project's banded edges."""
    imperial, boards = project_rows.project(database, project)
    groups = {}
    for board in boards:
        for material, shortens, length in banded_edges(database, board):
            key = (material, round(shortens, 6), round(board.thickness, 6))
            groups[key] = groups.get(key, 0.0) + length
    return imperial, groups


def main(csv_path, database, project):
    with open(csv_path, newline="", encoding="utf-8") as handle:
        rows = list(csv.DictReader(handle))
    if not rows or any(column not in rows[0] for column in COLUMNS):
        raise SystemExit("%s: no rows with the columns %s; it has %s" % (csv_path, COLUMNS,
                                                                        list(rows[0].keys()) if rows else []))
    try:
        imperial, groups = expected_groups(database, project)
    except ValueError as error:
        raise SystemExit(str(error))
    if not groups:
        raise SystemExit("the project %r has no banded edge in %s" % (project, database))
    tolerance = TOLERANCES[imperial]
    faults = []
    free = dict(groups)
    for row in rows:
        material = row["Material Name"]
        thickness, height, length = (check_parts_csv.number(row[c]) for c in COLUMNS[1:])
        key = next((k for k in free if k[0] == material and abs(k[1] - thickness) <= tolerance
                    and abs(k[2] - height) <= tolerance), None)
        if key is None:
            faults.append("a row for no band of the project: %s" % dict(row))
            continue
        if abs(free[key] - length) > tolerance:
            faults.append("%s band %g deep on %g thick boards: %s long, its edges make %.6g" % (
                material, key[1], key[2], row["Band Length"], free[key]))
        del free[key]
    for (material, thickness, height), length in sorted(free.items()):
        faults.append("no row for the %s band %g deep on %g thick boards, %.6g long" % (material, thickness, height,
                                                                                      length))
    if faults:
        raise SystemExit("%s\n%s" % (csv_path, "\n".join(faults)))
    for (material, thickness, height), length in sorted(groups.items()):
        print("band: %s %g %g %.6g" % (material, thickness, height, length))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
