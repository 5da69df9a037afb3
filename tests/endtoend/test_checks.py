#!/usr/bin/python3
"""The whole job's file checks shown to fail: a small project database of the program's schema,
the DXF sheet and cut list CSV the program writes for it, and each file changed in one way a
wrong program would change it. Every changed file fails its check, naming the board.

    test_checks.py SCHEMA_SQL
"""

import csv
import os
import re
import subprocess
import sys
import tempfile
import unittest

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(HERE, "../../libs/dal/sql/woodworking-5008.sql")

PROJECT = "Job"
BAND = 1.0
# The door's panel, 400 wide and 700 high, 18 thick front to back, banded all round: cut
# 398 x 698. A through hole 30 high and 40 across, made on its first face (the one it lies
# with up) 100 up and 50 across, is drawn as that face places it: 49 from the cut edge on the
# left, 99 from the one below, the panel lying with its width along x. Made on the second
# face, whose left edge is the first's right, it lies mirrored: 309 from the left. The side,
# 560 deep and 720 high, has no band.
PANEL = "Base / Front / Panel"
SIDE = "Base / Side"
PANEL_PIECE = (10.0, 10.0, 408.0, 708.0)
PANEL_HOLE = (10.0 + 49, 10.0 + 99, 10.0 + 49 + 40, 10.0 + 99 + 30)
PANEL_HOLE_MIRRORED = (10.0 + 309, 10.0 + 99, 10.0 + 309 + 40, 10.0 + 99 + 30)
SIDE_PIECE = (420.0, 10.0, 980.0, 730.0)
WASTE_PIECE = (990.0, 10.0, 1220.0, 2440.0)
# With the waste piece it makes the sheet's pieces reach from corner to corner of the stored
# 1220 x 2440.
CORNER_PIECE = (0.0, 0.0, 5.0, 5.0)


def make_database(path, project=PROJECT, offset=0):
    """The project's rows; with an offset every id moved by it, as a copy saved beside it gets."""
    import sqlite3

    connection = sqlite3.connect(path)
    if not offset:
        with open(SCHEMA, encoding="utf-8") as schema:
            connection.executescript(schema.read())
    run = connection.execute
    if not offset:
        run("INSERT INTO material (material_id, material_name, length, width, imperial_units) "
            "VALUES (1, 'Birch', 2440, 1220, 0)")
        run("INSERT INTO material (material_id, material_name, imperial_units) VALUES (2, 'Edge band', 0)")
    run("INSERT INTO project (project_id, project_project_name, project_units) VALUES (?, ?, 0)", (1 + offset, project))
    run("INSERT INTO assembly (assembly_id, assembly_assembly_name, project_id) VALUES (?, 'Base', ?)",
        (1 + offset, 1 + offset))
    run("INSERT INTO door (door_id, door_door_name, assembly_id) VALUES (?, 'Front', ?)", (1 + offset, 1 + offset))
    # (height, width, depth), thickness direction 2 (depth) or 1 (width), grain along the height.
    add_board(connection, 1 + offset, "Panel", ("door_id", 1 + offset), (700, 400, 18), 2, 0,
              [(0, 0), (400, 0), (400, 700), (0, 700)], BAND)
    add_board(connection, 2 + offset, "Side", ("assembly_id", 1 + offset), (720, 18, 560), 1, 0,
              [(0, 0), (720, 0), (720, 560), (0, 560)], 0)
    run("INSERT INTO surface (surface_id, board_id) VALUES (?, ?)", (1 + offset, 1 + offset))
    run("INSERT INTO surface (surface_id, board_id) VALUES (?, ?)", (2 + offset, 1 + offset))
    run("INSERT INTO hole (hole_id, hole_hole_rounded, surface_id, hole_bottom, hole_left, hole_top, hole_right,"
        " hole_depth) VALUES (?, 0, ?, 100, 50, 30, 40, 18)", (1 + offset, 1 + offset))
    # A drawing of the cabinet, one line from the side to the door's panel; the ends are stored
    # as the negated ids of the item's path.
    run("INSERT INTO dimension_drawing (dimension_drawing_id, dimension_drawing_name, dimension_drawing_view_type,"
        " dimension_drawing_change_source, dimension_drawing_common_0, dimension_drawing_common_1)"
        " VALUES (?, 'Base_Front_1', 1, 5, ?, ?)", (1 + offset, 1 + offset, 1 + offset))
    run("INSERT INTO dimension_line (dimension_line_id, dimension_drawing_id, dimension_line_startcommon_0,"
        " dimension_line_startcommon_1, dimension_line_start_vertex_id, dimension_line_endcommon_0,"
        " dimension_line_endcommon_1, dimension_line_endcommon_2, dimension_line_end_vertex_id)"
        " VALUES (?, ?, ?, ?, 3, ?, ?, ?, 5)",
        (1 + offset, 1 + offset, -(1 + offset), -(2 + offset), -(1 + offset), -(1 + offset), -(1 + offset)))
    connection.commit()
    connection.close()


def add_board(connection, board_id, name, owner, size, direction, grain, corners, band):
    run = connection.execute
    run("INSERT INTO board (board_id, board_board_name, %s, board_height, board_width, board_depth,"
        " board_board_thickness_direction, board_board_grain_direction, material_id, board_bottom, board_left,"
        " board_back) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 0, 0, 0)" % owner[0],
        (board_id, name, owner[1], *size, direction, grain))
    for index, (x, y) in enumerate(corners):
        point = board_id * 10 + index
        run("INSERT INTO control_point (control_point_id, board_id, control_point_location_x,"
            " control_point_location_y) VALUES (?, ?, ?, ?)", (point, board_id, x, y))
        edging = None
        if band:
            edging = point
            run("INSERT INTO edging (edging_id, material_id, edging_shortens_by) VALUES (?, 2, ?)", (edging, band))
        run("INSERT INTO edge (board_id, edge_index, start_point_id, end_point_id, edging_id) VALUES (?, ?, ?, ?, ?)",
            (board_id, index, point, board_id * 10 + (index + 1) % len(corners), edging))


def write_dxf(path, boxes, units=4):
    """The sheet as the program writes it: an R12 file whose header names its unit (millimetres,
    unless units says otherwise), which ezdxf leaves out of an R12 header it writes itself."""
    document = ezdxf.new("R12")
    space = document.modelspace()
    for x0, y0, x1, y1 in boxes:
        space.add_polyline2d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True)
    document.saveas(path)
    with open(path, newline="") as handle:
        text = handle.read()
    text = text.replace("  9\n$ACADVER\n", "  9\n$INSUNITS\n 70\n%6d\n  9\n$ACADVER\n" % units, 1)
    with open(path, "w", newline="") as handle:
        handle.write(text)


