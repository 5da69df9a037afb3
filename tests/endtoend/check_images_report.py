#!/usr/bin/python3
"""Checks that the front picture of a 2D images report shows the cabinet's boards where the
saved project has them.

Usage: check_images_report.py PDF DATABASE PROJECT CABINET

The report holds one picture, the cabinet's front (pdfimages); a PNG in place of the PDF is
read as that picture. Each board of the cabinet, its
door's and drawer's boards with it, is seen from the front as the rectangle of its width and
height at its stored left and bottom (a door's boards at the door's place); a door or drawer
front hangs before the carcass, and the carcass's boards stand nearer the front the smaller
their stored distance from it. Every edge of a board shows as a drawn line along the part of
it that no nearer board covers: at the middle of its longest uncovered stretch, a dark pixel
within a few pixels of its place. The picture's scale comes from its outermost lines, the
cabinet's outline. A board the picture leaves out fails, named with its edge.
"""

import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layout_pictures  # noqa: E402
import pictures  # noqa: E402

# The lines are a dark grey, the boards' faces a shaded wood several times lighter.
DARK = 90
# Pixels either side of the stored place: the scale's rounding and the line's width.
REACH = 3
# A stretch of an edge shorter than this, in the project's unit over the cabinet's size, is
# too short to tell from a neighbour's line.
SHORTEST_STRETCH = 0.02


class Face:
    """A board as the front shows it: its name, its rectangle (left, bottom, right, top) and
    how near the front it stands (smaller is nearer)."""

    def __init__(self, name, rectangle, nearness):
        self.name = name
        self.rectangle = rectangle
        self.nearness = nearness

    def covers(self, x, y, margin):
        left, bottom, right, top = self.rectangle
        return left + margin < x < right - margin and bottom + margin < y < top - margin


def faces(database, project, cabinet):
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        rows = connection.execute(
            "SELECT a.assembly_id FROM assembly a JOIN project p USING (project_id)"
            " WHERE p.project_project_name = ? AND a.assembly_assembly_name = ?", (project, cabinet)).fetchall()
        if len(rows) != 1:
            raise ValueError("expected one cabinet %r in project %r, found %d" % (cabinet, project, len(rows)))
        assembly = rows[0][0]
        found = []
        for name, height, width, depth, bottom, left, back in connection.execute(
                "SELECT board_board_name, board_height, board_width, board_depth, board_bottom, board_left, board_back"
                " FROM board WHERE assembly_id = ?", (assembly,)):
            found.append(Face(name, (left, bottom, left + width, bottom + height), back))
        for table in ("door", "drawer"):
            for item, item_name, item_bottom, item_left in connection.execute(
                    "SELECT %s_id, %s_%s_name, %s_bottom, %s_left FROM %s WHERE assembly_id = ?"
                    % (table, table, table, table, table, table), (assembly,)).fetchall():
                for name, height, width, bottom, left, back in connection.execute(
                        "SELECT board_board_name, board_height, board_width, board_bottom, board_left, board_back"
                        " FROM board WHERE %s_id = ?" % table, (item,)):
                    x, y = item_left + left, item_bottom + bottom
                    # Before every carcass board.
                    found.append(Face("%s / %s" % (item_name, name), (x, y, x + width, y + height), back - 1e6))
        return found
    finally:
        connection.close()


def expected_edges(boards):
    """Each board's edges that the front shows: (board, edge name, x, y, runs along x), at the
    middle of the edge's longest stretch that no nearer board covers."""
    extent = (min(b.rectangle[0] for b in boards), min(b.rectangle[1] for b in boards),
              max(b.rectangle[2] for b in boards), max(b.rectangle[3] for b in boards))
    size = max(extent[2] - extent[0], extent[3] - extent[1])
    step = size / 500
    edges = []
    for board in boards:
        left, bottom, right, top = board.rectangle
        nearer = [other for other in boards if other.nearness < board.nearness]
        for name, start, end, fixed, along_x in (("top", left, right, top, True), ("underside", left, right, bottom, True),
                                                 ("left edge", bottom, top, left, False),
                                                 ("right edge", bottom, top, right, False)):
            best, run = None, None
            count = max(1, int((end - start) / step))
            for i in range(count + 1):
                at = start + (end - start) * i / count
                x, y = (at, fixed) if along_x else (fixed, at)
                if any(other.covers(x, y, 2 * step) for other in nearer):
                    run = None
                    continue
                run = (run[0], at) if run else (at, at)
                if best is None or run[1] - run[0] > best[1] - best[0]:
                    best = run
            if best and best[1] - best[0] >= SHORTEST_STRETCH * size:
                middle = (best[0] + best[1]) / 2
                edges.append((board, name, middle if along_x else fixed, fixed if along_x else middle, along_x))
    return extent, edges


def missing_edges(picture, boards):
    extent, edges = expected_edges(boards)
    outline = pictures.outer_lines(picture, DARK)
    if not outline:
        return ["the cabinet's outline: the picture shows no line across its middle"]
    left, top, right, bottom = outline
    across = (right - left) / (extent[2] - extent[0])
    up = (bottom - top) / (extent[3] - extent[1])
    missing = []
    for board, name, x, y, along_x in edges:
        px, py = left + round((x - extent[0]) * across), bottom - round((y - extent[1]) * up)
        # An edge running across the picture is found looking up and down, one running down it
        # looking left and right.
        if not pictures.line_near(picture, px, py, not along_x, DARK, REACH):
            missing.append("%s's %s at %g,%g (pixel %d,%d)" % (board.name, name, x, y, px, py))
    return missing


def check(pdf, database, project, cabinet):
    boards = faces(database, project, cabinet)
    if not boards:
        return ["%s: the cabinet %s has no boards stored" % (database, cabinet)]
    if pdf.endswith(".png"):
        missing = missing_edges(pictures.read(pdf), boards)
    else:
        with tempfile.TemporaryDirectory() as folder:
            shown = check_layout_pictures.sheet_pictures(pdf, folder)
            if len(shown) != 1:
                return ["%s: %d pictures, not the one front" % (pdf, len(shown))]
            missing = missing_edges(shown[0][1], boards)
    if missing:
        return ["%s: the front of %s shows no line along %s" % (pdf, cabinet, "; ".join(missing))]
    return []


def main(arguments):
    if len(arguments) != 4:
        raise SystemExit(__doc__)
    faults = check(*arguments)
    if faults:
        raise SystemExit("\n".join(faults))
    print("%s: the front shows the stored boards of %s" % (arguments[0], arguments[3]))


if __name__ == "__main__":
    main(sys.argv[1:])
