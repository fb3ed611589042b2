#!/usr/bin/env python3
"""Writes the 24 symbols of buttons, tiles, rows and the check box.

Line symbols of the chrome are white (they sit on the brand bar or on coloured
buttons); tile symbols are flat two-tone pictures in the app's palette.
Run from the repository root: python3 tools/iconrender/symbols.py
"""
import math
import os
import sys

WHITE = "#FFFFFF"
PRIMARY = "#1E88E5"
PRIMARY_LIGHT = "#90CAF9"
MUTED = "#90A4AE"
HEAT = "#F4511E"
HEAT_LIGHT = "#FFAB91"
SUCCESS = "#43A047"
SUCCESS_LIGHT = "#A5D6A7"
AMBER = "#FFB300"
AMBER_INK = "#4E342E"


def f(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def line(d, colour=WHITE, width=2):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def scaled(k, body):
    return f'  <g transform="scale({f(k)})">\n{body}\n  </g>'


def gear():
    # eight teeth, outline stroked like the other chrome symbols
    cx = cy = 12
    ro, ri, teeth = 10, 7.6, 8
    pts = []
    for t in range(teeth):
        a0 = 2 * math.pi * t / teeth
        step = 2 * math.pi / teeth
        for a, r in ((a0 - step * 0.34, ri), (a0 - step * 0.2, ro), (a0 + step * 0.2, ro), (a0 + step * 0.34, ri)):
            pts.append((cx + r * math.cos(a - math.pi / 2), cy + r * math.sin(a - math.pi / 2)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    return svg(24, 24, line(d, width=1.9) + "\n" +
               f'  <circle cx="12" cy="12" r="3.2" fill="none" stroke="{WHITE}" stroke-width="1.9"/>')


def refresh():
    # an open ring turning clockwise, the head at its end pointing into the gap
    cx = cy = 12
    r = 7.5
    a0, a1 = math.radians(-40), math.radians(265)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    arc = f"M{f(p0[0])},{f(p0[1])} A{r},{r} 0 1 1 {f(p1[0])},{f(p1[1])}"
    t = (-math.sin(a1), math.cos(a1))
    tip = (p1[0] + t[0] * 1.2, p1[1] + t[1] * 1.2)
    wings = []
    for side in (-1, 1):
        a = math.radians(180 + side * 42)
        wx = t[0] * math.cos(a) - t[1] * math.sin(a)
        wy = t[0] * math.sin(a) + t[1] * math.cos(a)
        wings.append((tip[0] + 4.6 * wx, tip[1] + 4.6 * wy))
    head = (f"M{f(wings[0][0])},{f(wings[0][1])} L{f(tip[0])},{f(tip[1])} "
            f"L{f(wings[1][0])},{f(wings[1][1])}")
    return svg(24, 24, line(arc, width=2.2) + "\n" + line(head, width=2.2))


def star(size=72):
    cx, cy, ro, ri = 36, 38.5, 31, 13
    pts = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = ro if k % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
    return svg(size, size, f'  <path d="{d}" fill="{AMBER}" stroke="{AMBER}" stroke-width="5" stroke-linejoin="round"/>')


def fan():
    blade = "M0,-3 C-6,-6 -9,-15 -4,-19.5 C1,-23.5 10,-19 9.5,-11.5 C9,-6.5 4,-2.5 0,-3 Z"
    blades = "".join(
        f'<path d="{blade}" fill="{PRIMARY}" transform="rotate({120 * k})"/>' for k in range(3))
    return svg(48, 48,
               f'  <circle cx="24" cy="24" r="21.5" fill="none" stroke="{PRIMARY_LIGHT}" stroke-width="3"/>\n'
               f'  <g transform="translate(24,24) rotate(15)">{blades}</g>\n'
               f'  <circle cx="24" cy="24" r="4.5" fill="{WHITE}" stroke="{PRIMARY}" stroke-width="3"/>')


def schedule():
    body = [
        f'  <rect x="5" y="9" width="38" height="34" rx="6" fill="{PRIMARY_LIGHT}"/>',
        f'  <path d="M5,20 V15 A6,6 0 0 1 11,9 H37 A6,6 0 0 1 43,15 V20 Z" fill="{PRIMARY}"/>',
        line("M15,5 V12", PRIMARY, 4),
        line("M33,5 V12", PRIMARY, 4),
    ]
    for row in range(2):
        for col in range(3):
            x, y = 14 + col * 10, 27 + row * 8.5
            fill = PRIMARY if (row, col) == (0, 1) else WHITE
            body.append(f'  <rect x="{f(x - 3)}" y="{f(y - 2.75)}" width="6" height="5.5" rx="1.5" fill="{fill}"/>')
    return svg(48, 48, "\n".join(body))


def aux():
    flame = ("M25,4 C27,13 39,19 39,30 C39,39 32,45 24,45 C16,45 9,39 9,30 "
             "C9,22 14,17 17,12 C17,18 20,22 23,23 C21,15 22,9 25,4 Z")
    inner = "M24,28 C27,32 31,34 31,38 C31,42 28,45 24,45 C20,45 17,42 17,38 C17,34 21,32 24,28 Z"
    return svg(48, 48,
               f'  <path d="{flame}" fill="{HEAT}"/>\n'
               f'  <path d="{inner}" fill="{HEAT_LIGHT}"/>\n'
               f'  <circle cx="38" cy="11" r="8" fill="{PRIMARY}"/>\n'
               + line("M38,7 V15 M34,11 H42", WHITE, 2.4))


def vacation():
    body = "\n".join([
        line("M18,13 V9.5 A3.5,3.5 0 0 1 21.5,6 H26.5 A3.5,3.5 0 0 1 30,9.5 V13", PRIMARY, 3),
        f'  <rect x="6" y="13" width="36" height="28" rx="6" fill="{PRIMARY}"/>',
        f'  <rect x="14" y="13" width="4" height="28" fill="{PRIMARY_LIGHT}"/>',
        f'  <rect x="30" y="13" width="4" height="28" fill="{PRIMARY_LIGHT}"/>',
        f'  <circle cx="13" cy="43.5" r="2.5" fill="{PRIMARY}"/>',
        f'  <circle cx="35" cy="43.5" r="2.5" fill="{PRIMARY}"/>',
    ])
    return svg(320, 320, scaled(320 / 48, body))


def energyuse():
    bolt = "M27,7 L13,27 H23 L20,41 L35,20 H25 Z"
    return svg(48, 48,
               f'  <circle cx="24" cy="24" r="21.5" fill="{SUCCESS}"/>\n'
               f'  <path d="{bolt}" fill="{WHITE}" stroke="{WHITE}" stroke-width="2" stroke-linejoin="round"/>')


def messages():
    back = "M20,6 H40 A5,5 0 0 1 45,11 V23 A5,5 0 0 1 40,28 H38 V33 L32,28 H20 A5,5 0 0 1 15,23 V11 A5,5 0 0 1 20,6 Z"
    front = "M8,14 H30 A5,5 0 0 1 35,19 V33 A5,5 0 0 1 30,38 H17 L10,44 V38 H8 A5,5 0 0 1 3,33 V19 A5,5 0 0 1 8,14 Z"
    dots = "".join(f'<circle cx="{x}" cy="26" r="2.3" fill="{WHITE}"/>' for x in (12, 19, 26))
    return svg(48, 48,
               f'  <path d="{back}" fill="{PRIMARY_LIGHT}" stroke="{PRIMARY_LIGHT}" stroke-width="1" stroke-linejoin="round"/>\n'
               f'  <path d="{front}" fill="{PRIMARY}" stroke="{PRIMARY}" stroke-width="1" stroke-linejoin="round"/>\n'
               f'  {dots}')


def sensors():
    tube = "M13,10 A5.5,5.5 0 0 1 24,10 V26.5 A10,10 0 1 1 13,26.5 Z"
    return svg(48, 48,
               f'  <path d="{tube}" fill="{PRIMARY}"/>\n'
               f'  <circle cx="18.5" cy="34.5" r="4" fill="{WHITE}"/>\n'
               + line("M18.5,13 V31", WHITE, 3) + "\n"
               + line("M31,14.5 A8,8 0 0 1 31,25.5", PRIMARY_LIGHT, 3) + "\n"
               + line("M36,9.5 A15,15 0 0 1 36,30.5", PRIMARY_LIGHT, 3))


def alerts():
    tri = "M24,6 L44,41 H4 Z"
    body = "\n".join([
        f'  <path d="{tri}" fill="{AMBER}" stroke="{AMBER}" stroke-width="6" stroke-linejoin="round"/>',
        line("M24,17 V29", AMBER_INK, 4.5),
        f'  <circle cx="24" cy="35.5" r="2.6" fill="{AMBER_INK}"/>',
    ])
    return svg(320, 320, scaled(320 / 48, body))


def account():
    return svg(45, 45,
               f'  <circle cx="22.5" cy="22.5" r="22.5" fill="{PRIMARY}"/>\n'
               f'  <circle cx="22.5" cy="17" r="6.5" fill="{WHITE}"/>\n'
               f'  <path d="M11.5,34 C11.5,28 16.5,25 22.5,25 C28.5,25 33.5,28 33.5,34 Z" fill="{WHITE}" '
               f'stroke="{WHITE}" stroke-width="2" stroke-linejoin="round"/>')


def signout():
    return svg(45, 45,
               f'  <circle cx="22.5" cy="22.5" r="22.5" fill="{PRIMARY}"/>\n'
               + line("M22,13 H16 A3,3 0 0 0 13,16 V29 A3,3 0 0 0 16,32 H22", WHITE, 2.8) + "\n"
               + line("M20,22.5 H33 M28,17.5 L33,22.5 L28,27.5", WHITE, 2.8))


SYMBOLS = {
    "x": lambda: svg(24, 24, line("M6,6 L18,18 M18,6 L6,18", width=2.2)),
    "left": lambda: svg(19, 24, line("M13.5,4 L5.5,12 L13.5,20", width=2.4)),
    "star": star,
    "checkmark": lambda: svg("442.792", "410.385",
                             line("M58,222 L178,340 L386,78", PRIMARY, 72)),
    "search": lambda: svg(24, 24,
                          f'  <circle cx="10.5" cy="10.5" r="6.5" fill="none" stroke="{WHITE}" stroke-width="2.2"/>\n'
                          + line("M15.4,15.4 L20.5,20.5", width=2.2)),
    "gear": gear,
    "refresh": refresh,
    "decorator": lambda: svg(10, 16, line("M2.5,2 L8,8 L2.5,14", MUTED, 2)),
    "home": lambda: svg("24", "21.168",
                        line("M2,10.6 L12,2 L22,10.6", width=2) + "\n"
                        + line("M5,8.6 V19.9 H19 V8.6", width=2) + "\n"
                        + line("M10,19.9 V14.2 H14 V19.9", width=2)),
    "share": lambda: svg("24", "20.1172",
                         f'  <path d="M2,18.6 L22.5,10.06 L2,1.5 L2,8.2 L14,10.06 L2,11.9 Z" fill="{WHITE}" '
                         f'stroke="{WHITE}" stroke-width="1.4" stroke-linejoin="round"/>'),
    "right2": lambda: svg(10, 16, line("M2.5,2 L8,8 L2.5,14", width=2.4)),
    "left2": lambda: svg(10, 16, line("M7.5,2 L2,8 L7.5,14", width=2.4)),
    "account": account,
    "signout": signout,
    "up": lambda: svg(30, 19, line("M4,15 L15,4 L26,15", width=3.2)),
    "down": lambda: svg(30, 19, line("M4,4 L15,15 L26,4", width=3.2)),
    "aux": aux,
    "fan": fan,
    "schedule": schedule,
    "vacation": vacation,
    "energyuse": energyuse,
    "messages": messages,
    "sensors": sensors,
    "alerts": alerts,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/images"
    os.makedirs(out, exist_ok=True)
    for name, make in SYMBOLS.items():
        with open(os.path.join(out, f"{name}.svg"), "w") as fh:
            fh.write(make())


if __name__ == "__main__":
    main()
