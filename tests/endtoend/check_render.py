#!/usr/bin/python3
"""Checks a photo render of the whole run against the project's rows.

    check_render.py PNG DATABASE PROJECT COLOUR [--simplified PNG]

COLOUR (#rrggbb) is the mean colour of the sheet the cabinets are made of. The cabinets are the
pixels of its family: light, shade and the render's gamma change a colour's brightness and
saturation, hardly its hue. The check finds:
- the run: cabinet pixels, an outline wider against its height than any one cabinet's, at
  least half as wide as the stored run of assemblies (side by side along their left and
  width), as a camera turned to its front and an end sees it;
- each cabinet in its place: the outline split in the stored cabinets' shares, each share
  holding cabinet pixels, the joints between them closed;
- their shading: faces of clearly different brightness, as light falls on a box turned to the
  camera, never one flat colour. The fronts of a run stand in one plane, so the shading is
  looked for over the run, not cabinet by cabinet.
With --simplified, the same view rendered in the simplified light mode: it has no lights, only
ambient occlusion, so the full render's sun and area light must make the cabinets brighter
than in it, and their light must fall off from the top of the run (under the sun) to its foot,
more steeply than the simplified render's; a picture of one mode in place of the other fails.
Fails naming the picture and what it lacks.
"""

import colorsys
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402

# Hues of one family lie this close (degrees); below this saturation a colour is grey.
SAME_HUE = 20
GREY_BELOW = 0.08
# The cabinets take at least this share of the picture.
LEAST_SHARE = 0.01
# The run shows two faces when its brightness (0..1) spreads at least this much between its
# darker and its lighter tenth.
LEAST_SPREAD = 0.06
# Each cabinet's share is at least this much filled with cabinet pixels.
LEAST_FILL = 0.3
# The full lighting's sun and area light add to the light both modes have: the cabinets'
# brightness (0..1) gains at least this much on average over the simplified render's (a real
# run: 0.034; two runs' renders of one mode differ by less than 0.01).
LEAST_LIGHT_GAIN = 0.02
# The sun from above lights the run's upper third more than its lower: the drop in mean
# brightness from the upper third of the cabinets' pixels to the lower one exceeds the
# simplified render's by at least this much. Measured: 0.032 in each of six runs of this
# program (alike to the pixel: the renders are deterministic), 0.043 in the kept pair of an
# earlier build; a simplified render against itself gives 0. Half the least measured.
LEAST_FALLOFF_GAIN = 0.016


def run_of(database, project):
    """The project's assemblies as (name, left, width, height), left to right."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True)
    try:
        return sorted(connection.execute(
            "SELECT a.assembly_assembly_name, a.assembly_left, a.assembly_width, a.assembly_height FROM assembly a"
            " JOIN project p ON p.project_id = a.project_id WHERE p.project_project_name = ?", (project,)).fetchall(),
            key=lambda row: row[1])
    finally:
        connection.close()


def hue_apart(a, b):
    apart = abs(a - b) % 1.0
    return min(apart, 1.0 - apart) * 360


def cabinet_pixels(picture, colour):
    """{(x, y): brightness} of the pixels of the colour's family."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*(c / 255 for c in colour))
    found = {}
    data = picture.data
    for y in range(picture.height):
        for x in range(picture.width):
            at = (y * picture.width + x) * 3
            h, s, v = colorsys.rgb_to_hsv(data[at] / 255, data[at + 1] / 255, data[at + 2] / 255)
            if (s >= GREY_BELOW) == (saturation >= GREY_BELOW) and (s < GREY_BELOW or hue_apart(h, hue) <= SAME_HUE):
                found[(x, y)] = v
    return found


