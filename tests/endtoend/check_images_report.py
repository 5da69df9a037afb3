#!/usr/bin/python3
"""Checks that the front picture of a 2D images report shows the cabinet's boards where the
saved project has them.

Usage: check_images_report.py [--view] PDF DATABASE PROJECT CABINET

The report holds one picture, the cabinet's front (pdfimages); a PNG in place of the PDF is
read as that picture. With --view the PNG is the shop drawing view's front, cut out of the
screen round the cabinet, whose lines are a lighter grey. Each board of the cabinet, its
door's and drawer's boards with it, is seen from the front as the rectangle of its width and
height at its stored left and bottom (a door's boards at the door's place); a door or drawer
front hangs before the carcass, and the carcass's boards stand nearer the front the smaller
their stored distance from it. Every edge of a board shows as a drawn line along the part of
it that no nearer board covers: at the middle of its longest uncovered stretch, a dark pixel
within a few pixels of its place. The picture's scale comes from its outermost lines, the
cabinet's outline. A board the picture leaves out fails, named with its edge.

Each round through hole of a board standing across the depth shows as a drawn circle of its
diameter round the centre its stored face values and the board's place give, unless a nearer
board covers it: a dark pixel at every point of its outline, none inside it nor just outside.
A hole drawn elsewhere (mirrored across its board, say) fails, named with its board, the face
it was made on and its place as typed there.
"""

import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layout_pictures  # noqa: E402
import pictures  # noqa: E402
import project_rows  # noqa: E402

# The lines are a dark grey, the boards' faces a shaded wood several times lighter.
DARK = 90
# The drawing view's lines are a lighter grey on its pale faces, darker than its grid.
VIEW_DARK = 140
# A board's thickness direction when it stands across the depth, its face to the front.
FACING_FRONT = 2
# Pixels either side of the stored place: the scale's rounding and the line's width.
REACH = 3
# A stretch of an edge shorter than this, in the project's unit over the cabinet's size, is
# too short to tell from a neighbour's line.
SHORTEST_STRETCH = 0.02


class Face:
    """A board as the front shows it: its name, its rectangle (left, bottom, right, top) and
    how near the front it stands (smaller is nearer)."""

    def __init__(self, name, rectangle, nearness, board_id):
        self.name = name
        self.rectangle = rectangle
        self.nearness = nearness
        self.board_id = board_id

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
        for board_id, name, height, width, bottom, left, back in connection.execute(
                "SELECT board_id, board_board_name, board_height, board_width, board_bottom, board_left, board_back"
                " FROM board WHERE assembly_id = ?", (assembly,)):
            found.append(Face(name, (left, bottom, left + width, bottom + height), back, board_id))
        for table in ("door", "drawer"):
            for item, item_name, item_bottom, item_left in connection.execute(
                    "SELECT %s_id, %s_%s_name, %s_bottom, %s_left FROM %s WHERE assembly_id = ?"
                    % (table, table, table, table, table, table), (assembly,)).fetchall():
                for board_id, name, height, width, bottom, left, back in connection.execute(
                        "SELECT board_id, board_board_name, board_height, board_width, board_bottom, board_left, board_back"
                        " FROM board WHERE %s_id = ?" % table, (item,)):
                    x, y = item_left + left, item_bottom + bottom
                    # Before every carcass board.
                    found.append(Face("%s / %s" % (item_name, name), (x, y, x + width, y + height), back - 1e6,
                                      board_id))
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


class Front:
    """The cabinet's front in the picture: its outermost lines (left, top, right, bottom pixels)
    over the boards' extent (left, bottom, right, top in the project's unit)."""

    def __init__(self, outline, extent):
        self.outline = outline
        self.extent = extent
        left, top, right, bottom = outline
        self.across = (right - left) / (extent[2] - extent[0])
        self.up = (bottom - top) / (extent[3] - extent[1])

    def pixel(self, x, y):
        left, _, _, bottom = self.outline
        return left + round((x - self.extent[0]) * self.across), bottom - round((y - self.extent[1]) * self.up)


