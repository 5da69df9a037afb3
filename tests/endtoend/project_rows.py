"""The boards of one project as its database file holds them, read read-only, with what the
checks of the program's files compare against: cut sizes, material, holes.

Lengths are the project's own unit, as the board rows store them. A board's cut outline is
its face outline less the band of every banded edge, plus the joinery that reaches beyond an
edge, as the program cuts it; a hole's place is taken from the cut edges.
"""

import sqlite3

# Joinery types that add to the board beyond its edge: butt, tenon, tongue and groove and the
# two dovetails (biscuits and the inner kinds stay inside the outline).
REACHING_JOINERY = {1, 3, 4, 8, 9}
# The outline's x and y run along these of (height, width, depth), by the thickness direction.
PLANE_AXES = {0: (1, 2), 1: (0, 2), 2: (1, 0)}
MM_PER_INCH = 25.4
# A material's grain: none, along the sheet's width, along its length. A board's grain runs
# along one of its own axes, or none.
MATERIAL_GRAIN_NONE, MATERIAL_GRAIN_WIDTH, MATERIAL_GRAIN_LENGTH = 0, 1, 2
BOARD_GRAIN_NONE = 3
# A material's kind as the papers name it, by its stored number.
MATERIAL_TYPES = {0: "Solid Lumber", 1: "Sheet Goods", 2: "Other", 3: "Objects"}


def material_type(stored):
    """The name of a material's kind, "" for none."""
    return MATERIAL_TYPES.get(int(stored), "") if stored is not None else ""


def _face_sides(direction, grain, size):
    """The face's (length, width) of (height, width, depth), the length along the grain."""
    h, w, d = size
    if direction == 2:
        return (h, w) if grain == 0 else (w, h)
    if direction == 1:
        return (d, h) if grain == 2 else (h, d)
    return (d, w) if grain == 2 else (w, d)


def _unit(v):
    length = (v[0] ** 2 + v[1] ** 2) ** 0.5
    return (v[0] / length, v[1] / length) if length else (0.0, 0.0)


def _outline(corners, bands, reaches):
    """The cut outline's corners: banded edges moved inward, reaching joinery added outside.
    Edge i runs from corner i to corner i + 1."""
    n = len(corners)
    points = [list(p) for p in corners]
    direction = [_unit((corners[(i + 1) % n][0] - corners[i][0], corners[(i + 1) % n][1] - corners[i][1]))
                 for i in range(n)]
    for i in range(n):
        if bands[i] <= 0:
            continue
        d = direction[i]
        normal = (-d[1], d[0])
        previous, following = direction[(i - 1) % n], direction[(i + 1) % n]
        h = abs(previous[0] * normal[0] + previous[1] * normal[1])
        if h > 1e-6:
            points[i][0] -= previous[0] * bands[i] / h
            points[i][1] -= previous[1] * bands[i] / h
        h = abs(following[0] * normal[0] + following[1] * normal[1])
        if h > 1e-6:
            j = (i + 1) % n
            points[j][0] += following[0] * bands[i] / h
            points[j][1] += following[1] * bands[i] / h
    extra = []
    for i in range(n):
        if reaches[i] <= 0:
            continue
        d = direction[i]
        offset = (d[1] * reaches[i], -d[0] * reaches[i])
        for p in (points[i], points[(i + 1) % n]):
            extra.append([p[0] + offset[0], p[1] + offset[1]])
    return points + extra


def _is_box(corners):
    """Whether the outline is its box's four corners (a board cut as its rectangle)."""
    if len(corners) != 4:
        return False
    low_x, low_y, high_x, high_y = _bounds(corners)
    return all(min(abs(x - low_x), abs(x - high_x)) < 1e-3 and min(abs(y - low_y), abs(y - high_y)) < 1e-3
               for x, y in corners) and len({(round(x, 3), round(y, 3)) for x, y in corners}) == 4


def _bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


# Which sides of the face outline (x-, x+, y-, y+) a face's own "A" (up) and "B" (to the right)
# are measured from and towards, by the thickness direction (0 height, 1 width, 2 depth) and
# the face (0, 1): the one face seen from the other side is mirrored across one of them.
FACE_SIDES = {
    2: {0: {"a": ("y-", "y+"), "b": ("x-", "x+")}, 1: {"a": ("y-", "y+"), "b": ("x+", "x-")}},
    0: {0: {"a": ("y+", "y-"), "b": ("x-", "x+")}, 1: {"a": ("y-", "y+"), "b": ("x-", "x+")}},
    1: {0: {"a": ("x-", "x+"), "b": ("y+", "y-")}, 1: {"a": ("x-", "x+"), "b": ("y-", "y+")}},
}


