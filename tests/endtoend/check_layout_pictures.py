#!/usr/bin/python3
"""Checks that each sheet's picture in the optimized layouts report shows that sheet's layout.

Usage: check_layout_pictures.py [--trim TRIM] PDF DXF [DXF ...]

The DXF files are the sheets the program cut, in the report's order, TRIM the run's trim
width, which the DXF leaves out around the pieces and the picture draws. Each sheet's picture is the
largest image of a page that holds a sheet (pdfimages); the n-th such picture is the n-th sheet.
The picture lays the sheet's length along its width and the sheet's width down from its top
(the DXF's y across, its x down). Every piece of the DXF sheet (a part or a waste piece) must show
a drawn line along each of its four edges: at the middle of each edge, a dark pixel within a few
pixels of the place the DXF gives. A page showing another sheet's picture, or none, fails naming
the page and the piece whose edge it lacks.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layouts_dxf  # noqa: E402
import pictures  # noqa: E402

# A sheet's picture is wider than this; the report's other images are its table's small ones.
LEAST_SHEET_WIDTH = 500
# A drawn line's pixels: every channel darker than this (the pieces' fill is a light wood).
DARK = 100
# The line lies this many pixels either side of the place the DXF gives, the picture's scale
# and the line's own width rounded.
REACH = 4


def sheet_pictures(pdf, folder):
    """Each sheet's picture, in page order: (page, picture)."""
    listed = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True, check=True).stdout
    largest = {}
    for line in listed.splitlines()[2:]:
        fields = line.split()
        if len(fields) < 5 or not fields[0].isdigit():
            continue
        page, width = int(fields[0]), int(fields[3])
        if width >= LEAST_SHEET_WIDTH:
            largest[page] = max(width, largest.get(page, 0))
    found = []
    for page in sorted(largest):
        prefix = os.path.join(folder, "page%d" % page)
        subprocess.run(["pdfimages", "-png", "-f", str(page), "-l", str(page), pdf, prefix], check=True)
        images = [pictures.read(os.path.join(folder, f)) for f in sorted(os.listdir(folder))
                  if f.startswith("page%d-" % page) and f.endswith(".png")]
        if not images:
            raise ValueError("%s: page %d's sheet picture could not be extracted" % (pdf, page))
        found.append((page, max(images, key=lambda picture: picture.width)))
    return found


def missing_edges(picture, pieces, trim=0.0):
    """The pieces' edges the picture shows no line along, as (piece, edge). The picture draws the
    whole sheet: its pieces' reach and the trimmed strip around them."""
    sheet = (min(p[0] for p in pieces) - trim, min(p[1] for p in pieces) - trim, max(p[2] for p in pieces) + trim,
             max(p[3] for p in pieces) + trim)
    # The sheet's border, drawn, as the outermost dark pixels across the picture's middle: the
    # image may be a few pixels larger than the sheet drawn in it.
    border = pictures.outer_lines(picture, DARK)
    if not border:
        return ["the sheet's border: the picture shows no line across its middle"]
    left, top, right, bottom = border
    across = (right - left) / (sheet[3] - sheet[1])
    down = (bottom - top) / (sheet[2] - sheet[0])
    missing = []
    for piece in pieces:
        x0, y0, x1, y1 = piece
        middle_x, middle_y = (x0 + x1) / 2, (y0 + y1) / 2
        edges = (("nearer the picture's top", (middle_y, x0), False), ("nearer its foot", (middle_y, x1), False),
                 ("on its left", (y0, middle_x), True), ("on its right", (y1, middle_x), True))
        for name, (sheet_y, sheet_x), along_x in edges:
            px, py = left + round((sheet_y - sheet[1]) * across), top + round((sheet_x - sheet[0]) * down)
            if not pictures.line_near(picture, px, py, along_x, DARK, REACH):
                missing.append("piece %s, its edge %s at %d,%d" % (tuple(round(v, 1) for v in piece), name, px, py))
    return missing


def check(pdf, dxfs, trim=0.0):
    with tempfile.TemporaryDirectory() as folder:
        shown = sheet_pictures(pdf, folder)
        if len(shown) != len(dxfs):
            return ["%s: %d sheet pictures for %d DXF sheets" % (pdf, len(shown), len(dxfs))]
        faults = []
        for (page, picture), dxf in zip(shown, dxfs):
            pieces = check_layouts_dxf.pieces_of(dxf, check_layouts_dxf.outlines(dxf))
            missing = missing_edges(picture, pieces, trim)
            if missing:
                faults.append("%s: page %d's picture is not the layout of %s: it shows no line along %s%s" % (
                    pdf, page, os.path.basename(dxf), "; ".join(missing[:3]),
                    " and %d more" % (len(missing) - 3) if len(missing) > 3 else ""))
        return faults


def main(arguments):
    trim = 0.0
    if arguments[:1] == ["--trim"] and len(arguments) > 1:
        trim, arguments = float(arguments[1]), arguments[2:]
    if len(arguments) < 2:
        raise SystemExit(__doc__)
    faults = check(arguments[0], arguments[1:], trim)
    if faults:
        raise SystemExit("\n".join(faults))
    print("%s: each of its %d sheet pictures shows its sheet's pieces" % (arguments[0], len(arguments) - 1))


if __name__ == "__main__":
    main(sys.argv[1:])
