#!/usr/bin/python3
"""Checks the cutting layouts the program wrote as DXF, one file per sheet.

Usage: check_layouts_dxf.py [--inches] FILE WIDTH HEIGHT PARTS [FILE WIDTH HEIGHT PARTS ...]
       check_layouts_dxf.py --database DATABASE PROJECT [--kerf BLADE [--trim TRIM]] FILE [FILE ...]

Lengths are the project's unit, as the program writes them: millimetres, or inches (--inches,
or an imperial project's database).

Each file is read with ezdxf. Every closed outline that lies inside no other is a piece of the
sheet (a part or a waste piece); outlines inside a piece are its holes. Every piece's box (a
shaped board's outline, the rectangle of any other) must lie inside the sheet of that width
(along x) and height (along y), and no two pieces may overlap. PARTS lists the sizes the report gives the sheet's parts, "WxH,WxH,...":
each must be the size of a piece of its own. Prints one line per sheet, "FILE: N pieces: WxH
WxH ...", the sizes rounded to 0.1; exits with 1 and says why when a check fails.

With --database the files are checked against the project's rows alone (a board whose
outline is no rectangle must be a piece of its cut outline, turned with its holes, any other
piece a rectangle): each header names the
project's unit ($INSUNITS 4, millimetres, or 1, inches); each board takes
exactly one piece of its cut size, turned or not, on a sheet whose pieces, boards and waste,
cover the size of the material of its boards from corner to corner (the size the sheet was cut
at); every other piece is waste and has no holes. A board
piece's inner outlines are its face holes that show from the up face (its through holes, and
the blind ones of that face), each the stored size at its stored place, less the edges' bands,
from the cut edges: all of a piece's holes in the one orientation its face takes on the sheet,
turned with it a quarter or a half, never mirrored. With --kerf, the blade's width (BLADE, the
run's) lies between each piece and the next to its right and above it, or up to two blades
where a sliver of at most a blade is left beside the piece, and no gap where a piece meets a
strip the trim (TRIM) took off the sheet's edge. A fault names the board.
"""

import os
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import project_rows  # noqa: E402

# The writer keeps six significant digits: 0.01 on a sheet of a few thousand millimetres, 0.0001
# on one of a hundred inches. Within 0.05 mm, in either unit.
TOLERANCES = {False: 0.05, True: 0.002}
TOLERANCE = TOLERANCES[False]


def use_unit(imperial):
    """Every comparison after it in the project's unit: inches when imperial, else millimetres."""
    global TOLERANCE
    TOLERANCE = TOLERANCES[imperial]


def outlines(path):
    document = ezdxf.readfile(path)
    found = []
    for entity in document.modelspace():
        kind = entity.dxftype()
        if kind == "POLYLINE":
            points = [(v.dxf.location.x, v.dxf.location.y) for v in entity.vertices]
            closed = entity.is_closed
        elif kind == "LWPOLYLINE":
            points = [(x, y) for x, y, *_ in entity.get_points()]
            closed = entity.closed
        else:
            raise ValueError(f"{path}: unexpected entity {kind}")
        if not closed or len(points) < 3:
            raise ValueError(f"{path}: an open outline of {len(points)} points")
        found.append(points)
    return found


def bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def is_rectangle(points):
    if len(points) != 4:
        return False
    x0, y0, x1, y1 = bounds(points)
    return all(
        (abs(x - x0) < TOLERANCE or abs(x - x1) < TOLERANCE) and (abs(y - y0) < TOLERANCE or abs(y - y1) < TOLERANCE)
        for x, y in points
    )


def inside(inner, outer):
    return (
        inner[0] >= outer[0] - TOLERANCE
        and inner[1] >= outer[1] - TOLERANCE
        and inner[2] <= outer[2] + TOLERANCE
        and inner[3] <= outer[3] + TOLERANCE
    )


def overlap(a, b):
    width = min(a[2], b[2]) - max(a[0], b[0])
    height = min(a[3], b[3]) - max(a[1], b[1])
    return width > TOLERANCE and height > TOLERANCE


