#!/usr/bin/python3
"""The tree of one project as its database holds it, read read-only, keyed by paths of names, so
that a copy of the project, whose rows have other ids, reads the same.

    project_tree.py DATABASE PROJECT               prints the tree, one item a line
    project_tree.py DATABASE PROJECT --equals FILE  fails naming every item that differs from
                                                    the tree FILE holds (as printed before)

An item is "<path>: <values>". Containers (assemblies, doors, drawers, hardware) and boards carry
their sizes and position; boards their material and directions too; each edge its ends, band,
contour and joinery; each hole its face, place and size; each drawing of the project's
assemblies its view and owner, and each of its lines both ends, each end named by the path of
the item it measures. Items of one name under one path are told apart by their values.
"""

import sqlite3
import sys

# A drawing's owner is stored as the database ids of its path from the project down, a line's
# ends as the negated ids of the item's path below the project; unused places zero or empty.
OWNER_NUMBERS = 5
PLACE = ("bottom", "left", "back")
SIZE = ("height", "width", "depth")


def number(value):
    if value is None:
        return "-"
    if isinstance(value, float):
        return "%.10g" % value
    return str(value)


def values(*pairs):
    return ", ".join("%s %s" % (name, number(value)) for name, value in pairs)


class Tree:
    def __init__(self, connection, project_id):
        self.db = connection
        self.project_id = project_id
        self.items = []
        # (table, id) -> path of names and (table, id) -> its container's, for the line ends and
        # the drawings' owners.
        self.paths = {}
        self.parents = {}

    def rows(self, sql, *arguments):
        return self.db.execute(sql, arguments).fetchall()

    def add(self, path, text):
        self.items.append((path, text))

    def container(self, table, row_id, path, parent=None):
        """One assembly, door, drawer or hardware item and everything it holds."""
        size_columns = ", ".join("%s_%s" % (table, c) for c in SIZE + PLACE)
        row = self.rows("SELECT %s FROM %s WHERE %s_id = ?" % (size_columns, table, table), row_id)[0]
        self.paths[(table, row_id)] = path
        self.parents[(table, row_id)] = parent
        self.add(path, table + ": " + values(*zip(SIZE + PLACE, row)))
        key = "%s_id" % table
        for kind in ("assembly", "door", "drawer", "hardware"):
            if kind == table or (table != "assembly" and kind in ("assembly", "door", "drawer")):
                continue
            if kind == "assembly":
                children = self.rows("SELECT assembly_id, assembly_assembly_name FROM assembly"
                                     " WHERE assembly_parent_id = ? AND project_id IS NULL", row_id)
            else:
                children = self.rows("SELECT %s_id, %s_%s_name FROM %s WHERE %s = ?" % (kind, kind, kind, kind, key),
                                     row_id)
            for child_id, name in children:
                self.container(kind, child_id, path + "/" + (name or ""), (table, row_id))
        for board_id, name in self.rows("SELECT board_id, board_board_name FROM board WHERE %s = ?" % key, row_id):
            self.board(board_id, path + "/" + (name or ""), (table, row_id))

    def board(self, board_id, path, parent):
        row = self.rows(
            "SELECT b.board_height, b.board_width, b.board_depth, b.board_bottom, b.board_left, b.board_back,"
            " m.material_name, b.board_board_thickness_direction, b.board_board_grain_direction,"
            " b.board_direction, b.board_rot_angle, b.board_milled_thickness"
            " FROM board b LEFT JOIN material m ON m.material_id = b.material_id WHERE b.board_id = ?", board_id)[0]
        self.paths[("board", board_id)] = path
        self.parents[("board", board_id)] = parent
        self.add(path, "board: " + values(*zip(SIZE + PLACE + ("material", "thickness direction", "grain direction",
                                                             "direction", "turn", "milled thickness"), row)))
        edges = {}
        for edge_id, index, x0, y0, x1, y1, band, shortens, contour, joinery in self.rows(
                "SELECT e.edge_id, e.edge_index, s.control_point_location_x, s.control_point_location_y,"
                " t.control_point_location_x, t.control_point_location_y, bm.material_name, g.edging_shortens_by,"
                " e.contouring_id, e.joinery_id FROM edge e"
                " LEFT JOIN control_point s ON s.control_point_id = e.start_point_id"
                " LEFT JOIN control_point t ON t.control_point_id = e.end_point_id"
                " LEFT JOIN edging g ON g.edging_id = e.edging_id LEFT JOIN material bm ON bm.material_id = g.material_id"
                " WHERE e.board_id = ? ORDER BY e.edge_index", board_id):
            edges[edge_id] = "edge %s" % number(index)
            self.add("%s/edge %s" % (path, number(index)),
                     "from (%s, %s) to (%s, %s), band %s shortening %s, contour %s, joinery %s" % (
                         number(x0), number(y0), number(x1), number(y1), band or "-", number(shortens),
                         self.contour(contour), self.joinery(joinery)))
        faces = {surface: "face %d" % i for i, (surface,) in enumerate(
            self.rows("SELECT surface_id FROM surface WHERE board_id = ? ORDER BY surface_id", board_id))}
        for hole in self.rows(
                "SELECT surface_id, edge_id, hole_hole_name, hole_hole_rounded, hole_diameter, hole_depth, hole_top,"
                " hole_right, hole_front, hole_bottom, hole_left, hole_back, hole_angle, hole_orientation,"
                " hole_surfaces, contouring_id FROM hole WHERE surface_id IN (SELECT surface_id FROM surface"
                " WHERE board_id = ?) OR edge_id IN (SELECT edge_id FROM edge WHERE board_id = ?)", board_id, board_id):
            on = faces.get(hole[0]) or edges.get(hole[1], "nowhere")
            self.add("%s/%s on %s" % (path, "hole " + hole[2] if hole[2] else "hole", on),
                     values(*zip(("rounded", "diameter", "depth", "top", "right", "front", "bottom", "left", "back",
                                  "angle", "orientation", "surfaces"), hole[3:15]))
                     + ", contour " + self.contour(hole[15]))

    def contour(self, contour_id):
        if not contour_id:
            return "-"
        row = self.rows("SELECT contouring_contouring_type, contouring_dimension_0, contouring_dimension_1,"
                        " contouring_dimension_2, contouring_dimension_3, contouring_dimension_4,"
                        " contouring_dimension_5, contouring_offset, contouring_lenght, contouring_is_flipped_x,"
                        " contouring_is_flipped_y FROM contouring WHERE contouring_id = ?", contour_id)
        return "(" + " ".join(number(v) for v in row[0]) + ")" if row else "(missing)"

    def joinery(self, joinery_id):
        if not joinery_id:
            return "-"
        row = self.rows("SELECT joinery_joinery_name, joinery_joinery_type, joinery_dimension_0, joinery_dimension_1,"
                        " joinery_dimension_2, joinery_offset, joinery_lenght, joinery_is_h_centered,"
                        " joinery_is_v_centered, joinery_v_offset, joinery_heigth FROM joinery WHERE joinery_id = ?",
                        joinery_id)
        return "(" + " ".join(number(v) for v in row[0]) + ")" if row else "(missing)"

    def named(self, ids):
        """The path of names of the item whose path of database ids this is, or None."""
        found = None
        tables = ("assembly", "door", "drawer", "hardware", "board")
        for item in ids:
            here = [(t, item) for t in tables if self.parents.get((t, item), False) == found]
            if len(here) != 1:
                return None
            found = here[0]
        return self.paths[found] if found else None

    def drawings(self):
        owner_columns = ", ".join("dimension_drawing_common_%d" % i for i in range(OWNER_NUMBERS))
        for row in self.rows("SELECT dimension_drawing_id, dimension_drawing_name, dimension_drawing_view_number,"
                             " dimension_drawing_view_type, dimension_drawing_change_source,"
                             " dimension_drawing_rect_left, dimension_drawing_rect_top, dimension_drawing_rect_width,"
                             " dimension_drawing_rect_height, dimension_drawing_wireframe, %s"
                             " FROM dimension_drawing" % owner_columns):
            # The owner's path starts at the project: a drawing of another project's is not ours.
            ids = [i for i in row[10:] if i is not None]
            if not ids or ids[0] != self.project_id:
                continue
            owner = self.named(ids[1:]) if len(ids) > 1 else "the project"
            path = "drawing %s" % row[1]
            self.add(path, "of %s: " % owner + values(*zip(("view", "view type", "owner kind", "left", "top", "width",
                                                              "height", "wireframe"), row[2:10])))
            for end in self.lines(row[0]):
                self.add(path + "/line", end)

    def lines(self, drawing_id):
        ends = []
        sides = []
        for side in ("start", "end"):
            columns = ["dimension_line_%scommon_%d" % (side, i) for i in range(OWNER_NUMBERS)]
            columns += ["dimension_line_%s_%s" % (side, c) for c in (
                "change_source", "identifier_type", "face_type", "face_numbers", "attribute_type",
                "attribute_numbers", "vertex_id")]
            sides.append(columns)
        for row in self.rows("SELECT %s, dimension_line_carry_over, dimension_line_preferred_orientation"
                             " FROM dimension_line WHERE dimension_drawing_id = ?"
                             % ", ".join(sides[0] + sides[1]), drawing_id):
            width = len(sides[0])
            text = []
            for side, part in (("from", row[:width]), ("to", row[width:2 * width])):
                ids = [-i for i in part[:OWNER_NUMBERS] if i]
                # An end that names no item of the project shows its ids, which a copy does not share.
                item = (self.named(ids) if ids and all(i > 0 for i in ids) else None) or "ids %s" % list(
                    part[:OWNER_NUMBERS])
                text.append("%s %s (%s)" % (side, item, " ".join(number(v) for v in part[OWNER_NUMBERS:])))
            ends.append(", ".join(text) + ", carry over %s, orientation %s" % (number(row[-2]), number(row[-1])))
        return ends


