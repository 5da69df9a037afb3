#!/usr/bin/python3
"""Checks the texts of the report PDFs the program wrote against the project's rows alone.

    check_report_pdfs.py parts PDF DATABASE PROJECT
    check_report_pdfs.py cutlist PDF DATABASE PROJECT
    check_report_pdfs.py layouts PDF DATABASE PROJECT DXF [DXF ...]   (page N shows sheet N)
    check_report_pdfs.py purchase PDF DATABASE PROJECT SHEETS [TYPED-PRICE] [--without-grand-total]

A row is the words pdftotext -bbox places on one line of a page, read in the project's unit, as
the rows store it. Table cells may run into each other on the page, so a row is compared with
the cells the database gives it with the spaces left out. An imperial project's lengths show as
fractions of an inch ("22 3/64", "45/64") or decimals; they are read and compared as numbers.

- parts: each board one row of its names, position (bottom, left, front) and part width,
  thickness and length; each assembly and door a row of its names and position.
- cutlist: each board one row of its names, cut thickness, width and length (the face less its
  bands, plus joinery beyond its edges), its material's name and, last, its saved notes (a
  notch to cut, say); each container a row of its names.
- layouts: each page shows the stored size and name of the sheet's material, and one row per
  board piece of its DXF sheet (as check_layouts_dxf.py places the boards), at the board's
  cut size, turned or not, and its nominal size.
- purchase: each material bought, the stored sheet size and price, sheets bought (all of them
  the sheets laid out) and total, sheets x price; the first row at TYPED-PRICE when given (the
  price typed into its cost cell), which must differ from the stored one; last, the grand total,
  the sum of the rows' totals (left out for a list printed before the program printed one).

A row that cannot be read, or names no board, fails; every fault names the board or the row.
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layouts_dxf  # noqa: E402
import project_rows  # noqa: E402

TOLERANCE = 0.05
# Inches: a fraction shown is the length rounded to 1/64, a decimal one has four places.
IMPERIAL_TOLERANCE = 1 / 128 + 1e-4
# A length as a report writes it: a mixed number, a fraction or a decimal; where stock is listed,
# a sheet bought by the millimetre as it is bought ("18 mm").
LENGTH = r"(?:(?:\d+ \d+/\d+|\d+/\d+|[\d.]+)(?: mm)?)"
# Millimetres a sheet is bought in are printed to six digits.
MILLIMETRE_TOLERANCE = 1e-6
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
HEADERS = {
    "parts": "Assembly Sub-assembly Part Name Bottom Left Front Part Width Part Thickness Part Length Material Name",
    "cutlist": "Assembly Sub-assembly Part Name Cut Thickness Cut Width Cut Length Material Type Material Name Notes",
}


def pages(pdf):
    """Each page's rows, top first; a row is its words, left first."""
    run = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise SystemExit("%s: pdftotext failed: %s" % (pdf, run.stderr))
    found = []
    for page in run.stdout.split("<page ")[1:]:
        rows = {}
        for x0, y0, _, _, text in WORD.findall(page):
            rows.setdefault(round(float(y0), 1), []).append((float(x0), unescape(text)))
        found.append([[text for _, text in sorted(rows[y])] for y in sorted(rows)])
    return found


def unescape(text):
    return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")


def glued(*cells):
    return "".join(str(cell) for cell in cells).replace(" ", "")


def shown(value):
    """A length as the reports print it: its digits, no trailing zeros."""
    text = "%.4f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def length_of(text):
    """A length as LENGTH reads it, or None."""
    total = 0.0
    for part in text.split():
        whole, _, below = part.partition("/")
        value = number(whole) if not below else (number(whole) or 0) / (number(below) or float("nan"))
        if value is None:
            return None
        total += value
    return total if text.strip() else None


def millimetres_of(text):
    """A stock length given in millimetres ("18 mm"), or None."""
    value, _, unit = text.strip().rpartition(" ")
    return number(value) if unit == "mm" else None


def stock_lengths(stock, texts):
    """The stock's (thickness, width, length) as shown by texts in that order, each read in the
    project's unit, or in millimetres for a sheet bought by the millimetre in an inch project;
    with the stored values to compare them with and the tolerance of that reading."""
    if stock.get("bought_mm") is not None:
        return [millimetres_of(t) for t in texts], list(stock["bought_mm"]), MILLIMETRE_TOLERANCE
    return ([None if millimetres_of(t) is not None else length_of(t) for t in texts],
            [stock["thickness"], stock["width"], stock["length"]], None)