def pieces_and_holes(path, shapes, rectangles_only=True):
    """The outlines that lie in no other, larger one, each with the boxes of the outlines inside
    it and its own corners. Every piece is a rectangle unless a shaped board may take it."""
    boxes = [bounds(points) for points in shapes]
    area = [(b[2] - b[0]) * (b[3] - b[1]) for b in boxes]
    pieces = []
    for i, box in enumerate(boxes):
        if any(j != i and area[j] > area[i] and inside(box, other) for j, other in enumerate(boxes)):
            continue
        if rectangles_only and not is_rectangle(shapes[i]):
            raise ValueError(f"{path}: piece {i + 1} is not a rectangle: {shapes[i]}")
        holes = [other for j, other in enumerate(boxes) if j != i and area[j] < area[i] and inside(other, box)]
        pieces.append((box, holes, shapes[i]))
    return pieces


def pieces_of(path, shapes):
    """The boxes of the outlines that lie in no other, larger one; the rest are holes of those."""
    return [box for box, _, _ in pieces_and_holes(path, shapes, rectangles_only=False)]


def parts_of(listed):
    return [tuple(float(side) for side in size.split("x")) for size in listed.split(",") if size]


def match_parts(path, pieces, parts):
    """Each part the report names takes a piece of its size; a part left over fails."""
    free = [(p[2] - p[0], p[3] - p[1]) for p in pieces]
    for width, height in parts:
        found = next(
            (i for i, (w, h) in enumerate(free) if abs(w - width) < TOLERANCE and abs(h - height) < TOLERANCE), None
        )
        if found is None:
            raise ValueError(f"{path}: no piece of {width:g} x {height:g} for a part the report names")
        del free[found]


def check_sheet(path, width, height, parts):
    # A shaped board is its own outline; its box is what the report lists.
    pieces = [box for box, _, _ in pieces_and_holes(path, outlines(path), rectangles_only=False)]
    if not pieces:
        raise ValueError(f"{path}: no pieces")
    sheet = (0.0, 0.0, width, height)
    for n, piece in enumerate(pieces, 1):
        if not inside(piece, sheet):
            raise ValueError(f"{path}: piece {n} {piece} lies outside the sheet {width} x {height}")
    for i in range(len(pieces)):
        for j in range(i + 1, len(pieces)):
            if overlap(pieces[i], pieces[j]):
                raise ValueError(f"{path}: pieces {i + 1} {pieces[i]} and {j + 1} {pieces[j]} overlap")
    match_parts(path, pieces, parts)
    sizes = " ".join(f"{p[2] - p[0]:.1f}x{p[3] - p[1]:.1f}" for p in pieces)
    return f"{path}: {len(pieces)} pieces: {sizes}"


def near(a, b):
    return abs(a - b) < TOLERANCE


def same_pair(a, b):
    return (near(a[0], b[0]) and near(a[1], b[1])) or (near(a[0], b[1]) and near(a[1], b[0]))


# The face a piece lies on the sheet with (the first; the optimizer keeps it unless the user
# picks the other for the part): its blind holes and all through holes are cut. The sheet draws
# that face as one looks at it, its holes as the hole panel places them on it: from its bottom
# ("A") and left ("B") edges. A through hole typed on the other face, from that face's own
# edges, so lies mirrored: that face's left edge is this one's right.
UP_FACE = 0
DRAWN_FACE = UP_FACE


def shown_holes(board, piece, turns):
    """The boxes the board's holes take on the piece turned that many quarters from the drawn
    face's frame: each hole's distances from the cut edges go round with the piece, never
    mirrored."""
    x0, y0, x1, y1 = piece
    boxes = []
    for hole in board.face_holes:
        if not hole.through and hole.face != UP_FACE:
            continue
        around, _ = board.seen_from(DRAWN_FACE, hole)
        left, bottom, right, top = (around[(i + turns) % 4] for i in range(4))
        boxes.append((x0 + left, y0 + bottom, x1 - right, y1 - top))
    return boxes