class FaceHole:
    """A face hole as its row stores it: the corner (or a round one's centre) along the board's
    axes, its size along them, its depth, the face it was made on (0 or 1, by the order of the
    board's surfaces)."""

    def __init__(self, face, round_, x, y, sx, sy, diameter, depth, through):
        self.face = face
        self.round = round_
        self.x, self.y, self.sx, self.sy = x, y, sx, sy
        self.diameter = diameter
        self.depth = depth
        self.through = through

    def face_values(self, board, face):
        """(a, b, across, up) as the face shows them: the place from its bottom and its left
        edge (of the hole's lower left, a round one's too) and the size to the right and up."""
        height, width, depth = board.size
        if self.round:
            d = self.diameter
            x, y, along_x, along_y = self.x, self.y, 0.0, 0.0
        else:
            x, y, along_x, along_y = self.x, self.y, self.sx, self.sy
        if board.direction == 2:
            a, b, up, across = x, (width - y - along_y if face == 1 else y), along_x, along_y
        elif board.direction == 0:
            a, b, up, across = (depth - x - along_x if face == 0 else x), y, along_x, along_y
        else:
            a, b, up, across = y, (depth - x - along_x if face == 0 else x), along_y, along_x
        if self.round:
            return a - d / 2, b - d / 2, d, d
        return a, b, across, up


class Board:
    """One board: its names, stored sizes, material and the cut outline's sides and holes."""

    def __init__(self, names, size, direction, grain, material):
        # Its assembly, the door, drawer or hardware that holds it (or ""), its own name.
        self.names = names
        self.label = " / ".join(part for part in names if part)
        self.position = (0.0, 0.0, 0.0)
        self.size = size
        self.direction = direction
        self.grain = grain
        self.material = material
        # What the shop is told of it (a notch cut out of its blank, say), as saved.
        self.notes = ""
        self.cut_length = 0.0
        self.cut_width = 0.0
        # The cut outline's corners in the face outline's frame, and whether it is other than
        # its box (a notch, a cut corner), so that the DXF draws it.
        self.cut_corners = []
        self.shaped = False
        # The face outline's extent along its x and y, and the band on each of its sides.
        self.face = (0.0, 0.0)
        self.bands = {"x-": 0.0, "x+": 0.0, "y-": 0.0, "y+": 0.0}
        # Face holes as (x, y, width, height) on the face: through holes show from either face,
        # blind ones (by face) only from their own.
        self.through_holes = []
        self.blind_holes = {}
        # The same holes as stored: each a FaceHole.
        self.face_holes = []

    def seen_from(self, face, hole):
        """The hole in the frame its place is typed in on that face ("A" up from the bottom, "B"
        to the right from the left edge): its distances from the cut edges, left, bottom, right
        and top (going round the face), and its size across and up."""
        a, b, across, up = hole.face_values(self, face)
        sides = FACE_SIDES[self.direction][face]
        extent = dict(zip(("x", "y"), self.face))
        a_axis, b_axis = sides["a"][0][0], sides["b"][0][0]
        band = {side: self.bands[side] for side in self.bands}
        a_low = a - band[sides["a"][0]]
        a_high = extent[a_axis] - a - up - band[sides["a"][1]]
        b_low = b - band[sides["b"][0]]
        b_high = extent[b_axis] - b - across - band[sides["b"][1]]
        return (b_low, a_low, b_high, a_high), (across, up)

    @property
    def thickness(self):
        return self.size[self.direction]

    def cut_sides(self):
        return self.cut_width, self.cut_length

    def hole_shapes(self, hole):
        """The hole as the cut piece shows it: ((distances from the two cut edges across one
        face axis), (from the two across the other), (its size along the first, the second)),
        once with the hole's x along the outline's x and once along its y, as a face's frame
        may run either way."""
        x, y, sx, sy = hole
        shapes = []
        for (first, second) in (("x", "y"), ("y", "x")):
            extent = dict(zip(("x", "y"), self.face))
            along_first = (x - self.bands[first + "-"], extent[first] - x - sx - self.bands[first + "+"])
            along_second = (y - self.bands[second + "-"], extent[second] - y - sy - self.bands[second + "+"])
            shapes.append((along_first, along_second, (sx, sy)))
        return shapes