def missing_edges(picture, front, edges, dark):
    missing = []
    for board, name, x, y, along_x in edges:
        px, py = front.pixel(x, y)
        # An edge running across the picture is found looking up and down, one running down it
        # looking left and right.
        if not pictures.line_near(picture, px, py, not along_x, dark, REACH):
            missing.append("%s's %s at %g,%g (pixel %d,%d)" % (board.name, name, x, y, px, py))
    return missing


def shown_holes(boards, stored):
    """The round through holes the front shows, each (board, hole, centre x, centre y): those of
    the boards standing across the depth that no nearer board covers. The front sees such a
    board's first face the way round its values are typed on it, B to the right and A up; a
    hole made on the second face has its B from the other edge (FaceHole.face_values)."""
    shown = []
    for board in boards:
        rows = stored.get(board.board_id)
        if rows is None or rows.direction != FACING_FRONT:
            continue
        nearer = [other for other in boards if other.nearness < board.nearness]
        for hole in rows.face_holes:
            if not (hole.round and hole.through):
                continue
            a, b, across, up = hole.face_values(rows, 0)
            x, y = board.rectangle[0] + b + across / 2, board.rectangle[1] + a + up / 2
            if not any(other.covers(x, y, 0) for other in nearer):
                shown.append((board, rows, hole, x, y))
    return shown


def missing_holes(picture, front, holes, dark):
    missing = []
    for board, rows, hole, x, y in holes:
        px, py = front.pixel(x, y)
        radius = hole.diameter / 2 * (front.across + front.up) / 2
        if pictures.circle_near(picture, px, py, radius, dark, REACH) is None:
            a, b, _, _ = hole.face_values(rows, hole.face)
            missing.append("%s's hole %g across, made on its face %d at a %g b %g: no circle round %g,%g (pixel %d,%d)"
                           % (board.name, hole.diameter, hole.face, a + hole.diameter / 2, b + hole.diameter / 2,
                              x, y, px, py))
    return missing


def faults(picture, boards, stored, dark):
    """What the picture misses of the boards' edges and holes, in words."""
    extent, edges = expected_edges(boards)
    outline = pictures.outer_lines(picture, dark)
    if not outline:
        return ["shows no outline: no line across the picture's middle"]
    front = Front(outline, extent)
    found = []
    missing = missing_edges(picture, front, edges, dark)
    if missing:
        found.append("shows no line along %s" % "; ".join(missing))
    missing = missing_holes(picture, front, shown_holes(boards, stored), dark)
    if missing:
        found.append("shows no hole where %s" % "; ".join(missing))
    return found


def check(path, database, project, cabinet, dark=DARK):
    boards = faces(database, project, cabinet)
    if not boards:
        return ["%s: the cabinet %s has no boards stored" % (database, cabinet)]
    stored = {board.board_id: board for board in project_rows.project(database, project)[1]}
    if path.endswith(".png"):
        found = faults(pictures.read(path), boards, stored, dark)
    else:
        with tempfile.TemporaryDirectory() as folder:
            shown = check_layout_pictures.sheet_pictures(path, folder)
            if len(shown) != 1:
                return ["%s: %d pictures, not the one front" % (path, len(shown))]
            found = faults(shown[0][1], boards, stored, dark)
    return ["%s: the front of %s %s" % (path, cabinet, fault) for fault in found]


def main(arguments):
    dark = DARK
    if arguments[:1] == ["--view"]:
        arguments, dark = arguments[1:], VIEW_DARK
    if len(arguments) != 4:
        raise SystemExit(__doc__)
    found = check(*arguments, dark=dark)
    if found:
        raise SystemExit("\n".join(found))
    print("%s: the front shows the stored boards of %s and their holes" % (arguments[0], arguments[3]))


if __name__ == "__main__":
    main(sys.argv[1:])
