#!/usr/bin/env python3
"""Writes the 35 thermostat pictures (seven model lines by five states).

Every model line has its own silhouette so a row is recognisable before the
state is read; the state shows as the colour of the display and the white
mark on it. Run from the repository root: python3 tools/iconrender/equipment.py
"""
import math
import os
import sys

BODY_FILL = "#FFFFFF"
BODY_STROKE = "#90A4AE"
BODY_STROKE_WIDTH = 10
DETAIL = "#CFD8DC"
MARK = "#FFFFFF"

# state word -> display colour, mark colour
STATES = {
    "idle": ("#607D8B", MARK),
    "heating": ("#F4511E", MARK),
    "cooling": ("#1E88E5", MARK),
    "lockout": ("#FFB300", "#4E342E"),
    "error": ("#E53935", MARK),
}


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def rounded_polygon(points, r):
    """Closed path through points with every corner rounded by radius-ish r."""
    n = len(points)
    parts = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        d1 = math.hypot(px - cx, py - cy)
        d2 = math.hypot(nx - cx, ny - cy)
        a = (cx + (px - cx) * r / d1, cy + (py - cy) * r / d1)
        b = (cx + (nx - cx) * r / d2, cy + (ny - cy) * r / d2)
        parts.append((a, (cx, cy), b))
    d = f"M{f(parts[0][2][0])},{f(parts[0][2][1])}"
    for i in range(1, n + 1):
        a, c, b = parts[i % n]
        d += f" L{f(a[0])},{f(a[1])} Q{f(c[0])},{f(c[1])} {f(b[0])},{f(b[1])}"
    return d + " Z"


# Marks are drawn in a 100 x 100 box centred on the origin.
def mark_heating(colour, back):
    flame = ("M6,-46 C10,-26 36,-14 36,12 C36,34 20,46 0,46 C-20,46 -36,34 -36,12 "
             "C-36,-6 -26,-16 -18,-26 C-18,-12 -12,-4 -4,-2 C-8,-20 -4,-34 6,-46 Z")
    inner = "M0,10 C6,18 14,24 14,32 C14,40 8,46 0,46 C-8,46 -14,40 -14,32 C-14,24 -6,18 0,10 Z"
    return (f'<path d="{flame}" fill="{colour}"/>'
            f'<path d="{inner}" fill="{back}"/>')


def mark_cooling(colour, back):
    out = [f'<g fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">']
    for k in range(3):
        a = math.radians(90 + 60 * k)
        x, y = 44 * math.cos(a), 44 * math.sin(a)
        out.append(f'<path d="M{f(-x)},{f(-y)} L{f(x)},{f(y)}"/>')
    for k in range(6):
        a = math.radians(90 + 60 * k)
        bx, by = 26 * math.cos(a), 26 * math.sin(a)
        pts = []
        for side in (-1, 1):
            b = a + side * math.radians(50)
            pts.append((bx + 15 * math.cos(b), by + 15 * math.sin(b)))
        out.append(f'<path d="M{f(pts[0][0])},{f(pts[0][1])} L{f(bx)},{f(by)} L{f(pts[1][0])},{f(pts[1][1])}"/>')
    out.append("</g>")
    return "".join(out)


def mark_lockout(colour, back):
    return (f'<g fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">'
            f'<circle cx="0" cy="0" r="38"/>'
            f'<path d="M0,-22 L0,0 L16,12"/></g>')


def mark_error(colour, back):
    return (f'<path d="M0,-36 L0,10" fill="none" stroke="{colour}" stroke-width="14" stroke-linecap="round"/>'
            f'<circle cx="0" cy="34" r="8.5" fill="{colour}"/>')


def mark_idle(colour, back):
    # thermometer: the thermostat only measures
    tube = "M-10,-30 A10,10 0 0 1 10,-30 L10,10 A22,22 0 1 1 -10,10 Z"
    return (f'<path d="{tube}" fill="none" stroke="{colour}" stroke-width="8" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="28" r="10" fill="{colour}"/>'
            f'<path d="M0,-16 L0,22" stroke="{colour}" stroke-width="8" stroke-linecap="round"/>')


MARKS = {
    "idle": mark_idle,
    "heating": mark_heating,
    "cooling": mark_cooling,
    "lockout": mark_lockout,
    "error": mark_error,
}


