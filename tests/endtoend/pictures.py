"""Pictures for the checks, without an imaging library: PNG (8-bit, grey, RGB or RGBA, not
interlaced, as the program writes them) and PPM (as pdftoppm writes them) read into RGB rows,
and PNG written.
"""

import math
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


class Picture:
    """RGB, three bytes a pixel, rows top first."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = bytes(data)

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return self.data[at], self.data[at + 1], self.data[at + 2]

    def channel(self, index):
        """One of red, green and blue, a byte a pixel."""
        return self.data[index::3]


def line_near(picture, x, y, along_x, dark, reach):
    """Whether a drawn line (a pixel every channel of which is darker than dark) crosses the
    place within reach pixels, looking along x (for a line running down the picture) or along
    y (for one running across)."""
    for offset in range(-reach, reach + 1):
        px, py = (x + offset, y) if along_x else (x, y + offset)
        if 0 <= px < picture.width and 0 <= py < picture.height and max(picture.pixel(px, py)) < dark:
            return True
    return False


# Points round a drawn circle looked at: enough to tell a ring from a line or a corner.
RING_POINTS = 16


def _dark_at(picture, x, y, dark):
    x, y = int(round(x)), int(round(y))
    return 0 <= x < picture.width and 0 <= y < picture.height and max(picture.pixel(x, y)) < dark


def _ring(x, y, radius):
    return [(x + radius * math.cos(2 * math.pi * i / RING_POINTS), y + radius * math.sin(2 * math.pi * i / RING_POINTS))
            for i in range(RING_POINTS)]


def circle_at(picture, x, y, radius, dark):
    """Whether a circle of the radius (pixels) is drawn round the place: a dark pixel within a
    pixel of its outline at every point round it, and none inside it nor just outside it, where
    the face it is drawn on shows."""
    # A one-pixel ring steps diagonally: each point is looked for a pixel either way.
    outline = all(any(_dark_at(picture, px + dx, py + dy, dark) for dx in (-1, 0, 1) for dy in (-1, 0, 1))
                  for px, py in _ring(x, y, radius))
    if not outline:
        return False
    inside = [(x + dx, y + dy) for dx in range(-int(radius), int(radius) + 1) for dy in range(-int(radius), int(radius) + 1)
              if math.hypot(dx, dy) <= radius - 2]
    outside = _ring(x, y, radius + 2.5)
    return not any(_dark_at(picture, px, py, dark) for px, py in inside + outside)


def circle_near(picture, x, y, radius, dark, reach):
    """The centre (pixels) of a circle of the radius drawn within reach pixels of the place
    (circle_at), or None."""
    for dx in range(-reach, reach + 1):
        for dy in range(-reach, reach + 1):
            if circle_at(picture, x + dx, y + dy, radius, dark):
                return x + dx, y + dy
    return None


def outer_lines(picture, dark):
    """The outermost drawn lines across the picture's middle: (left, top, right, bottom), or
    None when the middle row or column crosses none."""
    row = [x for x in range(picture.width) if max(picture.pixel(x, picture.height // 2)) < dark]
    column = [y for y in range(picture.height) if max(picture.pixel(picture.width // 2, y)) < dark]
    if not row or not column:
        return None
    return row[0], column[0], row[-1], column[-1]


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, step):
    stride = width * step
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        row = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(step, stride):
                row[i] = (row[i] + row[i - step]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                upper_left = previous[i - step] if i >= step else 0
                row[i] = (row[i] + _paeth(left, previous[i], upper_left)) & 0xFF
        elif kind != 0:
            raise ValueError("a PNG row of filter %d" % kind)
        rows.append(row)
        previous = row
    return rows


def _read_png(blob):
    at = len(PNG_SIGNATURE)
    header = None
    compressed = bytearray()
    while at < len(blob):
        length, kind = struct.unpack(">I4s", blob[at:at + 8])
        body = blob[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("a PNG without a header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError("a PNG of depth %d, colour type %d, interlace %d" % (depth, colour, interlace))
    step = CHANNELS[colour]
    rows = _unfilter(zlib.decompress(bytes(compressed)), width, height, step)
    data = bytearray()
    for row in rows:
        if step == 3:
            data += row
        elif step == 4:
            pixels = bytearray(width * 3)
            pixels[0::3], pixels[1::3], pixels[2::3] = row[0::4], row[1::4], row[2::4]
            data += pixels
        else:
            grey = row[0::step]
            pixels = bytearray(width * 3)
            pixels[0::3] = pixels[1::3] = pixels[2::3] = grey
            data += pixels
    return Picture(width, height, data)


def _read_ppm(blob):
    fields = []
    at = 0
    while len(fields) < 4:
        while blob[at:at + 1].isspace():
            at += 1
        if blob[at:at + 1] == b"#":
            at = blob.index(b"\n", at)
            continue
        end = at
        while not blob[end:end + 1].isspace():
            end += 1
        fields.append(blob[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("a PPM other than 8-bit P6")
    width, height = int(fields[1]), int(fields[2])
    return Picture(width, height, blob[at + 1:at + 1 + width * height * 3])


def read(path):
    with open(path, "rb") as handle:
        blob = handle.read()
    if blob.startswith(PNG_SIGNATURE):
        return _read_png(blob)
    if blob.startswith(b"P6"):
        return _read_ppm(blob)
    raise ValueError("%s is neither PNG nor PPM" % path)


def write_png(path, picture):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    stride = picture.width * 3
    raw = b"".join(b"\x00" + picture.data[y * stride:(y + 1) * stride] for y in range(picture.height))
    with open(path, "wb") as handle:
        handle.write(PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