def _containers(connection):
    assemblies = {i: (name or "", owner) for i, name, owner in connection.execute(
        "SELECT assembly_id, assembly_assembly_name, project_id FROM assembly")}
    doors = {i: (name or "", a) for i, name, a in connection.execute(
        "SELECT door_id, door_door_name, assembly_id FROM door")}
    drawers = {i: (name or "", a) for i, name, a in connection.execute(
        "SELECT drawer_id, drawer_drawer_name, assembly_id FROM drawer")}
    hardware = {i: (name or "", a, d, w) for i, name, a, d, w in connection.execute(
        "SELECT hardware_id, hardware_hardware_name, assembly_id, door_id, drawer_id FROM hardware")}
    return assemblies, doors, drawers, hardware


def _owner(row, containers):
    """The board's assembly id and the name of the door, drawer or hardware that holds it."""
    assemblies, doors, drawers, hardware = containers
    assembly, door, drawer, item = row
    container = ""
    if assembly is None and door is not None:
        container, assembly = doors[door]
    elif assembly is None and drawer is not None:
        container, assembly = drawers[drawer]
    elif assembly is None and item is not None:
        container, assembly, in_door, in_drawer = hardware[item]
        if assembly is None and in_door is not None:
            container, assembly = doors[in_door]
        elif assembly is None and in_drawer is not None:
            container, assembly = drawers[in_drawer]
    return assembly, container


def _edges(connection, board_id):
    """The board's outline corners in edge order, with each edge's band and joinery reach."""
    rows = connection.execute(
        "SELECT p.control_point_location_x, p.control_point_location_y,"
        " CASE WHEN g.material_id IS NOT NULL AND g.material_id <> 0 THEN g.edging_shortens_by ELSE 0 END,"
        " CASE WHEN j.joinery_joinery_type IN (%s) THEN j.joinery_dimension_0 ELSE 0 END"
        " FROM edge e JOIN control_point p ON p.control_point_id = e.start_point_id"
        " LEFT JOIN edging g ON g.edging_id = e.edging_id LEFT JOIN joinery j ON j.joinery_id = e.joinery_id"
        " WHERE e.board_id = ? ORDER BY e.edge_index" % ",".join(str(t) for t in sorted(REACHING_JOINERY)),
        (board_id,)).fetchall()
    corners = [(x or 0.0, y or 0.0) for x, y, _, _ in rows]
    return corners, [band or 0.0 for _, _, band, _ in rows], [reach or 0.0 for _, _, _, reach in rows]


def _side_bands(corners, bands):
    """The band on the low and the high side of the outline's x and y, from its axis-parallel edges."""
    low_x, low_y, high_x, high_y = _bounds(corners)
    sides = {}
    n = len(corners)
    for i in range(n):
        (ax, ay), (bx, by) = corners[i], corners[(i + 1) % n]
        at = None
        if abs(ax - bx) < 1e-6:
            at = "x-" if abs(ax - low_x) < 1e-6 else "x+" if abs(ax - high_x) < 1e-6 else None
        elif abs(ay - by) < 1e-6:
            at = "y-" if abs(ay - low_y) < 1e-6 else "y+" if abs(ay - high_y) < 1e-6 else None
        if at:
            sides[at] = max(sides.get(at, 0.0), bands[i])
    return {side: sides.get(side, 0.0) for side in ("x-", "x+", "y-", "y+")}


def _holes(connection, board, board_id):
    """Fills the board's face holes, each as its place and size on the face (x, y, width, height)."""
    faces = [row[0] for row in connection.execute(
        "SELECT surface_id FROM surface WHERE board_id = ? ORDER BY surface_id", (board_id,))]
    for surface, rounded, diameter, depth, x, y, sx, sy in connection.execute(
            "SELECT s.surface_id, h.hole_hole_rounded, h.hole_diameter, h.hole_depth, h.hole_bottom,"
            " h.hole_left, h.hole_top, h.hole_right FROM hole h JOIN surface s ON s.surface_id = h.surface_id"
            " WHERE s.board_id = ? AND h.edge_id IS NULL ORDER BY h.hole_id", (board_id,)):
        x, y, sx, sy = x or 0.0, y or 0.0, sx or 0.0, sy or 0.0
        board.face_holes.append(FaceHole(faces.index(surface) if surface in faces else 0, rounded == 1, x, y, sx, sy,
                                         diameter or 0.0, depth or 0.0, (depth or 0.0) >= board.thickness))
        if rounded == 1:
            # A round hole is stored by its centre.
            x, y, sx, sy = x - diameter / 2, y - diameter / 2, diameter, diameter
        if (depth or 0.0) >= board.thickness:
            board.through_holes.append((x, y, sx, sy))
        else:
            board.blind_holes.setdefault(surface, []).append((x, y, sx, sy))


