#!/usr/bin/env python3
"""Writes the weather pictures' SVG sources and renders the packaged PNGs.

The app loads weather pictures as bitmaps, one per code the cloud sends.
Run from the repository root: python3 tools/iconrender/weather.py
(needs rsvg-convert).
"""
import math
import os
import subprocess
import sys

SUN = "#FFB300"
MOON = "#FFCA28"
STAR = "#FFE082"
CLOUD = "#CFD8DC"
CLOUD_BACK = "#90A4AE"
CLOUD_DARK = "#78909C"
CLOUD_DARK_BACK = "#546E7A"
RAIN = "#42A5F5"
SNOW = "#90CAF9"
BOLT = "#FFC107"
MIST = "#90A4AE"
WIND = "#64B5F6"

SIZE = 128


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n{body}\n</svg>\n')


def line(d, colour, width):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def cloud(x, y, k, colour):
    # drawn in a 100 x 56 box
    parts = ('<circle cx="28" cy="36" r="18"/><circle cx="54" cy="26" r="24"/>'
             '<circle cx="77" cy="37" r="17"/><rect x="12" y="30" width="78" height="24" rx="12"/>')
    return f'  <g transform="translate({f(x)},{f(y)}) scale({f(k)})" fill="{colour}">{parts}</g>'


def sun(cx, cy, r, ray_in, ray_out, width):
    rays = []
    for i in range(8):
        a = math.radians(45 * i)
        rays.append(f"M{f(cx + ray_in * math.cos(a))},{f(cy + ray_in * math.sin(a))} "
                    f"L{f(cx + ray_out * math.cos(a))},{f(cy + ray_out * math.sin(a))}")
    return (line(" ".join(rays), SUN, width) + "\n"
            + f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{SUN}"/>')


def drops(points, colour, width, length):
    d = " ".join(f"M{f(x)},{f(y)} L{f(x - length * 0.35)},{f(y + length)}" for x, y in points)
    return line(d, colour, width)


def flake(cx, cy, r, colour, width):
    d = []
    for k in range(3):
        a = math.radians(90 + 60 * k)
        dx, dy = r * math.cos(a), r * math.sin(a)
        d.append(f"M{f(cx - dx)},{f(cy - dy)} L{f(cx + dx)},{f(cy + dy)}")
    return line(" ".join(d), colour, width)


def crescent(c1, r1, c2, r2):
    dx, dy = c2[0] - c1[0], c2[1] - c1[1]
    d = math.hypot(dx, dy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(r1 * r1 - a * a)
    mx, my = c1[0] + a * dx / d, c1[1] + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return (f"M{f(p1[0])},{f(p1[1])} A{f(r1)},{f(r1)} 0 1 0 {f(p2[0])},{f(p2[1])} "
            f"A{f(r2)},{f(r2)} 0 0 1 {f(p1[0])},{f(p1[1])} Z")


def twinkle(cx, cy, r):
    q = r * 0.28
    return (f'  <path d="M{f(cx)},{f(cy - r)} Q{f(cx + q)},{f(cy - q)} {f(cx + r)},{f(cy)} '
            f'Q{f(cx + q)},{f(cy + q)} {f(cx)},{f(cy + r)} Q{f(cx - q)},{f(cy + q)} {f(cx - r)},{f(cy)} '
            f'Q{f(cx - q)},{f(cy - q)} {f(cx)},{f(cy - r)} Z" fill="{STAR}"/>')


PICTURES = {
    "clear": lambda: svg(sun(64, 64, 25, 36, 50, 7)),
    "partlycloudy": lambda: svg(sun(48, 46, 19, 28, 38, 6) + "\n" + cloud(28, 52, 0.92, CLOUD)),
    "cloudy": lambda: svg(cloud(34, 26, 0.8, CLOUD_BACK) + "\n" + cloud(10, 48, 1.0, CLOUD)),
    "rain": lambda: svg(cloud(34, 14, 0.72, CLOUD_DARK_BACK) + "\n" + cloud(10, 28, 1.0, CLOUD_DARK) + "\n"
                        + drops([(40, 92), (62, 92), (84, 92)], RAIN, 6, 24)),
    "showers": lambda: svg(sun(86, 38, 17, 25, 34, 5.5) + "\n" + cloud(8, 40, 0.92, CLOUD) + "\n"
                           + drops([(42, 100), (68, 100)], RAIN, 6, 14)),
    "snow": lambda: svg(cloud(10, 20, 1.0, CLOUD) + "\n"
                        + "\n".join(flake(x, y, 8, SNOW, 4) for x, y in ((38, 96), (64, 108), (90, 96)))),
    "thunder": lambda: svg(cloud(34, 10, 0.72, CLOUD_DARK_BACK) + "\n" + cloud(10, 24, 1.0, CLOUD_DARK) + "\n"
                           + f'  <path d="M68,70 L50,98 H63 L56,120 L82,88 H69 L76,70 Z" fill="{BOLT}" '
                             f'stroke="{BOLT}" stroke-width="3" stroke-linejoin="round"/>'),
    "fog": lambda: svg(cloud(14, 14, 1.0, CLOUD) + "\n"
                       + line("M20,86 H108 M30,100 H98 M40,114 H88", MIST, 7)),
    "wind": lambda: svg(line("M14,48 H78 A13,13 0 1 0 65,35", WIND, 7) + "\n"
                        + line("M14,68 H98 A13,13 0 1 1 85,81", WIND, 7) + "\n"
                        + line("M24,88 H58 A10,10 0 1 1 48,98", SNOW, 7)),
    "night": lambda: svg(f'  <path d="{crescent((60, 68), 42, (88, 44), 34)}" fill="{MOON}"/>\n'
                         + twinkle(100, 64, 8) + "\n" + twinkle(110, 24, 6) + "\n" + twinkle(80, 26, 4.5)),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "src/images/weather"
    src = os.path.join(out, "src")
    os.makedirs(src, exist_ok=True)
    for code, make in PICTURES.items():
        source = os.path.join(src, f"weather-{code}.svg")
        with open(source, "w") as fh:
            fh.write(make())
        subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), "-o",
                        os.path.join(out, f"weather-{code}.png"), source], check=True)


if __name__ == "__main__":
    main()