CUT_LIST = [
    {"Assembly": "Base", "Sub-assembly": "Front", "Part Name": "Panel", "Cut Thickness": "18", "Cut Width": "398",
     "Cut Length": "698", "Material Name": "Birch"},
    {"Assembly": "Base", "Sub-assembly": "", "Part Name": "Side", "Cut Thickness": "18", "Cut Width": "560",
     "Cut Length": "720", "Material Name": "Birch"},
]


# The same boards in the parts list: each face's width and length, the length along the grain.
PARTS_LIST = [
    {"Assembly": "Base", "Sub-assembly": "Front", "Part Name": "Panel", "Bottom": "0", "Left": "0", "Front": "0",
     "Part Thickness": "18", "Part Width": "400", "Part Length": "700"},
    {"Assembly": "Base", "Sub-assembly": "", "Part Name": "Side", "Bottom": "0", "Left": "0", "Front": "0",
     "Part Thickness": "18", "Part Width": "560", "Part Length": "720"},
]


def write_csv(path, rows):
    with open(path, "w", newline="", encoding="utf-8") as handle:
        writer = csv.DictWriter(handle, fieldnames=list(rows[0].keys()))
        writer.writeheader()
        writer.writerows(rows)


def run_check(script, *arguments):
    return subprocess.run(["/usr/bin/python3", os.path.join(HERE, script), *arguments], capture_output=True,
                          text=True, timeout=120)


def moved(box, dx, dy=0.0, grow=0.0):
    return (box[0] + dx, box[1] + dy, box[2] + dx + grow, box[3] + dy)