def same_pair(a, b, tolerance=TOLERANCE):
    near = lambda x, y: x is not None and abs(x - y) <= tolerance  # noqa: E731
    return (near(a[0], b[0]) and near(a[1], b[1])) or (near(a[0], b[1]) and near(a[1], b[0]))


def containers(database, project):
    """Each assembly and door of the project: (assembly, door or "", bottom, left, back)."""
    import sqlite3

    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        found = []
        for assembly, name, bottom, left, back in connection.execute(
                "SELECT a.assembly_id, a.assembly_assembly_name, a.assembly_bottom, a.assembly_left, a.assembly_back"
                " FROM assembly a JOIN project p ON p.project_id = a.project_id WHERE p.project_project_name = ?",
                (project,)).fetchall():
            found.append((name or "", "", bottom or 0, left or 0, back or 0))
            for door, d_bottom, d_left, d_back in connection.execute(
                    "SELECT door_door_name, door_bottom, door_left, door_back FROM door WHERE assembly_id = ?"
                    " UNION ALL SELECT drawer_drawer_name, drawer_bottom, drawer_left, drawer_back FROM drawer"
                    " WHERE assembly_id = ?", (assembly, assembly)).fetchall():
                found.append((name or "", door or "", d_bottom or 0, d_left or 0, d_back or 0))
        return found
    finally:
        connection.close()


def table_faults(pdf, kind, expected_boards, expected_containers):
    """Every row after a header is a board's (once) or a container's; the rest fail."""
    header = glued(HEADERS[kind])
    faults = []
    free = dict(expected_boards)
    in_table = False
    for number_of_page, rows in enumerate(pages(pdf), 1):
        for words in rows:
            text = glued(*words)
            if text == header:
                in_table = True
                continue
            if not in_table:
                continue
            board = next((label for label, row in free.items() if row(words)), None)
            if board is not None:
                del free[board]
            elif text not in expected_containers:
                faults.append("%s page %d: a row that cannot be read as a board's: %s" % (
                    pdf, number_of_page, " ".join(words)))
    if not in_table:
        faults.append("%s: no table headed %s" % (pdf, HEADERS[kind]))
    faults += ["%s: no row for board %s" % (pdf, label) for label in free]
    return faults


def parts_faults(pdf, database, project):
    _, boards = project_rows.project(database, project)
    expected = {}
    for board in boards:
        length, width = project_rows._face_sides(board.direction, board.grain, board.size)
        row = glued(*board.names, *(shown(v) for v in board.position), shown(width), shown(board.thickness),
                    shown(length), board.material["name"])
        expected[board.label] = lambda words, row=row: glued(*words) == row
    shown_containers = {glued(a, d, shown(b), shown(l), shown(f)) for a, d, b, l, f in containers(database, project)}
    return table_faults(pdf, "parts", expected, shown_containers)


CUTLIST_ROW = re.compile(r"^(?P<names>.+?) (?P<t>%s) (?P<w>%s) (?P<l>%s) (?P<rest>.+)$" % (LENGTH, LENGTH, LENGTH))


def imperial_cutlist_row(board):
    """Whether the words are the board's row, its lengths read as numbers."""
    names = glued(*board.names)
    sizes = (board.thickness, board.cut_width, board.cut_length)

    def matches(words):
        row = CUTLIST_ROW.match(" ".join(words))
        return bool(row) and glued(row["names"]) == names and all(
            length_of(row[key]) is not None and abs(length_of(row[key]) - size) <= IMPERIAL_TOLERANCE
            for key, size in zip("twl", sizes)) and glued(row["rest"]) == glued(
                board.material["type"], board.material["name"], board.notes)
    return matches


def cutlist_faults(pdf, database, project):
    imperial, boards = project_rows.project(database, project)
    expected = {}
    for board in boards:
        if imperial:
            expected[board.label] = imperial_cutlist_row(board)
            continue
        # The material's kind stands between the sizes and its name; the board's notes last.
        row = glued(*board.names, shown(board.thickness), shown(board.cut_width), shown(board.cut_length),
                    board.material["type"], board.material["name"], board.notes)
        expected[board.label] = lambda words, row=row: glued(*words) == row
    shown_containers = {glued(a, d) for a, d, _, _, _ in containers(database, project)}
    return table_faults(pdf, "cutlist", expected, shown_containers)