def read(database, project):
    """The project's items as (path, values) pairs, paths made unique."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        found = connection.execute("SELECT project_id FROM project WHERE project_project_name = ?",
                                   (project,)).fetchall()
        if len(found) != 1:
            raise SystemExit("expected one project named %r in %s, found %d" % (project, database, len(found)))
        tree = Tree(connection, found[0][0])
        for assembly_id, name in tree.rows("SELECT assembly_id, assembly_assembly_name FROM assembly"
                                           " WHERE project_id = ?", tree.project_id):
            tree.container("assembly", assembly_id, name or "")
        tree.drawings()
    finally:
        connection.close()
    # Items of one path numbered in the order of their values, so that a copy's rows pair up.
    by_path = {}
    for path, text in tree.items:
        by_path.setdefault(path, []).append(text)
    items = []
    for path in sorted(by_path):
        texts = sorted(by_path[path])
        for i, text in enumerate(texts):
            items.append((path if len(texts) == 1 else "%s #%d" % (path, i + 1), text))
    return items


def main(arguments):
    if len(arguments) not in (2, 4) or (len(arguments) == 4 and arguments[2] != "--equals"):
        raise SystemExit(__doc__)
    items = read(arguments[0], arguments[1])
    if not items:
        raise SystemExit("the project %r holds nothing in %s" % (arguments[1], arguments[0]))
    if len(arguments) == 2:
        for path, text in items:
            print("%s: %s" % (path, text))
        return
    with open(arguments[3], encoding="utf-8") as handle:
        first = dict(line.rstrip("\n").split(": ", 1) for line in handle if line.strip())
    now = dict(items)
    faults = []
    for path in sorted(set(first) | set(now)):
        if path not in now:
            faults.append("%s is gone (was %s)" % (path, first[path]))
        elif path not in first:
            faults.append("%s is new: %s" % (path, now[path]))
        elif first[path] != now[path]:
            faults.append("%s differs:\n  was %s\n  now %s" % (path, first[path], now[path]))
    if faults:
        raise SystemExit("the project %r in %s is not the tree of %s:\n%s" % (
            arguments[1], arguments[0], arguments[3], "\n".join(faults)))
    print("%d items equal" % len(items))


if __name__ == "__main__":
    main(sys.argv[1:])
