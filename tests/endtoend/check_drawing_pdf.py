#!/usr/bin/python3
"""Checks a printed shop drawing against the values its stored model gives.

    check_drawing_pdf.py PDF VALUE [VALUE ...]

The drawing's numbers are text on its picture. Each value must be printed once, beside the
middle of a red dimension line whose length on the page is the value at the printed scale
(pdftotext gives "Scale in mm 1:N" and the words' places, pdfimages the picture's resolution,
pdftoppm the page at that resolution); no other number may appear. Values and the scale are in
millimetres. Exits with 1 and says what is wrong, naming the value, when a check fails.
"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

# How far a label's middle may lie from its line's middle, in the picture's pixels: its row
# height and the gap above the line.
LABEL_REACH = 40
# A dimension line is at least this long, in pixels; gaps of a pixel or two that the picture's
# compression leaves in it are bridged.
SHORTEST_RUN = 20
LARGEST_GAP = 2


def tool(*arguments):
    return subprocess.run(arguments, capture_output=True, text=True, timeout=120).stdout


def words(pdf):
    """The page's words as (text, middle x, middle y) in points from the top left."""
    html = tool("pdftotext", "-bbox", pdf, "-")
    found = []
    for x0, y0, x1, y1, text in re.findall(
            r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', html):
        found.append((text, (float(x0) + float(x1)) / 2, (float(y0) + float(y1)) / 2))
    return found


def picture_ppi(pdf):
    """The x resolution of the page's one picture, from pdfimages -list, or 0."""
    listed = tool("pdfimages", "-list", pdf).splitlines()
    fields = listed[2].split() if len(listed) == 3 else []
    return float(fields[12]) if len(fields) > 12 else 0.0


# Pixels of a red line: the lines are a pixel wide, and the picture's compression leaves them a
# dark red. The byte tables pick the candidates at C speed (red above 70, green and blue at
# least 40 below what red can be); each candidate is then weighed whole.
REDDISH = bytes(1 if v > 70 else 0 for v in range(256))
UNDER_RED = bytes(1 if v <= 215 else 0 for v in range(256))
RUN = re.compile(b"\\x01(?:\\x00{0,%d}\\x01)*" % LARGEST_GAP)


def red_mask(page):
    """A byte a pixel: 1 where it is a dimension line's red."""
    r, g, b = page.channel(0), page.channel(1), page.channel(2)
    count = len(r)
    candidates = (int.from_bytes(r.translate(REDDISH), "big") & int.from_bytes(g.translate(UNDER_RED), "big")
                  & int.from_bytes(b.translate(UNDER_RED), "big")).to_bytes(count, "big")
    mask = bytearray(count)
    for found in re.finditer(b"\\x01", candidates):
        i = found.start()
        if r[i] - max(g[i], b[i]) >= 40:
            mask[i] = 1
    return bytes(mask)


def red_runs(page):
    """Straight red stretches along the rows and the columns: ((x0, y0), (x1, y1)) each."""
    mask = red_mask(page)
    width, height = page.width, page.height
    runs = []
    for y in range(height):
        for found in RUN.finditer(mask, y * width, (y + 1) * width):
            if found.end() - found.start() >= SHORTEST_RUN:
                runs.append(((found.start() - y * width, y), (found.end() - 1 - y * width, y)))
    columns = []
    for x in range(width):
        for found in RUN.finditer(mask[x::width]):
            if found.end() - found.start() >= SHORTEST_RUN // 2:
                columns.append(((x, found.start()), (x, found.end() - 1)))
    runs += [run for run in joined(columns) if run[1][1] - run[0][1] + 1 >= SHORTEST_RUN]
    return runs


def joined(columns):
    """Column stretches that go on in the next column (a line slanted by a pixel or two over its
    length, as the distance between two corners a play apart is) joined into one."""
    starts = {}
    for run in columns:
        starts.setdefault(run[0][0], []).append(run)
    result = []
    used = set()
    for run in sorted(columns):
        if run in used:
            continue
        (x0, y0), (x1, y1) = run
        while True:
            following = next((r for r in starts.get(x1 + 1, []) + starts.get(x1 - 1, [])
                              if r not in used and r != run and 0 < r[0][1] - y1 <= LARGEST_GAP + 1), None)
            if following is None:
                break
            used.add(following)
            (x1, y1) = following[1]
        used.add(run)
        result.append(((x0, y0), (x1, y1)))
    return result


def faults_of(pdf, values):
    text = tool("pdftotext", "-layout", pdf, "-")
    scale = re.search(r"Scale in mm 1:([0-9.]+)", text)
    ppi = picture_ppi(pdf)
    with tempfile.TemporaryDirectory() as folder:
        prefix = os.path.join(folder, "page")
        tool("pdftoppm", "-r", "%g" % ppi, "-singlefile", pdf, prefix)
        page = pictures.read(prefix + ".ppm") if ppi > 0 and os.path.exists(prefix + ".ppm") else None
    if not scale or page is None:
        return ["%s: no scale, picture or page to read" % pdf]
    pixels_per_point = ppi / 72.0
    numbers = []
    for word, x, y in words(pdf):
        try:
            numbers.append((float(word), x * pixels_per_point, y * pixels_per_point))
        except ValueError:
            pass
    faults = []
    printed = sorted(n for n, _, _ in numbers)
    stored = sorted(float(v) for v in values)
    if printed != stored:
        faults.append("the page's numbers %s are not the stored values %s" % (
            " ".join("%g" % n for n in printed), " ".join(values)))
    pixels_per_mm = ppi / 25.4 / float(scale.group(1))
    runs = red_runs(page)
    for value in values:
        expected = float(value) * pixels_per_mm
        shown = False
        for (x0, y0), (x1, y1) in runs:
            length = max(x1 - x0, y1 - y0) + 1
            if abs(length - expected) > max(3.0, 0.01 * expected):
                continue
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            shown = shown or any(abs(n - float(value)) < 0.01 and ((x - mx) ** 2 + (y - my) ** 2) ** 0.5 <= LABEL_REACH
                                 for n, x, y in numbers)
        if not shown:
            faults.append("%s is not printed beside the middle of a red line of its length" % value)
    return faults


def main(arguments):
    if len(arguments) < 2:
        raise SystemExit(__doc__)
    faults = faults_of(arguments[0], arguments[1:])
    if faults:
        raise SystemExit("\n".join(faults))
    print("drawing: %s shown" % " ".join(arguments[1:]))


if __name__ == "__main__":
    main(sys.argv[1:])