SHEET_ROW = re.compile(r"^(?P<name>.+?) (?P<a>%s) x (?P<b>%s) x (?P<t>%s) (?P<rest>.*)$" % ((LENGTH,) * 3))
PIECE_ROW = re.compile(r"^(?P<n>\d+) (?P<names>.+?) (?P<a>%s) x (?P<b>%s) (?P<c>%s) x (?P<d>%s)$" % ((LENGTH,) * 4))
MATERIAL_HEADER = glued("Material Type Material Material Size Supplier Manufacturer Cost per Unit Used (%) Scrap (%)")
PIECE_HEADER = glued("Part # Part Name Assembly Container Cut Size Nominal Size")


def layouts_faults(pdf, database, project, dxfs):
    imperial, boards = project_rows.project(database, project)
    check_layouts_dxf.use_unit(imperial)
    tolerance = IMPERIAL_TOLERANCE if imperial else TOLERANCE
    sheets = [(path, check_layouts_dxf.pieces_and_holes(path, check_layouts_dxf.outlines(path), rectangles_only=False))
              for path in dxfs]
    faults, on_sheet = check_layouts_dxf.place_boards(boards, sheets)
    prices = stored_prices(database)
    shown_pages = pages(pdf)
    if len(shown_pages) != len(dxfs):
        faults.append("%s: %d pages for %d DXF sheets" % (pdf, len(shown_pages), len(dxfs)))
    listed = set()
    for n, (rows, dxf) in enumerate(zip(shown_pages, dxfs), 1):
        faults += page_faults("%s page %d" % (pdf, n), rows, on_sheet[dxf], boards, listed, tolerance, prices)
    return faults


def page_faults(where, rows, sheet_boards, boards, listed, tolerance, prices):
    """One page of the layouts: its sheet's material and size, and its pieces' rows."""
    faults = []
    part = None
    pieces = []
    for words in rows:
        text = glued(*words)
        if text == MATERIAL_HEADER:
            part = "material"
        elif text == PIECE_HEADER:
            part = "pieces"
        elif part == "material":
            sheet = SHEET_ROW.match(" ".join(words))
            materials = {tuple(sorted(b.material.items())) for b in sheet_boards}
            if not sheet or len(materials) != 1:
                faults.append("%s: a sheet row that cannot be read: %s" % (where, " ".join(words)))
            else:
                stock = dict(materials.pop())
                name, stock_length, width = stock["name"], stock["length"], stock["width"]
                shown_sizes, stored, within = stock_lengths(stock, (sheet["t"], sheet["a"], sheet["b"]))
                within = within or tolerance
                if glued(sheet["name"]) != glued(stock["type"], name) or not same_pair(
                        shown_sizes[1:], stored[1:], within):
                    faults.append("%s: the sheet shows %s, the database holds %s %s of %g x %g" % (
                        where, " ".join(words), stock["type"], name, stored[1], stored[2]))
                if shown_sizes[0] is None or abs(shown_sizes[0] - stored[0]) > within:
                    faults.append("%s: the sheet shows %s thick, the database holds %s of %g" % (
                        where, sheet["t"], name, stored[0]))
                faults += used_faults(where, sheet["rest"], sheet_boards, stock_length, width, prices.get(name))
            part = "after material"
        elif part == "pieces":
            piece = PIECE_ROW.match(" ".join(words))
            board = piece and next((b for b in boards if b.label not in listed and glued(
                b.names[2], b.names[0], b.names[1] or b.names[0]) == glued(piece["names"])), None)
            if not piece:
                faults.append("%s: a piece row that cannot be read: %s" % (where, " ".join(words)))
            elif board is None:
                faults.append("%s: a piece row that names no board of the project once: %s" % (
                    where, " ".join(words)))
            else:
                listed.add(board.label)
                pieces.append(board)
                face_length, width = project_rows._face_sides(board.direction, board.grain, board.size)
                if not same_pair((length_of(piece["a"]), length_of(piece["b"])), board.cut_sides(), tolerance):
                    faults.append("%s: board %s shown cut %s x %s, its rows give %g x %g" % (
                        where, board.label, piece["a"], piece["b"], board.cut_width, board.cut_length))
                if not same_pair((length_of(piece["c"]), length_of(piece["d"])), (width, face_length), tolerance):
                    faults.append("%s: board %s shown nominal %s x %s, its rows give %g x %g" % (
                        where, board.label, piece["c"], piece["d"], width, face_length))
    if part is None:
        faults.append("%s: no sheet table" % where)
    cut = lambda group: sorted(tuple(sorted(b.cut_sides())) for b in group)  # noqa: E731
    if cut(pieces) != cut(sheet_boards):
        faults.append("%s: rows at cut sizes %s, its DXF sheet has board pieces %s" % (
            where, cut(pieces), cut(sheet_boards)))
    return faults


