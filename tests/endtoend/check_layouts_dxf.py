#!/usr/bin/python3
"""Checks the cutting layouts the program wrote as DXF, one file per sheet.

Usage: check_layouts_dxf.py FILE WIDTH HEIGHT PARTS [FILE WIDTH HEIGHT PARTS ...]

Each file is read with ezdxf. Every closed outline that lies inside no other is a piece of the
sheet (a part or a waste piece); outlines inside a piece are its holes. Every piece must be an
axis-aligned rectangle inside the sheet of that width (along x) and height (along y), and no two
pieces may overlap. PARTS lists the sizes the report gives the sheet's parts, "WxH,WxH,...":
each must be the size of a piece of its own. Prints one line per sheet, "FILE: N pieces: WxH
WxH ...", the sizes rounded to 0.1; exits with 1 and says why when a check fails.
"""

import sys

import ezdxf

# The writer keeps six significant digits: 0.01 on a sheet of a few thousand units.
TOLERANCE = 0.05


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


def pieces_of(path, shapes):
    """The outlines that lie in no other, larger one; the rest are holes of those."""
    boxes = [bounds(points) for points in shapes]
    area = [(b[2] - b[0]) * (b[3] - b[1]) for b in boxes]
    pieces = []
    for i, box in enumerate(boxes):
        if any(j != i and area[j] > area[i] and inside(box, other) for j, other in enumerate(boxes)):
            continue
        if not is_rectangle(shapes[i]):
            raise ValueError(f"{path}: piece {i + 1} is not a rectangle: {shapes[i]}")
        pieces.append(box)
    return pieces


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
    pieces = pieces_of(path, outlines(path))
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


def main(arguments):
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