def spread(values):
    values = sorted(values)
    return values[len(values) * 9 // 10] - values[len(values) // 10] if values else 0.0


def faults_of(png, database, project, colour):
    picture = pictures.read(png)
    cabinets = run_of(database, project)
    if not cabinets:
        return ["the project %r has no assemblies in %s" % (project, database)]
    found = cabinet_pixels(picture, colour)
    if len(found) < LEAST_SHARE * picture.width * picture.height:
        return ["%s: no cabinet in the picture (%d pixels of the cabinets' colour)" % (png, len(found))]
    xs = [x for x, _ in found]
    ys = [y for _, y in found]
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    run_left = cabinets[0][1]
    run_width = max(c[1] + c[2] for c in cabinets) - run_left
    height = max(c[3] for c in cabinets)
    least = max(max(c[2] for c in cabinets), run_width / 2) / height
    ratio = (right - left + 1) / (bottom - top + 1)
    faults = []
    if len(cabinets) > 1 and ratio < least:
        faults.append("%s: the cabinets' outline is %d x %d pixels, %.2f wide for its height: one cabinet's, "
                      "not the run of %d (at least %.2f)" % (png, right - left + 1, bottom - top + 1, ratio,
                                                             len(cabinets), least))
    scale = (right - left + 1) / run_width
    for name, at, width, _ in cabinets:
        x0 = left + int((at - run_left) * scale)
        x1 = left + int((at - run_left + width) * scale)
        share = [v for (x, y), v in found.items() if x0 <= x < x1]
        area = (x1 - x0) * (bottom - top + 1)
        if len(share) < LEAST_FILL * area:
            faults.append("%s: cabinet %s's place, x %d to %d, is %.0f%% cabinet" % (
                png, name, x0, x1, 100.0 * len(share) / max(area, 1)))
    if spread(found.values()) < LEAST_SPREAD:
        faults.append("%s: the cabinets are one flat colour: their brightness spreads %.3f" % (
            png, spread(found.values())))
    for (name, at, _, _), _ in zip(cabinets[1:], cabinets):
        joint = left + int((at - run_left) * scale)
        column = [y for y in range(top, bottom + 1) if (joint, y) in found]
        if len(column) < LEAST_FILL * (bottom - top + 1):
            faults.append("%s: the joint before cabinet %s, at x %d, is open" % (png, name, joint))
    return faults


def brightness(picture, x, y):
    at = (y * picture.width + x) * 3
    return max(picture.data[at:at + 3]) / 255


def light_mode_faults(png, simplified_png, colour):
    """The cabinets in the full render brighter than in the simplified one, pixel by pixel."""
    full, simplified = pictures.read(png), pictures.read(simplified_png)
    if (full.width, full.height) != (simplified.width, simplified.height):
        return ["%s: %d x %d, the simplified render %d x %d" % (
            png, full.width, full.height, simplified.width, simplified.height)]
    cabinets = set(cabinet_pixels(full, colour)) & set(cabinet_pixels(simplified, colour))
    if not cabinets:
        return ["%s: the cabinets are nowhere in both it and the simplified render %s" % (png, simplified_png)]
    gain = sum(brightness(full, x, y) - brightness(simplified, x, y) for x, y in cabinets) / len(cabinets)
    faults = []
    if gain < LEAST_LIGHT_GAIN:
        faults.append("%s: the cabinets are %.3f brighter on average than in the simplified render %s: "
                      "the full lighting's lights do not show" % (png, gain, simplified_png))
    steeper = falloff(full, cabinets) - falloff(simplified, cabinets)
    if steeper < LEAST_FALLOFF_GAIN:
        faults.append("%s: the cabinets' light falls off %.3f more from their upper third to their lower than in "
                      "the simplified render %s, not the %.3f the sun gives" % (png, steeper, simplified_png,
                                                                             LEAST_FALLOFF_GAIN))
    return faults


def falloff(picture, pixels):
    """The mean brightness of the upper third of the pixels less that of the lower third."""
    rows = sorted(y for _, y in pixels)
    upper, lower = rows[len(rows) // 3], rows[2 * len(rows) // 3]

    def mean(chosen):
        return sum(brightness(picture, x, y) for x, y in chosen) / max(1, len(chosen))

    return mean([p for p in pixels if p[1] < upper]) - mean([p for p in pixels if p[1] > lower])


def main(arguments):
    simplified = None
    if len(arguments) == 6 and arguments[4] == "--simplified":
        simplified = arguments.pop()
        arguments.pop()
    if len(arguments) != 4 or not arguments[3].startswith("#") or len(arguments[3]) != 7:
        raise SystemExit(__doc__)
    colour = tuple(int(arguments[3][i:i + 2], 16) for i in (1, 3, 5))
    faults = faults_of(arguments[0], arguments[1], arguments[2], colour)
    if simplified:
        faults += light_mode_faults(arguments[0], simplified, colour)
    if faults:
        raise SystemExit("\n".join(faults))
    print("%s: the run's cabinets found in their places, shaded" % arguments[0])


if __name__ == "__main__":
    main(sys.argv[1:])