def used_faults(where, rest, sheet_boards, length, width, price):
    """The sheet's Cost per Unit is its material's stored price; its Used (%) is its boards' cut
    area over the stored sheet's (a sheet cut at another size than stored shows another share)
    and its Scrap (%) the rest."""
    # A sheet of no price shows a dash for its cost.
    figures = [0.0 if word == "-" and n == 0 else number(word) for n, word in enumerate(rest.split()[-3:])]
    if len(figures) != 3 or None in figures:
        return ["%s: no Cost per Unit, Used (%%) and Scrap (%%) at the end of the sheet row: %s" % (where, rest)]
    cost, used_shown, scrap_shown = figures
    faults = []
    if price is None or abs(cost - price) > 1e-6:
        faults.append("%s: the sheet shows %g a sheet, the database holds %s" % (where, cost, price))
    used = 100.0 * sum(b.cut_width * b.cut_length for b in sheet_boards) / (length * width)
    if abs(used_shown - used) > USED_TOLERANCE:
        faults.append("%s: the sheet shows %g %% used, its boards' cut area is %.6g %% of the stored %g x %g sheet" % (
            where, used_shown, used, width, length))
    if abs(scrap_shown - (100.0 - used)) > USED_TOLERANCE:
        faults.append("%s: the sheet shows %g %% scrap, its boards leave %.6g %% of the stored %g x %g sheet" % (
            where, scrap_shown, 100.0 - used, width, length))
    return faults


# Points of a percentage: the report prints one decimal, within half of it.
USED_TOLERANCE = 0.05


# The volume is in cubic millimetres in a metric project, in board feet in an imperial one.
# The whole table on one page, or its last columns on a page of their own.
PURCHASE_HEADERS = {glued("# Material type Material name Thickness Width Length Units Cost per unit Cost per vol"
                          " Total units Total volume (%s) Total cost per unit%s" % (volume, rest))
                    for volume in ("mm³", "board feet") for rest in ("", " Total cost per vol Currency")}
GRAND_TOTAL = re.compile(r"^Grand total (?P<total>[\d.]+)(?: [\d.]+ \S+)?$")
# A material kept in inches gives its sizes in fractions ("3/4", "1 1/2").
PURCHASE_ROW = re.compile(r"^(?P<n>\d+) (?P<names>.+) (?P<t>%s) (?P<w>%s) (?P<l>%s) (?P<units>[A-Za-z]\S*)" % ((LENGTH,) * 3) +
                          r" (?P<price>[\d.]+) (?P<volume_price>[\d.]+) (?P<sheets>\d+) (?P<volume>[\d.]+)"
                          r" (?P<total>[\d.]+)(?: (?P<total_volume_price>[\d.]+) (?P<currency>\S+))?$")


def purchase_faults(pdf, database, project, sheets, typed=None, with_grand_total=True):
    """With typed, the price typed into the first row's cost cell: that row at that price.
    Without the grand total for a list printed before the program printed one."""
    imperial, boards = project_rows.project(database, project)
    tolerance = IMPERIAL_TOLERANCE if imperial else TOLERANCE
    prices = stored_prices(database)
    used = {b.material["name"]: b.material for b in boards}
    faults = []
    bought = 0
    rows_shown = 0
    in_table = False
    totals = []
    grand = []
    for words in (w for rows in pages(pdf) for w in rows):
        text = glued(*words)
        if text in PURCHASE_HEADERS:
            in_table = True
            continue
        if not in_table:
            continue
        row = PURCHASE_ROW.match(" ".join(words))
        if GRAND_TOTAL.match(" ".join(words)):
            grand.append(number(GRAND_TOTAL.match(" ".join(words))["total"]))
            in_table = False
            continue
        if not row:
            # The table's last columns stand on a page of their own, after a header of theirs.
            in_table = False
            continue
        rows_shown += 1
        material = next((m for m in used if glued(row["names"]).endswith(glued(m))), None)
        if material is None:
            faults.append("%s: a row for no material of the boards: %s" % (pdf, " ".join(words)))
            continue
        price = prices.get(material)
        if typed is not None and rows_shown == 1:
            if price is not None and abs(typed - price) <= 1e-6:
                faults.append("%s: the price typed for %s is the stored one; the edit would not show" % (pdf, material))
            price = typed
        count = int(row["sheets"])
        bought += count
        totals.append(number(row["total"]))
        stock = used[material]
        shown_sizes, stored, within = stock_lengths(stock, (row["t"], row["w"], row["l"]))
        if not same_pair(shown_sizes[1:], stored[1:], within or tolerance):
            faults.append("%s: %s shown %s x %s, stored %g x %g" % (
                pdf, material, row["w"], row["l"], stored[1], stored[2]))
        faults += stock_faults(pdf, material, stock, row, count, imperial, tolerance)
        if price is None or abs(number(row["price"]) - price) > 1e-6:
            faults.append("%s: %s at %s a sheet, %s %s" % (pdf, material, row["price"],
                                                           "typed" if typed is not None and rows_shown == 1 else "stored",
                                                           price))
        elif abs(number(row["total"]) - count * price) > 1e-6:
            faults.append("%s: %s total %s, but %d sheets x %g = %g" % (pdf, material, row["total"], count, price,
                                                                          count * price))
    if rows_shown == 0:
        faults.append("%s: no purchase row can be read" % pdf)
    # The list ends in the sum of its rows' totals, as the CSV does.
    if with_grand_total and (len(grand) != 1 or abs(grand[0] - sum(totals)) > 0.005):
        faults.append("%s: the grand total %s is not the rows' %.2f" % (pdf, grand, sum(totals)))
    if bought != sheets:
        faults.append("%s: %d sheets bought, %d laid out" % (pdf, bought, sheets))
    return faults