class Checks(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = self.path("job.db3")
        make_database(self.database)

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def layouts(self, boxes):
        dxf = self.path("sheet.dxf")
        write_dxf(dxf, boxes)
        return run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, dxf)

    def cut_list(self, rows):
        table = self.path("cutlist.csv")
        write_csv(table, rows)
        return run_check("check_parts_csv.py", "cutlist", table, self.database, PROJECT)

    def assertFailsNaming(self, result, name):
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(name, result.stdout + result.stderr)

    def test_the_program_s_files_pass(self):
        layouts = self.layouts([PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
        self.assertEqual(layouts.returncode, 0, layouts.stdout + layouts.stderr)
        self.assertIn("2 board pieces, 2 waste pieces", layouts.stdout)
        cut = self.cut_list(CUT_LIST)
        self.assertEqual(cut.returncode, 0, cut.stdout + cut.stderr)

    def test_a_turned_piece_passes(self):
        # A quarter turn: the face's bottom edge now on the left, its left edge on top.
        turned = (10.0, 740.0, 708.0, 1138.0)
        hole = (10.0 + 99, 740.0 + 398 - 49 - 40, 10.0 + 99 + 30, 740.0 + 398 - 49)
        result = self.layouts([turned, hole, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_grained_piece_lies_along_the_sheet_s_grain(self):
        # The birch given a grain along its 2440 length (y here): the panel's grain runs along
        # its 700 height, cut 698, so the unturned piece lies with it; the turned one across it.
        import sqlite3

        connection = sqlite3.connect(self.database)
        connection.execute("UPDATE material SET grain_direction = 2 WHERE material_id = 1")
        connection.commit()
        connection.close()
        along = self.layouts([PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
        self.assertEqual(along.returncode, 0, along.stdout + along.stderr)
        turned = (10.0, 740.0, 708.0, 1138.0)
        hole = (10.0 + 99, 740.0 + 398 - 49 - 40, 10.0 + 99 + 30, 740.0 + 398 - 49)
        self.assertFailsNaming(self.layouts([turned, hole, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE]),
                               "board " + PANEL + ": its piece on ")
        self.assertFailsNaming(self.layouts([turned, hole, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE]), "lies across the grain")

    def test_a_hole_in_the_wrong_place_fails(self):
        # Each the right size and the right two distances from some two edges, as an unordered
        # pair; but in none of the places the face, turned or not, puts it.
        turned = (10.0, 740.0, 708.0, 1138.0)
        for name, piece, hole in (
                ("mirrored across the piece", PANEL_PIECE, PANEL_HOLE_MIRRORED),
                ("mirrored up and down", PANEL_PIECE, (10.0 + 49, 10.0 + 698 - 99 - 30, 10.0 + 49 + 40, 10.0 + 698 - 99)),
                ("the piece turned, its hole mirrored", turned, (10.0 + 99, 740.0 + 49, 10.0 + 99 + 30, 740.0 + 89)),
                ("its two distances swapped", PANEL_PIECE, (10.0 + 99, 10.0 + 49, 10.0 + 99 + 40, 10.0 + 49 + 30))):
            with self.subTest(name):
                result = self.layouts([piece, hole, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
                self.assertFailsNaming(result, "board " + PANEL + ": the piece of its size")

    def test_a_through_hole_made_on_the_other_face_shows_mirrored(self):
        # Typed on the face that lies down, from that face's own edges: seen from the one up, its
        # place across the piece is mirrored; where the up face would put it, it is wrong.
        import sqlite3

        connection = sqlite3.connect(self.database)
        connection.execute("UPDATE hole SET surface_id = 2, hole_left = 400 - 50 - 40 WHERE hole_id = 1")
        connection.commit()
        connection.close()
        result = self.layouts([PANEL_PIECE, moved(PANEL_HOLE_MIRRORED, -260), SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
        self.assertFailsNaming(result, "board " + PANEL + ": the piece of its size")
        result = self.layouts([PANEL_PIECE, PANEL_HOLE_MIRRORED, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE])
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_blade_s_width_between_the_pieces(self):
        # The run's own pieces, 2 apart; with the kerf dropped every piece meets its neighbours.
        # The side further off by a sliver (the strip the panel was cut in being wider than
        # it): up to a blade's width the cut along the panel's edge takes it, a wider one would
        # be a waste piece of its own, which the sheet does not list.
        def sheet(kerf, sliver=0.0):
            panel = (0.0, 0.0, 398.0, 698.0)
            hole = (49.0, 99.0, 89.0, 129.0)
            side = (398.0 + kerf + sliver, 0.0, 958.0 + kerf + sliver, 720.0)
            right = (958.0 + 2 * kerf + sliver, 0.0, 1220.0, 2440.0)
            above_panel = (0.0, 698.0 + kerf, 398.0, 2440.0)
            above_side = (398.0 + kerf + sliver, 720.0 + kerf, 958.0 + kerf + sliver, 2440.0)
            return [panel, hole, side, right, above_panel, above_side]

        dxf = self.path("sheet.dxf")
        for sliver in (0.0, 1.0, 2.0):
            with self.subTest(sliver=sliver):
                write_dxf(dxf, sheet(2.0, sliver))
                cut = run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, "--kerf", "2", dxf)
                self.assertEqual(cut.returncode, 0, cut.stdout + cut.stderr)
        write_dxf(dxf, sheet(2.0, 3.0))
        self.assertFailsNaming(run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, "--kerf", "2", dxf),
                               "5 between piece (0.0, 0.0, 398.0, 698.0) and piece (403.0, 0.0, 963.0, 720.0) right of "
                               "it, not the blade's 2")
        write_dxf(dxf, sheet(0.0))
        self.assertFailsNaming(run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, "--kerf", "2", dxf),
                               "0 between piece (0.0, 0.0, 398.0, 698.0) and piece (398.0, 0.0, 958.0, 720.0) right of it, "
                               "not the blade's 2")

    def test_a_header_in_another_unit_fails(self):
        for units, named in ((1, "$INSUNITS is 1"), (0, "$INSUNITS is 0")):
            with self.subTest(units=units):
                dxf = self.path("sheet.dxf")
                write_dxf(dxf, [PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, WASTE_PIECE, CORNER_PIECE], units)
                result = run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, dxf)
                self.assertFailsNaming(result, named + ", the project's millimetres are 4")

    def test_a_dxf_without_one_board_fails(self):
        self.assertFailsNaming(self.layouts([SIDE_PIECE, WASTE_PIECE]), PANEL)

    def test_a_piece_one_millimetre_off_fails(self):
        self.assertFailsNaming(self.layouts([PANEL_PIECE, PANEL_HOLE, moved(SIDE_PIECE, 0, grow=1), WASTE_PIECE]),
                               SIDE)

    def test_a_hole_moved_fails(self):
        self.assertFailsNaming(self.layouts([PANEL_PIECE, moved(PANEL_HOLE, 1), SIDE_PIECE]), PANEL)

    def test_a_hole_placed_from_the_face_edges_fails(self):
        # Where a program that forgot the band would put it: 100 and 50 from the cut edges.
        self.assertFailsNaming(self.layouts([PANEL_PIECE, moved(PANEL_HOLE, 1, 1), SIDE_PIECE]), PANEL)

    def test_a_hole_left_out_fails(self):
        self.assertFailsNaming(self.layouts([PANEL_PIECE, SIDE_PIECE, WASTE_PIECE]), PANEL)

    def test_a_sheet_larger_than_the_material_fails(self):
        self.assertFailsNaming(self.layouts([PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, moved(WASTE_PIECE, 1)]),
                               "sheet of Birch")

    def test_a_sheet_cut_narrower_than_the_material_fails(self):
        narrower = (990.0, 10.0, 1120.0, 2440.0)
        self.assertFailsNaming(self.layouts([PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, narrower, CORNER_PIECE]),
                               "the sheet was cut at 1120 x 2440 from (0.0, 0.0) with a trim of 0 on each edge, "
                               "the stored sheet of Birch")

    def test_a_trim_keeps_all_four_edges_clear(self):
        # A 10 trim: the pieces reach from (10, 10) to 10 short of the far edges; a layout that
        # trimmed only the near two edges reaches the far ones.
        def cut(waste):
            dxf = self.path("sheet.dxf")
            write_dxf(dxf, [PANEL_PIECE, PANEL_HOLE, SIDE_PIECE, waste])
            return run_check("check_layouts_dxf.py", "--database", self.database, PROJECT, "--trim", "10",
                             dxf)

        all_four = cut((990.0, 10.0, 1210.0, 2430.0))
        self.assertEqual(all_four.returncode, 0, all_four.stdout + all_four.stderr)
        self.assertFailsNaming(cut(WASTE_PIECE), "the sheet was cut at 1230 x 2450 from (0.0, 0.0) with a trim of 10")

    def test_a_cut_width_changed_fails(self):
        rows = [dict(row) for row in CUT_LIST]
        rows[0]["Cut Width"] = "400"
        self.assertFailsNaming(self.cut_list(rows), PANEL)

    def test_a_parts_list_s_width_and_length_are_each_their_own(self):
        table = self.path("parts.csv")
        write_csv(table, PARTS_LIST)
        result = run_check("check_parts_csv.py", "parts", table, self.database, PROJECT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        swapped = [dict(row) for row in PARTS_LIST]
        swapped[0]["Part Width"], swapped[0]["Part Length"] = "700", "400"
        write_csv(table, swapped)
        self.assertFailsNaming(run_check("check_parts_csv.py", "parts", table, self.database, PROJECT),
                               "no row for board " + PANEL)

    def test_a_material_name_changed_fails(self):
        rows = [dict(row) for row in CUT_LIST]
        rows[1]["Material Name"] = "Oak"
        self.assertFailsNaming(self.cut_list(rows), SIDE)


class Tree(unittest.TestCase):
    """The project's tree read before the quit, against a copy saved under another name and
    against the rows after the last quit."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.folder.name, "job.db3")
        make_database(self.database)
        first = run_check("project_tree.py", self.database, PROJECT)
        self.assertEqual(first.returncode, 0, first.stdout + first.stderr)
        self.tree = os.path.join(self.folder.name, "tree.txt")
        with open(self.tree, "w", encoding="utf-8") as handle:
            handle.write(first.stdout)

    def tearDown(self):
        self.folder.cleanup()

    def compare(self, project=PROJECT):
        return run_check("project_tree.py", self.database, project, "--equals", self.tree)

    def change(self, sql):
        import sqlite3

        connection = sqlite3.connect(self.database)
        connection.execute(sql)
        connection.commit()
        connection.close()

    def test_the_tree_names_every_item_by_its_path(self):
        with open(self.tree, encoding="utf-8") as handle:
            paths = [line.split(": ", 1)[0] for line in handle]
        for path in ("Base", "Base/Front", PANEL.replace(" / ", "/"), "Base/Side", "Base/Front/Panel/edge 0",
                     "Base/Front/Panel/hole on face 0", "drawing Base_Front_1", "drawing Base_Front_1/line"):
            self.assertIn(path, paths)
        with open(self.tree, encoding="utf-8") as handle:
            tree = handle.read()
        self.assertIn("drawing Base_Front_1: of Base:", tree)
        self.assertIn("from Base/Side (", tree)
        self.assertIn("to Base/Front/Panel (", tree)

    def test_a_copy_under_other_ids_equals_the_first(self):
        make_database(self.database, PROJECT + " copy", offset=100)
        copy = self.compare(PROJECT + " copy")
        self.assertEqual(copy.returncode, 0, copy.stdout + copy.stderr)

    def test_a_changed_row_fails_naming_the_item(self):
        for sql, name in (
                ("UPDATE board SET board_width = 401 WHERE board_id = 1", "Base/Front/Panel differs"),
                ("UPDATE board SET material_id = 2 WHERE board_id = 2", "Base/Side differs"),
                ("UPDATE edging SET edging_shortens_by = 2 WHERE edging_id = 12", "Base/Front/Panel/edge 2 differs"),
                ("UPDATE hole SET hole_bottom = 101", "Base/Front/Panel/hole on face 0 differs"),
                ("UPDATE dimension_line SET dimension_line_startcommon_1 = -1", "drawing Base_Front_1/line differs"),
                ("DELETE FROM edge WHERE board_id = 2 AND edge_index = 3", "Base/Side/edge 3 is gone")):
            with self.subTest(sql):
                self.tearDown()
                self.setUp()
                self.change(sql)
                self.assertFailsNaming(self.compare(), name)

    def assertFailsNaming(self, result, name):
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(name, result.stdout + result.stderr)


# A real run's files: its database, the papers it printed and the DXF sheets it cut.
RUN = os.path.join(HERE, "fixtures", "job")
RUN_PROJECT = "Hansen Kitchen"
# A short run in inches.
IMPERIAL_RUN = os.path.join(HERE, "fixtures", "imperial")
# A later run's 2D images report of its first cabinet, the front alone, and its database.
IMAGES_RUN = os.path.join(HERE, "fixtures", "images")
# The four values the run's drawing measures, as its stored model gives them.
DRAWING_VALUES = ("720", "450", "414", "324")
# The mean colour of the sheet the run's cabinets are made of, as the job reads it from the database.
RENDER_COLOUR = (0xD8, 0xB9, 0x8A)
TJ = re.compile(rb"^\S+ \S+ Td <([0-9a-f]{4})> Tj$", re.MULTILINE)
RANGE = re.compile(rb"<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> \[([^\]]*)\]")


def glyph_maps(pdf):
    """Each font's glyphs, as its ToUnicode map gives them: {glyph id: character}."""
    maps = []
    for section in re.findall(rb"beginbfrange(.*?)endbfrange", pdf, re.DOTALL):
        glyphs = {}
        for first, _, codes in RANGE.findall(section):
            for offset, code in enumerate(re.findall(rb"<([0-9A-Fa-f]{4})>", codes)):
                glyphs[int(first, 16) + offset] = chr(int(code, 16))
        maps.append(glyphs)
    return maps


def change_text(source, target, old, new, occurrence=0):
    """The PDF with one printed word changed, glyph for glyph: Qt writes each glyph of a text as
    its own Tj, by its id in the font. Returns False when the word or a glyph is not there."""
    expanded = target + ".qdf"
    subprocess.run(["qpdf", "--qdf", "--object-streams=disable", source, expanded], check=True)
    with open(expanded, "rb") as handle:
        pdf = handle.read()
    os.remove(expanded)
    shown = list(TJ.finditer(pdf))
    for glyphs in glyph_maps(pdf):
        ids = {character: glyph for glyph, character in glyphs.items()}
        if not all(character in ids for character in new):
            continue
        # A text item's glyphs stand on lines of their own one after another; another item
        # starts a new word. Each place of the text keeps the glyph it came from.
        text, where = "", []
        for i, m in enumerate(shown):
            if not i or shown[i - 1].end() + 1 != m.start():
                text, where = text + "\0", where + [None]
            text, where = text + glyphs.get(int(m.group(1), 16), "\0"), where + [m]
        starts = [i for i in range(len(text)) if text.startswith(old, i)
                  and not text[i - 1].isalnum() and not text[i + len(old):i + len(old) + 1].isalnum()]
        if len(starts) <= occurrence:
            continue
        changed = bytearray(pdf)
        for offset, character in enumerate(new):
            m = where[starts[occurrence] + offset]
            changed[m.start(1):m.end(1)] = b"%04x" % ids[character]
        with open(target, "wb") as handle:
            handle.write(bytes(changed))
        return True
    return False


def pdf_words(pdf):
    return subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.split()


class Papers(unittest.TestCase):
    """A real run's papers and database: RUN's, unless the subclass says otherwise."""

    papers = RUN

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(self.papers, "job.db3")

    def tearDown(self):
        self.folder.cleanup()

    def paper(self, name):
        return os.path.join(self.papers, name)

    def changed(self, name, old, new, occurrence=0):
        target = os.path.join(self.folder.name, name)
        self.assertTrue(change_text(self.paper(name), target, old, new, occurrence), "%s shows no %s" % (name, old))
        before, after = pdf_words(self.paper(name)), pdf_words(target)
        self.assertEqual(after.count(old), before.count(old) - 1, "%s: %s was not changed" % (name, old))
        return target

    def report(self, kind, pdf, *more):
        # The runs' lists were printed before the program ended them in their grand total.
        if kind == "purchase":
            more = (*more, "--without-grand-total")
        return run_check("check_report_pdfs.py", kind, pdf, self.database, RUN_PROJECT, *more)

    def assertFailsNaming(self, result, name):
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(name, result.stdout + result.stderr)


class RealRun(Papers):
    """A real run's papers pass their checks against its database, and each fails, naming the
    board or the value, once one printed text is changed."""

    def sheets(self):
        return [self.paper("layouts_sheet%d.dxf" % n) for n in (1, 2, 3)]

    def test_the_run_s_papers_pass(self):
        for kind, more in (("parts", ()), ("cutlist", ()), ("layouts", self.sheets()), ("purchase", ("3",))):
            with self.subTest(kind):
                result = self.report(kind, self.paper(kind + ".pdf"), *more)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        drawing = run_check("check_drawing_pdf.py", self.paper("shop-drawing.pdf"), *DRAWING_VALUES)
        self.assertEqual(drawing.returncode, 0, drawing.stdout + drawing.stderr)

    def test_a_changed_report_text_fails_naming_the_board(self):
        # The first door's panel, banded, is cut 598 x 718 from its 600 x 720.
        for kind, old, new, more, name in (
                ("parts", "450", "405", (), "Base cabinet_1 / Door / Door panel"),
                ("cutlist", "598", "599", (), "Base cabinet / Door / Door panel"),
                ("layouts", "598", "600", self.sheets(), "board Base cabinet / Door / Door panel"),
                ("purchase", "163.5", "165.3", ("3",), "Birch ply 18 total 165.3")):
            with self.subTest(kind):
                result = self.report(kind, self.changed(kind + ".pdf", old, new), *more)
                self.assertFailsNaming(result, name)

    def test_a_changed_figure_of_the_stock_fails_naming_it(self):
        # The sheets of "Birch ply 18" (Sheet Goods, 1220 x 2440 x 18, 54.5 a sheet): each figure
        # a paper prints of them, changed as a slip in the program would change it. The second
        # "18" of a row is the thickness, after the material's name.
        for kind, old, new, occurrence, more, name in (
                ("purchase", "18", "17", 1, ("3",), "Birch ply 18 shown 17 thick, stored 18"),
                ("purchase", "160747200", "016074720", 0, ("3",), "Birch ply 18 volume 016074720"),
                ("purchase", "Goods", "Goose", 0, ("3",), "Birch ply 18 shown as Sheet Goose Birch ply 18"),
                ("layouts", "18", "17", 1, self.sheets(), "page 1: the sheet shows 17 thick"),
                ("layouts", "8.30476", "8.40476", 0, self.sheets(), "page 1: the sheet shows 8.40476 % scrap"),
                ("layouts", "54.5", "45.5", 1, self.sheets(), "page 2: the sheet shows 45.5 a sheet"),
                ("layouts", "Goods", "Goose", 0, self.sheets(), "page 1: the sheet shows Sheet Goose Birch ply 18"),
                ("cutlist", "Goods", "Goose", 0, (), "a row that cannot be read as a board's")):
            with self.subTest(kind + " " + old):
                result = self.report(kind, self.changed(kind + ".pdf", old, new, occurrence), *more)
                self.assertFailsNaming(result, name)

    def test_each_sheet_s_picture_is_its_layout(self):
        pictures = run_check("check_layout_pictures.py", self.paper("layouts.pdf"), *self.sheets())
        self.assertEqual(pictures.returncode, 0, pictures.stdout + pictures.stderr)
        # What a report that draws the first sheet on every page shows: the first sheet's lines
        # on the second page.
        first = self.sheets()[0]
        self.assertFailsNaming(run_check("check_layout_pictures.py", self.paper("layouts.pdf"), first, first, first),
                               "page 2's picture is not the layout of layouts_sheet1.dxf: it shows no line along piece")

    def test_a_list_without_its_grand_total_fails(self):
        # The run's list, printed before the program ended it in its grand total.
        result = run_check("check_report_pdfs.py", "purchase", self.paper("purchase.pdf"), self.database, RUN_PROJECT,
                           "3")
        self.assertFailsNaming(result, "the grand total [] is not the rows' 163.50")

    def test_a_typed_price_the_list_left_out_fails(self):
        # The run's list printed at the stored price after 47.25 was typed into its first row.
        result = self.report("purchase", self.paper("purchase.pdf"), "3", "47.25")
        self.assertFailsNaming(result, "Birch ply 18 at 54.5 a sheet, typed 47.25")

    def test_a_used_share_of_another_sheet_size_fails(self):
        # What a sheet cut narrower than stored shows: its boards, a larger share of it.
        layouts = self.changed("layouts.pdf", "91.6952", "99.6952")
        result = self.report("layouts", layouts, *self.sheets())
        self.assertFailsNaming(result, "page 1: the sheet shows 99.6952 % used, its boards' cut area is 91.6952 %")

    def test_a_row_that_cannot_be_read_fails(self):
        result = self.report("cutlist", self.changed("cutlist.pdf", "Shelf", "Shelt"))
        self.assertFailsNaming(result, "a row that cannot be read as a board's: Base cabinet Shelt")

    def test_a_wrong_drawing_value_fails_naming_it(self):
        drawing = self.changed("shop-drawing.pdf", "414", "441")
        result = run_check("check_drawing_pdf.py", drawing, *DRAWING_VALUES)
        self.assertFailsNaming(result, "414 is not printed beside the middle of a red line of its length")


class ImperialRun(Papers):
    """A real run of an imperial project, whose material is kept in millimetres: its reports
    show lengths in inches, as fractions or decimals, and pass; a length changed fails naming
    the board or the material."""

    papers = IMPERIAL_RUN

    def sheets(self):
        return [self.paper("layouts_sheet%d.dxf" % n) for n in (1, 2)]

    def test_the_run_s_papers_pass(self):
        # The run typed the first row's price of its list, 47.25, into its cost cell.
        for kind, more in (("cutlist", ()), ("layouts", self.sheets()), ("purchase", ("2", "47.25"))):
            with self.subTest(kind):
                result = self.report(kind, self.paper(kind + ".pdf"), *more)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_piece_one_millimetre_wider_fails(self):
        # The door panel's piece, 23 7/8 x 30 3/8, widened by 1 mm (0.03937 in) to the right.
        document = ezdxf.readfile(self.paper("layouts_sheet1.dxf"))
        for polyline in document.modelspace():
            xs = [v.dxf.location.x for v in polyline.vertices]
            ys = [v.dxf.location.y for v in polyline.vertices]
            if len(xs) == 4 and abs(max(xs) - min(xs) - 23.875) < 1e-3 and abs(max(ys) - min(ys) - 30.375) < 1e-3:
                for vertex in polyline.vertices:
                    if abs(vertex.dxf.location.x - max(xs)) < 1e-6:
                        vertex.dxf.location = (vertex.dxf.location.x + 1 / 25.4, vertex.dxf.location.y, 0)
                break
        else:
            self.fail("no piece of the door panel's size")
        wider = os.path.join(self.folder.name, "layouts_sheet1.dxf")
        document.saveas(wider)
        result = run_check("check_layouts_dxf.py", "--database", self.database, RUN_PROJECT, wider,
                           self.paper("layouts_sheet2.dxf"))
        self.assertFailsNaming(result, "board Base cabinet / Door / Door panel: no piece of its cut size")

    def test_a_notched_side_cut_as_its_rectangle_fails_naming_it(self):
        # The left side's six corners, its notch filled in: the blank a router would cut whole.
        document = ezdxf.readfile(self.paper("layouts_sheet1.dxf"))
        for polyline in document.modelspace():
            points = [(v.dxf.location.x, v.dxf.location.y) for v in polyline.vertices]
            if len(points) == 6:
                xs, ys = [p[0] for p in points], [p[1] for p in points]
                corners = [(min(xs), min(ys)), (max(xs), min(ys)), (max(xs), max(ys)), (min(xs), max(ys))]
                document.modelspace().add_polyline2d(corners, close=True)
                document.modelspace().delete_entity(polyline)
                break
        else:
            self.fail("no notched side in the layout")
        blank = os.path.join(self.folder.name, "layouts_sheet1.dxf")
        document.saveas(blank)
        result = run_check("check_layouts_dxf.py", "--database", self.database, RUN_PROJECT, blank,
                           self.paper("layouts_sheet2.dxf"))
        self.assertFailsNaming(result, " side: the piece of its size on %s at (0.38, 0.38, 23.67, 34.88) with the outline "
                                       "[(0.38, 0.38), (23.67, 0.38), (23.67, 34.88), (0.38, 34.88)]" % blank)

    def test_a_changed_report_text_fails_naming_the_board(self):
        # The first rows: the sides' cut width 23 19/64 in the cut list, the door panel's cut
        # width 23 7/8 and nominal width in the layouts; the sheet's 2440 mm in the list.
        for kind, old, new, occurrence, more, name in (
                ("cutlist", "19/64", "21/64", 0, (), "no row for board Base cabinet / Left side"),
                ("layouts", "7/8", "5/8", 0, self.sheets(), "board Base cabinet / Door / Door panel shown cut"),
                ("layouts", "7/8", "5/8", 1, self.sheets(), "board Base cabinet / Door / Door panel shown nominal"),
                ("purchase", "2440", "2400", 0, ("2", "47.25"), "Birch ply 18 shown")):
            with self.subTest(kind + " " + old):
                result = self.report(kind, self.changed(kind + ".pdf", old, new, occurrence), *more)
                self.assertFailsNaming(result, name)


PURCHASE_COLUMNS = ["#", "Material type", "Material name", "Thickness", "Width", "Length", "Units", "Cost per unit",
                    "Cost per vol", "Total units", "%s", "Total cost per unit", "Total cost per vol", "Currency"]


def purchase_rows(volume_column, rows):
    """A purchase list as the program writes it: its rows, then the grand total of their costs."""
    columns = [column % volume_column if "%" in column else column for column in PURCHASE_COLUMNS]
    table = [dict(zip(columns, [str(n), *row])) for n, row in enumerate(rows, 1)]
    grand = dict.fromkeys(columns, "")
    grand.update({"#": "Grand total", "Total cost per unit": "%.2f" % sum(float(r["Total cost per unit"])
                                                                         for r in table)})
    return table + [grand]


class PurchaseList(unittest.TestCase):
    """The purchase list CSV of the real runs, its rows written from what their databases hold,
    passes; each figure of the stock changed as a slip would change it fails, naming it."""

    # Birch ply 18 (Sheet Goods, 18 x 1220 x 2440 mm, 54.5 a sheet): three sheets in the metric
    # run, one in the imperial run, whose list gives the millimetre sheet as it is bought.
    METRIC = ("Total volume (mm³)", ["Sheet Goods", "Birch ply 18", "18", "1220", "2440", "Sheets", "54.5", "0", "3",
                                     "160747200.00", "163.50", "0.00", "USD"])
    IMPERIAL = ("Total volume (board feet)", ["Sheet Goods", "Birch ply 18", "18 mm", "1220 mm", "2440 mm",
                                              "Sheets", "54.5", "0", "1", "22.706935", "54.50", "0.00", "USD"])

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def check(self, run, sheets, volume_column, row):
        table = os.path.join(self.folder.name, "purchase.csv")
        write_csv(table, purchase_rows(volume_column, [row]))
        return run_check("check_purchase_csv.py", table, os.path.join(run, "job.db3"), str(sheets), "Birch ply 18")

    def test_the_runs_lists_pass(self):
        for run, sheets, (volume_column, row) in ((RUN, 3, self.METRIC), (IMPERIAL_RUN, 1, self.IMPERIAL)):
            with self.subTest(run):
                result = self.check(run, sheets, volume_column, row)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_changed_figure_of_the_stock_fails_naming_it(self):
        # Each slip: the run, the column, the value written, what the failure names.
        for run, sheets, (volume_column, row), column, value, named in (
                (IMPERIAL_RUN, 1, self.IMPERIAL, 3, "0.708661", "'Birch ply 18': thickness 0.708661, stored 18 mm"),
                (IMPERIAL_RUN, 1, self.IMPERIAL, 4, "1200 mm", "'Birch ply 18': width 1200 mm, stored 1220 mm"),
                (IMPERIAL_RUN, 1, self.IMPERIAL, 10, "1.892245", "'Birch ply 18': Total volume (board feet) 1.892245"),
                (RUN, 3, self.METRIC, 10, "13395600.00", "'Birch ply 18': Total volume (mm³) 13395600.00"),
                (RUN, 3, self.METRIC, 1, "Other", "'Birch ply 18': material type 'Other', stored 'Sheet Goods'"),
                (RUN, 3, self.METRIC, 4, "1200", "'Birch ply 18': width 1200, stored 1220")):
            with self.subTest(named):
                changed = list(row)
                changed[column - 1] = value
                self.assertNotEqual(changed, row)
                result = self.check(run, sheets, volume_column, changed)
                self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(named, result.stdout + result.stderr)


class EdgeBanding(unittest.TestCase):
    """The edge banding report CSV of the real run, its rows the totals its database gives,
    passes; a band length assigned where it should be added, a band left out or given another
    depth fails, naming the band."""

    # The run's doors, banded with its birch on their four edges: the first (600 x 720) 1 mm
    # deep, the other two (450 x 720, 800 x 720) not.
    ROWS = [["Birch ply 18", "0", "18", "5380"], ["Birch ply 18", "1", "18", "2640"]]

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def check(self, rows):
        table = os.path.join(self.folder.name, "edge-banding.csv")
        write_csv(table, [dict(zip(["Material Name", "Band Thickness", "Band Height", "Band Length"], row))
                          for row in rows])
        return run_check("check_edge_banding_csv.py", table, os.path.join(RUN, "job.db3"), RUN_PROJECT)

    def test_the_run_s_report_passes(self):
        result = self.check(self.ROWS)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_changed_band_fails_naming_it(self):
        for rows, named in (
                # The last edge's length alone: 720 of the third door.
                ([self.ROWS[0][:3] + ["720"], self.ROWS[1]], "Birch ply 18 band 0 deep on 18 thick boards: 720 long"),
                ([self.ROWS[0]], "no row for the Birch ply 18 band 1 deep on 18 thick boards, 2640 long"),
                ([self.ROWS[0], ["Birch ply 18", "2", "18", "2640"]], "a row for no band of the project")):
            with self.subTest(named):
                result = self.check(rows)
                self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn(named, result.stdout + result.stderr)


class ImagesReport(unittest.TestCase):
    """The run's front picture of its first cabinet passes against the database; the picture
    with the left side's inner face painted over fails naming it. The cabinet without its door
    drawn board by board, far to near, passes, and without the shelf fails naming the shelf. The
    run's drawing view of the middle cabinet, cut out round it, passes; either picture with its
    door's hole moved to the mirrored place fails naming the door's panel and the hole."""

    CABINET = "Base cabinet"
    # The cabinet the run's shop drawing view shows, cut out round it.
    VIEW_CABINET = "Base cabinet_1"

    def setUp(self):
        sys.path.insert(0, HERE)
        import check_images_report
        import pictures
        import project_rows

        self.pictures = pictures
        self.report = check_images_report
        self.rows = project_rows
        self.folder = tempfile.TemporaryDirectory()
        self.database = os.path.join(IMAGES_RUN, "job.db3")

    def tearDown(self):
        self.folder.cleanup()

    def check(self, picture, database=None, cabinet=None, view=False):
        return run_check("check_images_report.py", *(["--view"] if view else []), picture, database or self.database,
                         RUN_PROJECT, cabinet or self.CABINET)

    def front(self):
        """The report's picture, as pdfimages gives it."""
        subprocess.run(["pdfimages", "-png", os.path.join(IMAGES_RUN, "images.pdf"), os.path.join(self.folder.name, "front")],
                       check=True)
        return self.pictures.read(os.path.join(self.folder.name, "front-000.png"))

    def saved(self, name, width, height, data):
        path = os.path.join(self.folder.name, name)
        self.pictures.write_png(path, self.pictures.Picture(width, height, data))
        return path

    def test_the_run_s_front_passes(self):
        result = self.check(os.path.join(IMAGES_RUN, "images.pdf"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_front_without_a_side_s_inner_face_fails(self):
        # The left side's inner face shows only below the door, in the kick's height: its line
        # there painted over with the face's colour, as a program that left the side out draws.
        front = self.front()
        data = bytearray(front.data)
        fill = front.pixel(front.width // 2, front.height // 2)
        row = front.height * 4 // 5
        xs = [x for x in range(front.width) if max(front.pixel(x, row)) < 90]
        for y in range(row - 30, row + 30):
            for x in range(xs[0] + 4, xs[0] + 40):
                data[(y * front.width + x) * 3:(y * front.width + x) * 3 + 3] = bytes(fill)
        result = self.check(self.saved("no-side.png", front.width, front.height, data))
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("Left side's right edge", result.stdout + result.stderr)

    def doorless(self):
        """A copy of the run's database with the first cabinet's door taken off, and its front
        drawn: each board's face filled and outlined, the farthest first, 1 pixel a millimetre
        and a margin of 20."""
        import shutil
        import sqlite3

        database = os.path.join(self.folder.name, "doorless.db3")
        shutil.copy(self.database, database)
        connection = sqlite3.connect(database)
        door = "SELECT door_id FROM door JOIN assembly USING (assembly_id) WHERE assembly_assembly_name = ?"
        connection.execute("DELETE FROM board WHERE door_id IN (%s)" % door, (self.CABINET,))
        connection.execute("DELETE FROM door WHERE door_id IN (%s)" % door, (self.CABINET,))
        connection.commit()
        boards = connection.execute(
            "SELECT board_board_name, board_left, board_bottom, board_width, board_height, board_back FROM board"
            " JOIN assembly USING (assembly_id) WHERE assembly_assembly_name = ? ORDER BY board_back DESC",
            (self.CABINET,)).fetchall()
        connection.close()
        margin = 20
        width = max(left + across for _, left, _, across, _, _ in boards)
        height = max(bottom + up for _, _, bottom, _, up, _ in boards)
        size = (round(width) + 2 * margin, round(height) + 2 * margin)
        return database, boards, margin, size

    def drawn(self, name, boards, margin, size, leave_out=()):
        data = bytearray(b"\xff" * (size[0] * size[1] * 3))

        def paint(x, y, colour):
            data[(y * size[0] + x) * 3:(y * size[0] + x) * 3 + 3] = bytes(colour)

        for board, left, bottom, width, height, _ in boards:
            if board in leave_out:
                continue
            x0, x1 = margin + round(left), margin + round(left + width)
            y0, y1 = size[1] - margin - round(bottom + height), size[1] - margin - round(bottom)
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    edge = x in (x0, x1) or y in (y0, y1)
                    paint(x, y, (50, 48, 44) if edge else (123, 107, 82))
        return self.saved(name, size[0], size[1], data)

    def test_the_run_s_drawing_view_passes(self):
        result = self.check(os.path.join(IMAGES_RUN, "shop-drawing-front.png"), cabinet=self.VIEW_CABINET, view=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_hole_drawn_mirrored_fails_naming_it(self):
        # The holes are made on the doors' second face, off centre both ways: drawn as the first
        # face's values would put them, they lie mirrored across the door's width.
        cases = (("images report", self.front(), self.CABINET, False),
                 ("drawing view", self.pictures.read(os.path.join(IMAGES_RUN, "shop-drawing-front.png")),
                  self.VIEW_CABINET, True))
        for name, picture, cabinet, view in cases:
            with self.subTest(name):
                dark = self.report.VIEW_DARK if view else self.report.DARK
                mirrored = self.saved_picture("mirrored.png", self.hole_mirrored(picture, cabinet, dark))
                result = self.check(mirrored, cabinet=cabinet, view=view)
                self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertIn("shows no hole where Door / Door panel's hole 10 across, made on its face 1 at a 100 b 150",
                              result.stdout + result.stderr)

    def hole_mirrored(self, picture, cabinet, dark):
        """The picture with the cabinet's one hole painted over with the face round it and drawn
        again across the middle of its board."""
        boards = self.report.faces(self.database, RUN_PROJECT, cabinet)
        stored = {board.board_id: board for board in self.rows.project(self.database, RUN_PROJECT)[1]}
        holes = self.report.shown_holes(boards, stored)
        self.assertEqual(len(holes), 1, holes)
        board, _, hole, x, y = holes[0]
        front = self.report.Front(self.pictures.outer_lines(picture, dark), self.report.expected_edges(boards)[0])
        (px, py), (mx, _) = front.pixel(x, y), front.pixel(board.rectangle[0] + board.rectangle[2] - x, y)
        reach = round(hole.diameter * front.across) + 2
        data = bytearray(picture.data)
        face = picture.pixel(px, py + 2 * reach)
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                at, to = ((py + dy) * picture.width + px + dx) * 3, ((py + dy) * picture.width + mx + dx) * 3
                data[to:to + 3] = data[at:at + 3]
                data[at:at + 3] = bytes(face)
        return self.pictures.Picture(picture.width, picture.height, data)

    def saved_picture(self, name, picture):
        return self.saved(name, picture.width, picture.height, picture.data)

    def test_a_doorless_front_without_its_shelf_fails_naming_it(self):
        database, boards, margin, size = self.doorless()
        whole = self.check(self.drawn("doorless.png", boards, margin, size), database)
        self.assertEqual(whole.returncode, 0, whole.stdout + whole.stderr)
        result = self.check(self.drawn("no-shelf.png", boards, margin, size, ("Shelf",)), database)
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("shows no line along Shelf's top", result.stdout + result.stderr)


class Render(unittest.TestCase):
    """The run's real render passes, beside a simplified one too; pictures made from it, a flat
    fill of its cabinets' silhouette, one cabinet left standing and a blank, each fail naming
    the picture, and so does the simplified render in place of the full one."""

    def setUp(self):
        sys.path.insert(0, HERE)
        import check_render
        import pictures

        self.check_render, self.pictures = check_render, pictures
        self.folder = tempfile.TemporaryDirectory()
        self.render = pictures.read(os.path.join(RUN, "render.png"))
        self.cabinets = check_render.cabinet_pixels(self.render, RENDER_COLOUR)

    def tearDown(self):
        self.folder.cleanup()

    def check(self, path, *more):
        return run_check("check_render.py", path, os.path.join(RUN, "job.db3"), RUN_PROJECT,
                         "#%02x%02x%02x" % RENDER_COLOUR, *more)

    def picture(self, name, colour_at):
        """The render with each pixel's colour given by colour_at(x, y, its colour)."""
        data = bytearray(self.render.data)
        for y in range(self.render.height):
            for x in range(self.render.width):
                at = (y * self.render.width + x) * 3
                data[at:at + 3] = bytes(colour_at(x, y, tuple(data[at:at + 3])))
        path = os.path.join(self.folder.name, name)
        self.pictures.write_png(path, self.pictures.Picture(self.render.width, self.render.height, data))
        return path

    def test_the_real_render_passes(self):
        result = self.check(os.path.join(RUN, "render.png"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_the_full_render_beside_the_simplified_passes(self):
        result = self.check(os.path.join(RUN, "render.png"), "--simplified", os.path.join(RUN, "render-simplified.png"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_simplified_render_in_place_of_the_full_fails(self):
        # What a program that ignores Full Mode saves: the simplified picture both times.
        simplified = os.path.join(RUN, "render-simplified.png")
        result = self.check(simplified, "--simplified", simplified)
        self.assertFailsNaming(result, "the full lighting's lights do not show")
        self.assertFailsNaming(result, "the cabinets' light falls off 0.000 more from their upper third to their lower")

    def test_a_flat_fill_of_the_silhouette_fails(self):
        count = len(self.cabinets)
        mean = tuple(sum(self.render.pixel(x, y)[i] for x, y in self.cabinets) // count for i in range(3))
        flat = self.picture("flat.png", lambda x, y, colour: mean if (x, y) in self.cabinets else colour)
        self.assertFailsNaming(self.check(flat), "flat.png: the cabinets are one flat colour")

    def test_a_picture_of_one_cabinet_fails(self):
        # Everything right of the first cabinet's share of the run's outline painted over with
        # the background.
        run = self.check_render.run_of(os.path.join(RUN, "job.db3"), RUN_PROJECT)
        first = run[0][2] / (max(left + width for _, left, width, _ in run) - run[0][1])
        xs = [x for x, _ in self.cabinets]
        cut = min(xs) + int((max(xs) - min(xs)) * first)
        background = self.render.pixel(0, 0)
        one = self.picture("one-cabinet.png", lambda x, y, colour: background if x > cut else colour)
        self.assertFailsNaming(self.check(one), "one-cabinet.png: the cabinets' outline is")

    def test_a_blank_picture_fails(self):
        background = self.render.pixel(0, 0)
        blank = self.picture("blank.png", lambda x, y, colour: background)
        self.assertFailsNaming(self.check(blank), "blank.png: no cabinet in the picture")

    def assertFailsNaming(self, result, name):
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(name, result.stdout + result.stderr)


# A first start in inches: the shipped cabinet as the program saved it, and its cut list.
FIRST_START = os.path.join(HERE, "fixtures", "first-start-inch")


class ShippedCabinet(unittest.TestCase):
    """The first start's cabinet passes against the common cabinet's table; a cut list row a
    sixteenth off, a part left out, a stored board moved into another's space or left without
    its material fails naming the part."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.cut_list = os.path.join(FIRST_START, "cutlist.csv")
        self.database = os.path.join(FIRST_START, "job.db3")

    def tearDown(self):
        self.folder.cleanup()

    def check(self, cut_list=None, database=None):
        return run_check("check_shipped_cabinet.py", cut_list or self.cut_list, database or self.database,
                         RUN_PROJECT)

    def changed_cut_list(self, change):
        with open(self.cut_list, newline="", encoding="utf-8") as handle:
            rows = list(csv.reader(handle))
        rows = change(rows)
        path = os.path.join(self.folder.name, "cutlist.csv")
        with open(path, "w", newline="", encoding="utf-8") as handle:
            csv.writer(handle).writerows(rows)
        return path

    def changed_database(self, sql):
        import shutil
        import sqlite3

        path = os.path.join(self.folder.name, "job.db3")
        shutil.copy(self.database, path)
        connection = sqlite3.connect(path)
        connection.execute(sql)
        connection.commit()
        connection.close()
        return path

    def assertFailsNaming(self, result, name):
        self.assertNotEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn(name, result.stdout + result.stderr)

    def test_the_first_start_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("part: Toe kick x 1", result.stdout)

    def test_a_cut_size_a_sixteenth_off_fails(self):
        def shelf_wider(rows):
            return [row[:4] + ["22 9/16"] + row[5:] if row[2] == "Shelf" else row for row in rows]
        self.assertFailsNaming(self.check(self.changed_cut_list(shelf_wider)), "the cut list: Shelf is")

    def test_a_part_left_out_of_the_cut_list_fails(self):
        result = self.check(self.changed_cut_list(lambda rows: [row for row in rows if row[2] != "Toe kick"]))
        self.assertFailsNaming(result, "the cut list: 0 of Toe kick")

    def test_a_shelf_moved_into_the_side_fails(self):
        database = self.changed_database("UPDATE board SET board_left = 0.5 WHERE board_board_name = 'Shelf'")
        self.assertFailsNaming(self.check(database=database), "Left side and Shelf share space")

    def test_a_door_moved_into_the_carcass_fails(self):
        database = self.changed_database("UPDATE door SET door_back = 0.5")
        self.assertFailsNaming(self.check(database=database), "and Door panel share space")

    def test_a_board_without_its_material_fails(self):
        database = self.changed_database("UPDATE board SET material_id = NULL WHERE board_board_name = 'Back'")
        self.assertFailsNaming(self.check(database=database), "Back has no material")

    def test_one_cabinet_of_a_job_against_the_table(self):
        # The kitchen's form: one named cabinet's saved boards; a default of the inch model
        # ignored (the shelf at 22 1/2 for its 22 3/8) fails naming the shelf.
        cabinet = lambda database: run_check("check_shipped_cabinet.py", "--cabinet", "Base cabinet",  # noqa: E731
                                             database, RUN_PROJECT)
        result = cabinet(self.database)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        database = self.changed_database("UPDATE board SET board_width = 22.5 WHERE board_board_name = 'Shelf'")
        self.assertFailsNaming(cabinet(database), "the saved project: Shelf is")
        self.assertFailsNaming(run_check("check_shipped_cabinet.py", "--cabinet", "Wall cabinet", self.database,
                                         RUN_PROJECT), "0 cabinets named 'Wall cabinet'")


if __name__ == "__main__":
    unittest.main()