def shown_outline(board, piece, turns):
    """The corners a shaped board's cut outline takes on the piece, in the frame its holes take
    (a hole's x runs along the outline's y): each corner's distances from the cut edges go round
    with the piece, never mirrored."""
    x0, y0, _, _ = piece
    points = []
    for x, y in board.cut_corners:
        corner = project_rows.FaceHole(DRAWN_FACE, False, y, x, 0.0, 0.0, 0.0, 0.0, True)
        around, _ = board.seen_from(DRAWN_FACE, corner)
        left, bottom = around[turns % 4], around[(1 + turns) % 4]
        points.append((x0 + left, y0 + bottom))
    return points


def same_points(expected, points):
    free = list(points)
    for p in expected:
        found = next((q for q in free if near(p[0], q[0]) and near(p[1], q[1])), None)
        if found is None:
            return False
        free.remove(found)
    return not free


def outline_fits(board, piece, corners, turns):
    """A board cut as its rectangle is a piece of four corners; a shaped one is its cut outline,
    face up as the model shows it."""
    if not board.shaped:
        return is_rectangle(corners)
    return same_points(shown_outline(board, piece, turns), corners)


def same_boxes(expected, holes):
    free = list(holes)
    for box in expected:
        found = next((h for h in free if all(near(a, b) for a, b in zip(box, h))), None)
        if found is None:
            return False
        free.remove(found)
    return not free


def holes_fit(board, piece, holes, corners):
    """Whether the inner outlines are exactly the holes the board's up face shows, at their
    stored places, and the piece's own outline the board's, the piece, its outline and its holes
    turned together."""
    return any(same_boxes(shown_holes(board, piece, turns), holes) and outline_fits(board, piece, corners, turns)
               for turns in range(4))


def rounded(boxes):
    return [tuple(round(v, 2) for v in box) for box in boxes]


def has_size(piece, sides):
    width, height = piece[2] - piece[0], piece[3] - piece[1]
    return same_pair((width, height), sides)


def sheet_reach(pieces, trim):
    """The sheet's corner nearest the origin and its far corner, as its pieces reach with the
    trimmed strips around them, which the layout leaves uncut and the DXF does not draw."""
    near_corner = (min(p[0] for p, *_ in pieces) - trim, min(p[1] for p, *_ in pieces) - trim)
    far = (max(p[2] for p, *_ in pieces) + trim, max(p[3] for p, *_ in pieces) + trim)
    return near_corner, far


def sheet_length_axis(pieces, material, trim):
    """The axis (0 x, 1 y) the sheet's stored length runs along, as its pieces reach; None when
    its two sides are alike or its pieces reach neither way."""
    _, far = sheet_reach(pieces, trim)
    length, width = material["length"], material["width"]
    if near(length, width):
        return None
    if near(far[0], length) and near(far[1], width):
        return 0
    if near(far[0], width) and near(far[1], length):
        return 1
    return None


def along_the_grain(board, box, length_axis):
    """Whether a piece of a grained board on a grained sheet lies with the board's grain (its
    cut length) along the sheet's: its length along the sheet's length or width, as the
    material's grain runs. Any piece of a board or sheet without grain does."""
    grain = board.material.get("grain", project_rows.MATERIAL_GRAIN_NONE)
    if grain == project_rows.MATERIAL_GRAIN_NONE or board.grain == project_rows.BOARD_GRAIN_NONE or length_axis is None:
        return True
    axis = length_axis if grain == project_rows.MATERIAL_GRAIN_LENGTH else 1 - length_axis
    return near(box[2 + axis] - box[axis], board.cut_length)