# Cubic inches in a board foot (12 x 12 x 1 in).
CUBIC_INCHES_PER_BOARD_FOOT = 144.0
# The volume is printed from the stored sizes, to the digits it shows.
VOLUME_TOLERANCE = 1e-9


def printed_precision(text):
    """Half the last digit a number is printed to: the most its rounding moved it."""
    _, _, decimals = text.strip().partition(".")
    return 0.5 * 10 ** -len(decimals)


def stock_faults(pdf, material, stock, row, count, imperial, tolerance):
    """The row's material kind, thickness and volume: the sheets bought of the stored size, in
    cubic millimetres, or in board feet in an imperial project."""
    faults = []
    if glued(row["names"]) != glued(stock["type"], material):
        faults.append("%s: %s shown as %s, stored as %s %s" % (pdf, material, row["names"], stock["type"], material))
    shown_sizes, stored, within = stock_lengths(stock, (row["t"],))
    if shown_sizes[0] is None or abs(shown_sizes[0] - stored[0]) > (within or tolerance):
        faults.append("%s: %s shown %s thick, stored %g" % (pdf, material, row["t"], stored[0]))
    volume = count * stock["thickness"] * stock["width"] * stock["length"]
    if imperial:
        volume /= CUBIC_INCHES_PER_BOARD_FOOT
    if abs(number(row["volume"]) - volume) > printed_precision(row["volume"]) + VOLUME_TOLERANCE * volume:
        faults.append("%s: %s volume %s, %d sheets of the stored size make %.6g %s" % (
            pdf, material, row["volume"], count, volume, "board feet" if imperial else "mm³"))
    return faults


def stored_prices(database):
    import sqlite3

    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        found = {}
        for name, price in connection.execute("SELECT material_name, cost_per_unit FROM material"):
            found.setdefault(name, set()).add(round(float(price or 0), 6))
        return {name: prices.pop() for name, prices in found.items() if len(prices) == 1}
    finally:
        connection.close()


def main(arguments):
    kinds = {
        "parts": (4, lambda a: parts_faults(*a)),
        "cutlist": (4, lambda a: cutlist_faults(*a)),
        "layouts": (5, lambda a: layouts_faults(a[0], a[1], a[2], a[3:])),
        "purchase": (5, lambda a: purchase_faults(a[0], a[1], a[2], int(a[3]), float(a[4]) if len(a) > 4 else None,
                                                  with_grand_total)),
    }
    with_grand_total = "--without-grand-total" not in arguments
    arguments = [a for a in arguments if a != "--without-grand-total"]
    if not arguments or arguments[0] not in kinds or len(arguments) < kinds[arguments[0]][0]:
        raise SystemExit(__doc__)
    try:
        faults = kinds[arguments[0]][1](arguments[1:])
    except ValueError as error:
        faults = [str(error)]
    if faults:
        raise SystemExit("\n".join(faults))
    print("%s: every row read and each board's shown" % arguments[1])


if __name__ == "__main__":
    main(sys.argv[1:])