# Each model line: body element, display element (filled by state colour),
# mark centre and scale, detail elements.
def line_alder():
    return dict(
        body='<circle cx="150" cy="150" r="134"/>',
        display='<circle cx="150" cy="150" r="94"/>',
        extras=f'<circle cx="150" cy="150" r="112" fill="none" stroke="{DETAIL}" stroke-width="6"/>',
        centre=(150, 150), scale=1.12)


def line_birch():
    return dict(
        body='<rect x="28" y="28" width="244" height="244" rx="54"/>',
        display='<rect x="68" y="68" width="164" height="164" rx="32"/>',
        extras="",
        centre=(150, 150), scale=1.08)


def line_cedar():
    return dict(
        body='<rect x="72" y="14" width="156" height="272" rx="38"/>',
        display='<rect x="94" y="38" width="112" height="140" rx="22"/>',
        extras=(f'<circle cx="124" cy="230" r="15" fill="{DETAIL}"/>'
                f'<circle cx="176" cy="230" r="15" fill="{DETAIL}"/>'),
        centre=(150, 108), scale=0.86)


def line_dunes():
    return dict(
        body='<rect x="14" y="72" width="272" height="156" rx="38"/>',
        display='<rect x="38" y="94" width="150" height="112" rx="22"/>',
        extras=(f'<path d="M222,134 L238,116 L254,134 Z" fill="{DETAIL}" stroke="{DETAIL}" stroke-width="8" stroke-linejoin="round"/>'
                f'<path d="M222,166 L238,184 L254,166 Z" fill="{DETAIL}" stroke="{DETAIL}" stroke-width="8" stroke-linejoin="round"/>'),
        centre=(113, 150), scale=0.86)


def line_heron():
    d = ("M54,140 A96,96 0 0 1 246,140 L246,258 Q246,284 220,284 L80,284 Q54,284 54,258 Z")
    return dict(
        body=f'<path d="{d}"/>',
        display='<circle cx="150" cy="140" r="70"/>',
        extras=f'<rect x="112" y="238" width="76" height="14" rx="7" fill="{DETAIL}"/>',
        centre=(150, 140), scale=0.88)


def line_fjord():
    pts = [(150 + 142 * math.cos(math.radians(-90 + 60 * k)),
            150 + 142 * math.sin(math.radians(-90 + 60 * k))) for k in range(6)]
    return dict(
        body=f'<path d="{rounded_polygon(pts, 34)}"/>',
        display='<circle cx="150" cy="150" r="84"/>',
        extras="",
        centre=(150, 150), scale=1.0)


def line_grove():
    pts = [(150, 8), (292, 150), (150, 292), (8, 150)]
    return dict(
        body=f'<path d="{rounded_polygon(pts, 40)}"/>',
        display='<circle cx="150" cy="150" r="72"/>',
        extras="",
        centre=(150, 150), scale=0.9)


LINES = {
    "alder": line_alder,
    "birch": line_birch,
    "cedar": line_cedar,
    "dunes": line_dunes,
    "heron": line_heron,
    "fjord": line_fjord,
    "grove": line_grove,
}


def with_paint(element, fill, stroke=None, width=None):
    attrs = f' fill="{fill}"'
    if stroke:
        attrs += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"'
    return element.replace("/>", attrs + "/>", 1)


def picture(line, state):
    shape = LINES[line]()
    back, mark_colour = STATES[state]
    cx, cy = shape["centre"]
    s = shape["scale"]
    mark = MARKS[state](mark_colour, back)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="300" height="300" viewBox="0 0 300 300">\n'
        f'  {with_paint(shape["body"], BODY_FILL, BODY_STROKE, BODY_STROKE_WIDTH)}\n'
        + (f'  {shape["extras"]}\n' if shape["extras"] else "")
        + f'  {with_paint(shape["display"], back)}\n'
        f'  <g transform="translate({f(cx)},{f(cy)}) scale({f(s)})">{mark}</g>\n'
        "</svg>\n")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/images/equipment"
    os.makedirs(out, exist_ok=True)
    for line in LINES:
        for state in STATES:
            with open(os.path.join(out, f"{line}_{state}.svg"), "w") as fh:
                fh.write(picture(line, state))


if __name__ == "__main__":
    main()