def place_boards(boards, sheets, trim=0.0):
    """Each board on a piece of its own; returns the faults and each sheet's boards."""
    faults = []
    used = set()
    on_sheet = {path: [] for path, _ in sheets}
    for board in sorted(boards, key=lambda b: -b.cut_width * b.cut_length):
        sized = [(path, n) for path, pieces in sheets for n, (box, *_) in enumerate(pieces)
                 if (path, n) not in used and has_size(box, board.cut_sides())]
        if not sized:
            faults.append(f"board {board.label}: no piece of its cut size {board.cut_width:g} x {board.cut_length:g}")
            continue
        pieces = dict(sheets)
        grained = [(path, n) for path, n in sized
                   if along_the_grain(board, pieces[path][n][0], sheet_length_axis(pieces[path], board.material, trim))]
        if not grained:
            path, n = sized[0]
            faults.append(f"board {board.label}: its piece on {path} at {rounded([pieces[path][n][0]])[0]} lies across "
                          f"the grain: its cut length {board.cut_length:g} runs along the grain, the sheet's grain "
                          f"along its {'length' if board.material['grain'] == project_rows.MATERIAL_GRAIN_LENGTH else 'width'}")
            continue
        sized = grained
        fitting = [(path, n) for path, n in sized
                   if holes_fit(board, pieces[path][n][0], pieces[path][n][1], pieces[path][n][2])]
        if not fitting:
            path, n = sized[0]
            box = pieces[path][n][0]
            faults.append(f"board {board.label}: the piece of its size on {path} at {rounded([box])[0]} with the "
                          f"outline {rounded([tuple(p) for p in pieces[path][n][2]])} shows holes "
                          f"{rounded(pieces[path][n][1])}, not the {len(board.through_holes)} through and "
                          f"{sum(len(h) for h in board.blind_holes.values())} blind holes at their stored places "
                          f"(unturned {rounded(shown_holes(board, box, 0))}, a quarter turned "
                          f"{rounded(shown_holes(board, box, 1))})")
            continue
        used.add(fitting[0])
        on_sheet[fitting[0][0]].append(board)
    for path, pieces in sheets:
        for n, (box, holes, corners) in enumerate(pieces):
            if (path, n) not in used and holes:
                faults.append(f"{path}: waste piece {box} has holes")
            if (path, n) not in used and not is_rectangle(corners):
                faults.append(f"{path}: waste piece {box} is not a rectangle: {corners}")
    return faults, on_sheet


def sheet_faults(path, pieces, boards, trim=0.0):
    """The sheet was cut at the size of its boards' one material: its pieces, boards and waste,
    cover it from corner to corner but for the trim along each of its four edges."""
    materials = {(b.material["name"], b.material["length"], b.material["width"]) for b in boards}
    if len(materials) != 1:
        return [f"{path}: boards of {len(materials)} materials: {sorted(m[0] for m in materials)}"]
    name, length, width = materials.pop()
    near_corner, far = sheet_reach(pieces, trim)
    spans = near(near_corner[0], 0) and near(near_corner[1], 0) and same_pair(far, (width, length))
    if spans:
        return []
    return [f"{path}: the sheet was cut at {far[0] - near_corner[0]:g} x {far[1] - near_corner[1]:g} from "
            f"{near_corner} with a trim of {trim:g} on each edge, the stored sheet of {name} is {width:g} x {length:g}"]