def project(database, name):
    """The project's units (True: imperial) and its boards, in the database's order."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        rows = connection.execute(
            "SELECT project_id, project_units FROM project WHERE project_project_name = ?", (name,)).fetchall()
        if len(rows) != 1:
            raise ValueError("expected one project named %r, found %d" % (name, len(rows)))
        project_id, units = rows[0]
        imperial = units == 1
        containers = _containers(connection)
        materials = {i: (m_name or "", length or 0.0, width or 0.0, bool(in_inches), thickness or 0.0, kind, grain or 0)
                     for i, m_name, length, width, in_inches, thickness, kind, grain in connection.execute(
                         "SELECT material_id, material_name, length, width, imperial_units, thickness, material_type,"
                         " grain_direction FROM material")}
        boards = []
        for row in connection.execute(
                "SELECT board_id, board_board_name, board_height, board_width, board_depth,"
                " board_board_thickness_direction, board_board_grain_direction, material_id,"
                " assembly_id, door_id, drawer_id, hardware_id, board_bottom, board_left, board_back,"
                " board_board_notes FROM board ORDER BY board_id").fetchall():
            board_id, board_name, height, width, depth, direction, grain, material = row[:8]
            assembly, container = _owner(row[8:12], containers)
            if assembly not in containers[0] or containers[0][assembly][1] != project_id:
                continue
            stored = materials.get(material, ("", 0.0, 0.0, imperial, 0.0, None, 0))
            factor = 1.0 if stored[3] == imperial else (1 / MM_PER_INCH if imperial else MM_PER_INCH)
            board = Board((containers[0][assembly][0], container, board_name or ""),
                          (height or 0.0, width or 0.0, depth or 0.0), int(direction or 0), int(grain or 0),
                          {"name": stored[0], "length": stored[1] * factor, "width": stored[2] * factor,
                           "thickness": stored[4] * factor, "type": material_type(stored[5]),
                           "grain": int(stored[6]),
                           # (thickness, width, length) in the millimetres a sheet is bought in,
                           # which an inch project's lists of stock give; None otherwise.
                           "bought_mm": (stored[4], stored[2], stored[1]) if imperial and not stored[3] else None})
            board.board_id = board_id
            board.position = tuple(v or 0.0 for v in row[12:15])
            board.notes = row[15] or ""
            _cut(connection, board, board_id)
            boards.append(board)
        return imperial, boards
    finally:
        connection.close()


def _cut(connection, board, board_id):
    axes = PLANE_AXES.get(board.direction)
    corners, bands, reaches = _edges(connection, board_id)
    if not axes or not corners:
        board.cut_length, board.cut_width = _face_sides(board.direction, board.grain, board.size)
        return
    cut = _outline(corners, bands, reaches)
    board.cut_corners = [tuple(p) for p in cut]
    board.shaped = not _is_box(corners)
    low_x, low_y, high_x, high_y = _bounds(cut)
    size = list(board.size)
    size[axes[0]] = high_x - low_x
    size[axes[1]] = high_y - low_y
    board.cut_length, board.cut_width = _face_sides(board.direction, board.grain, size)
    outline = _bounds(corners)
    board.face = (outline[2] - outline[0], outline[3] - outline[1])
    board.bands = _side_bands(corners, bands)
    _holes(connection, board, board_id)


def hole_places(database, name):
    """One line a face hole of the project's boards: the board, its face and the hole's place
    and size as the hole panel gives them on that face, a round one's place its centre."""
    _, boards = project(database, name)
    lines = []
    for board in boards:
        for hole in board.face_holes:
            a, b, across, up = hole.face_values(board, hole.face)
            if hole.round:
                a, b = a + hole.diameter / 2, b + hole.diameter / 2
            lines.append(f"{board.label}: face {hole.face} a {a:g} b {b:g} across {across:g} up {up:g}")
    return lines


if __name__ == "__main__":
    import sys

    if len(sys.argv) != 4 or sys.argv[1] != "--hole-places":
        print("Usage: project_rows.py --hole-places DATABASE PROJECT", file=sys.stderr)
        sys.exit(2)
    print("\n".join(hole_places(sys.argv[2], sys.argv[3])))