def gap_faults(path, boxes, kerf, trim):
    """Between a piece and the next one to its right and the next above it, the blade's width,
    or up to twice it: a piece narrower than the strip it was cut in keeps a sliver of at most
    a blade beside it, which the cut along its edge takes, so no waste piece is listed for it
    (a wider leftover is a waste piece of its own, a blade away from both). A piece with none
    beside it reaches the sheet's edge, or the trim's strip along it. A strip the trim cut off the
    sheet's edge, where one is drawn, meets its neighbours with no gap."""
    faults = []
    far = (max(b[2] for b in boxes), max(b[3] for b in boxes))
    near_edge = (min(b[0] for b in boxes), min(b[1] for b in boxes))

    # The program draws no trimmed strip: its pieces start a trim in from the sheet's corner. A
    # layout that drew the strips would start at the corner itself.
    strips_drawn = trim > 0 and near(near_edge[0], 0) and near(near_edge[1], 0)

    def trimmed(box):
        return strips_drawn and any(near(box[2 + axis] - box[axis], trim) and (near(box[axis], near_edge[axis]) or
                                                                               near(box[2 + axis], far[axis]))
                                    for axis in (0, 1))

    for axis, side in ((0, "right of"), (1, "above")):
        other = 1 - axis
        for box in boxes:
            beside = [b for b in boxes if b is not box and b[axis] > box[2 + axis] - TOLERANCE
                      and min(b[2 + other], box[2 + other]) - max(b[other], box[other]) > TOLERANCE]
            if not beside:
                if not near(box[2 + axis], far[axis]):
                    faults.append(f"{path}: piece {box} has no piece {side} it and stops short of the sheet's edge")
                continue
            nearest = min(beside, key=lambda b: b[axis])
            gap = nearest[axis] - box[2 + axis]
            if trimmed(box) or trimmed(nearest):
                if not near(gap, 0.0):
                    faults.append(f"{path}: {gap:g} between piece {box} and the trimmed strip {nearest} {side} it, "
                                  f"not none")
            elif gap < kerf - TOLERANCE or gap > 2 * kerf + TOLERANCE:
                faults.append(f"{path}: {gap:g} between piece {box} and piece {nearest} {side} it, "
                              f"not the blade's {kerf:g} (with a sliver of at most a blade, {2 * kerf:g})")
    return faults


# $INSUNITS of the header: inches, millimetres.
UNIT_CODES = {True: (1, "inches"), False: (4, "millimetres")}


def unit_faults(path, imperial):
    """The header names the project's unit; a CAD program reads the lengths in it."""
    code, name = UNIT_CODES[imperial]
    shown = ezdxf.readfile(path).header.get("$INSUNITS")
    return [] if shown == code else [f"{path}: $INSUNITS is {shown}, the project's {name} are {code}"]


def check_against_database(database, project, paths, kerf=None, trim=0.0):
    imperial, boards = project_rows.project(database, project)
    use_unit(imperial)
    if not boards:
        raise ValueError(f"the project {project!r} has no boards in {database}")
    sheets = [(path, pieces_and_holes(path, outlines(path), rectangles_only=False)) for path in paths]
    faults, on_sheet = place_boards(boards, sheets, trim)
    faults += [fault for path in paths for fault in unit_faults(path, imperial)]
    for path, pieces in sheets:
        boxes = [box for box, *_ in pieces]
        faults += [f"{path}: pieces {a} and {b} overlap" for i, a in enumerate(boxes) for b in boxes[i + 1:]
                   if overlap(a, b)]
        if on_sheet[path]:
            faults += sheet_faults(path, pieces, on_sheet[path], trim)
        else:
            faults.append(f"{path}: no board's piece")
        if kerf is not None and boxes:
            faults += gap_faults(path, boxes, kerf, trim)
    if faults:
        raise ValueError("\n".join(faults))
    pieces = sum(len(p) for _, p in sheets)
    return f"{len(paths)} sheets: {len(boards)} board pieces, {pieces - len(boards)} waste pieces"


def main(arguments):
    if arguments[:1] == ["--database"] and len(arguments) >= 4:
        database, project, files = arguments[1], arguments[2], arguments[3:]
        cut = {"--kerf": None, "--trim": 0.0}
        while files[:1] and files[0] in cut and len(files) > 2:
            cut[files[0]] = float(files[1])
            files = files[2:]
        try:
            print(check_against_database(database, project, files, cut["--kerf"], cut["--trim"]))
        except (IOError, ValueError, ezdxf.DXFError) as error:
            print(error)
            return 1
        return 0
    use_unit(arguments[:1] == ["--inches"])
    arguments = arguments[1:] if arguments[:1] == ["--inches"] else arguments
    if not arguments or len(arguments) % 4:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    for k in range(0, len(arguments), 4):
        path, width, height = arguments[k], float(arguments[k + 1]), float(arguments[k + 2])
        try:
            print(check_sheet(path, width, height, parts_of(arguments[k + 3])))
        except (IOError, ValueError, ezdxf.DXFError) as error:
            print(error)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
