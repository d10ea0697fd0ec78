#!/usr/bin/env python3
"""Draws the pictures of the weapon chain, the weapon grid, the tutorial, the finish screen and the
settings into assets/pictures.

Each weapon has a picture (shown in its grid cell and while it is dragged) and a background tile
whose colour rises with its level in the chain; the grid has a slot, a fill frame, a level badge,
a panel and the glow under a dragged weapon; the tutorial has a pointing hand and the ring under its
finger; the finish screen has its two cards, their buttons, a coin, a star and a wall; the
settings have their button, card and privacy button, a speaker, a vibrating phone, the two faces
of a switch and a close button. Everything is drawn from shapes in a flat style with a dark
outline, anti-aliased by signed distances, and written as PNG with the standard library only. Run it from anywhere: python3 tools/draw_pictures.py [assets folder]
"""

import math
import os
import struct
import sys
import zlib

# --- Pictures -------------------------------------------------------------------------------------


class Canvas:
    """RGBA pixels, premultiplied while drawing; y grows downwards as in the PNG file."""

    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = [0.0] * (width * height * 4)

    def fill(self, shape, colour):
        """Paints `shape` over what is there; `colour` is (r, g, b, a) in 0..1 or a function of
        the pixel centre that gives one."""
        x0, y0, x1, y1 = shape.box
        x0 = max(0, int(math.floor(x0)) - 1)
        y0 = max(0, int(math.floor(y0)) - 1)
        x1 = min(self.w, int(math.ceil(x1)) + 1)
        y1 = min(self.h, int(math.ceil(y1)) + 1)
        f = shape.f
        solid = not callable(colour)
        px = self.px
        for y in range(y0, y1):
            cy = y + 0.5
            row = (y * self.w) * 4
            for x in range(x0, x1):
                cx = x + 0.5
                cover = 0.5 - f(cx, cy)
                if cover <= 0.0:
                    continue
                if cover > 1.0:
                    cover = 1.0
                r, g, b, a = colour if solid else colour(cx, cy)
                a *= cover
                if a <= 0.0:
                    continue
                i = row + x * 4
                keep = 1.0 - a
                px[i] = r * a + px[i] * keep
                px[i + 1] = g * a + px[i + 1] * keep
                px[i + 2] = b * a + px[i + 2] * keep
                px[i + 3] = a + px[i + 3] * keep

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                i = (y * self.w + x) * 4
                a = self.px[i + 3]
                if a <= 0.0:
                    raw += b"\0\0\0\0"
                    continue
                raw += bytes(
                    (
                        _byte(self.px[i] / a),
                        _byte(self.px[i + 1] / a),
                        _byte(self.px[i + 2] / a),
                        _byte(a),
                    )
                )

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b"")
        )


def _byte(v):
    return max(0, min(255, int(round(v * 255.0))))


def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


# --- Shapes as signed distances (negative inside), with a bounding box ----------------------------


class Shape:
    def __init__(self, f, box):
        self.f = f
        self.box = box

    def __or__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: min(f(x, y), g(x, y)), _union(self.box, other.box))

    def __and__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: max(f(x, y), g(x, y)), _meet(self.box, other.box))

    def __sub__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: max(f(x, y), -g(x, y)), self.box)

    def grow(self, by):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x, y) - by, (x0 - by, y0 - by, x1 + by, y1 + by))

    def moved(self, dx, dy):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def _union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _meet(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def smooth_union(a, b, k):
    f, g = a.f, b.f

    def h(x, y):
        d1, d2 = f(x, y), g(x, y)
        t = max(0.0, min(1.0, 0.5 + 0.5 * (d2 - d1) / k))
        return d2 + (d1 - d2) * t - k * t * (1.0 - t)

    return Shape(h, _union(a.box, b.box))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r, width):
    return circle(cx, cy, r + width / 2) - circle(cx, cy, r - width / 2)


def ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def f(x, y):
        u = ((x - cx) * c + (y - cy) * s) / rx
        v = (-(x - cx) * s + (y - cy) * c) / ry
        k = math.hypot(u, v)
        if k < 1e-6:
            return -min(rx, ry)
        # The distance along the gradient, close to the true one near the edge.
        grad = math.hypot(u / rx, v / ry) / k
        return (k - 1.0) / grad

    r = max(rx, ry)
    return Shape(f, (cx - r, cy - r, cx + r, cy + r))


def box(cx, cy, w, h, radius=0.0, angle=0.0):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    hx, hy = w / 2 - radius, h / 2 - radius

    def f(x, y):
        u = abs((x - cx) * c + (y - cy) * s) - hx
        v = abs(-(x - cx) * s + (y - cy) * c) - hy
        outside = math.hypot(max(u, 0.0), max(v, 0.0))
        return outside + min(max(u, v), 0.0) - radius

    r = math.hypot(w, h) / 2
    return Shape(f, (cx - r, cy - r, cx + r, cy + r))


def capsule(x0, y0, x1, y1, r):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9

    def f(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - r

    return Shape(f, (min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r))


def polygon(points):
    pts = list(points)
    n = len(pts)

    def f(x, y):
        d = float("inf")
        inside = False
        for i in range(n):
            ax, ay = pts[i]
            bx, by = pts[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / ((ex * ex + ey * ey) or 1e-9)))
            d = min(d, math.hypot(x - (ax + t * ex), y - (ay + t * ey)))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        return -d if inside else d

    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def band(y0, y1, x0=-1000.0, x1=1000.0):
    """Everything between two heights (or inside a rectangle)."""
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def rotate(points, cx, cy, angle):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def everywhere(size):
    return Shape(lambda x, y: -1.0, (0, 0, size, size))


# --- A sticker: a soft shadow, a dark outline around the whole silhouette, then the flat parts ----

INK = rgb("#232634")


def sticker(size, parts, stroke=3.0):
    canvas = Canvas(size, size)
    silhouette = parts[0][0]
    for shape, _ in parts[1:]:
        silhouette = silhouette | shape
    canvas.fill(silhouette.grow(stroke).moved(0, 3), (0.0, 0.0, 0.0, 0.22))
    canvas.fill(silhouette.grow(stroke), INK)
    for shape, colour in parts:
        canvas.fill(shape, colour)
    return canvas


# --- The eleven weapons, in the order of the chain ------------------------------------------------

S = 128  # a weapon picture's size in pixels


def cannon_ball():
    body = circle(64, 68, 42)
    return sticker(
        S,
        [
            (body, rgb("#3d4350")),
            (body - circle(55, 59, 41), rgb("#262a33")),
            (ellipse(47, 50, 14, 8, -35), rgb("#7d8698")),
            (circle(40, 45, 4), rgb("#d0d6e0")),
            (ring(64, 68, 30, 2) & body & band(60, 200), rgb("#31363f")),
        ],
    )


def grenade():
    body = ellipse(62, 76, 32, 38)
    grooves = (band(60, 64) | band(84, 88) | band(0, 200, 45, 49) | band(0, 200, 75, 79)) & body
    return sticker(
        S,
        [
            (capsule(80, 34, 94, 74, 4.5), rgb("#9aa1a9")),
            (ring(42, 30, 10, 4), rgb("#c7ccd3")),
            (body, rgb("#5b8c3a")),
            (grooves, rgb("#3f6a24")),
            (ellipse(50, 66, 6, 11, 15), rgb("#8dbf5c")),
            (box(62, 38, 26, 14, 3), rgb("#8a9199")),
            (box(62, 33, 30, 6, 2), rgb("#adb4bc")),
        ],
    )


def street_prop():
    cone = polygon([(57, 16), (71, 16), (95, 102), (33, 102)])
    stripes = (band(40, 53) | band(70, 84)) & cone
    return sticker(
        S,
        [
            (box(64, 106, 92, 16, 5), rgb("#d9480f")),
            (cone, rgb("#ff7a1a")),
            (stripes, rgb("#f8f9fa")),
            (polygon([(68, 16), (71, 16), (95, 102), (78, 102)]) & cone, (0.55, 0.18, 0.0, 0.35)),
            (polygon([(58, 20), (61, 20), (44, 98), (40, 98)]), (1.0, 1.0, 1.0, 0.35)),
            (box(64, 101, 66, 4, 2), (0.45, 0.15, 0.0, 0.35)),
        ],
    )


def rocket_cruise():
    cx, cy, angle = 64, 64, -45
    flame = polygon(rotate([(-40, -7), (-62, -12), (-54, 0), (-62, 12), (-40, 7)], cx, cy, angle))
    (x0, y0), (x1, y1) = rotate([(-38, 0), (32, 0)], cx, cy, angle)
    body = capsule(x0, y0, x1, y1, 11)
    nose = body & polygon(rotate([(22, -20), (60, -20), (60, 20), (22, 20)], cx, cy, angle))
    fins = polygon(rotate([(-40, -8), (-27, -8), (-37, -23), (-45, -23)], cx, cy, angle)) | polygon(
        rotate([(-40, 8), (-27, 8), (-37, 23), (-45, 23)], cx, cy, angle)
    )
    wings = polygon(rotate([(-6, -9), (6, -9), (-3, -21), (-9, -21)], cx, cy, angle)) | polygon(
        rotate([(-6, 9), (6, 9), (-3, 21), (-9, 21)], cx, cy, angle)
    )
    window = body & polygon(rotate([(10, -20), (15, -20), (15, 20), (10, 20)], cx, cy, angle))
    shade = body & polygon(rotate([(-60, 3), (60, 3), (60, 20), (-60, 20)], cx, cy, angle))
    return sticker(
        S,
        [
            (flame, rgb("#ff922b")),
            (flame & circle(*rotate([(-46, 0)], cx, cy, angle)[0], 7), rgb("#ffe066")),
            (fins, rgb("#3b5bdb")),
            (wings, rgb("#4c6ef5")),
            (body, rgb("#e9ecef")),
            (shade, rgb("#c5cbd3")),
            (nose, rgb("#e03131")),
            (window, rgb("#495057")),
        ],
    )


def axe():
    handle = capsule(88, 112, 58, 24, 6)
    socket = box(56, 32, 18, 26, 3, -18)
    blade = circle(58, 42, 38) & polygon([(-10, -10), (50, -10), (48, 96), (-10, 96)]) & band(8, 76)
    edge = blade - circle(62, 42, 32)
    return sticker(
        S,
        [
            (handle, rgb("#b7773b")),
            (capsule(84, 104, 62, 34, 1.6), rgb("#8c5523")),
            (blade, rgb("#ced4da")),
            (edge, rgb("#f1f3f5")),
            (blade & band(44, 80), (0.35, 0.38, 0.42, 0.25)),
            (socket, rgb("#6c757d")),
            (circle(56, 32, 3.5), rgb("#343a40")),
        ],
    )


def pizza():
    cheese = polygon([(22, 30), (106, 30), (64, 112)]).grow(3)
    crust = capsule(20, 27, 108, 27, 11)
    return sticker(
        S,
        [
            (cheese, rgb("#ffd43b")),
            (cheese & polygon([(64, 30), (106, 30), (64, 112)]), rgb("#fcc419")),
            (capsule(72, 60, 76, 76, 3.5) & cheese.grow(4), rgb("#ffd43b")),
            (circle(47, 50, 9), rgb("#c92a2a")),
            (circle(80, 49, 8), rgb("#c92a2a")),
            (circle(62, 78, 7), rgb("#c92a2a")),
            (circle(44, 47, 2.5) | circle(77, 46, 2.2) | circle(60, 76, 2), rgb("#ff6b6b")),
            (crust, rgb("#d9822b")),
            (capsule(26, 23, 102, 23, 3), rgb("#eda65a")),
        ],
    )


def bear():
    head = circle(64, 58, 34)
    ears = circle(36, 30, 13) | circle(92, 30, 13)
    bow = polygon([(42, 92), (64, 101), (42, 112)]) | polygon([(86, 92), (64, 101), (86, 112)])
    return sticker(
        S,
        [
            (ears, rgb("#a86b3c")),
            (circle(36, 30, 7) | circle(92, 30, 7), rgb("#e0a872")),
            (head, rgb("#b5763f")),
            (head - circle(58, 50, 34), rgb("#9a5f30")),
            (ellipse(64, 72, 18, 13), rgb("#ecc9a0")),
            (ellipse(64, 66, 7, 5), rgb("#3b2314")),
            (capsule(64, 70, 64, 76, 1.2) | capsule(64, 76, 58, 79, 1.2) | capsule(64, 76, 70, 79, 1.2),
             rgb("#3b2314")),
            (circle(50, 52, 4.5) | circle(78, 52, 4.5), rgb("#1e1208")),
            (circle(51.5, 50.5, 1.5) | circle(79.5, 50.5, 1.5), rgb("#ffffff")),
            (bow, rgb("#e03131")),
            (circle(64, 101, 6), rgb("#c92a2a")),
        ],
    )


def pin_shape(cx, top, scale=1.0, angle=0.0):
    """A bowling pin standing on (cx, top + 98 * scale), leaning by `angle` degrees."""

    def p(x, y):
        return rotate([(x * scale, y * scale)], cx, top, angle)[0]

    hx, hy = p(0, 14)
    nx0, ny0 = p(0, 22)
    nx1, ny1 = p(0, 44)
    bx, by = p(0, 68)
    head = circle(hx, hy, 13 * scale)
    neck = capsule(nx0, ny0, nx1, ny1, 7 * scale)
    belly = ellipse(bx, by, 23 * scale, 30 * scale, angle)
    pin = smooth_union(smooth_union(head, neck, 8 * scale), belly, 14 * scale)
    base = polygon(rotate([(-60 * scale, -40 * scale), (60 * scale, -40 * scale),
                           (60 * scale, 96 * scale), (-60 * scale, 96 * scale)], cx, top, angle))
    stripes = polygon(rotate([(-30 * scale, 30 * scale), (30 * scale, 30 * scale),
                              (30 * scale, 34 * scale), (-30 * scale, 34 * scale)], cx, top, angle)) | polygon(
        rotate([(-30 * scale, 38 * scale), (30 * scale, 38 * scale),
                (30 * scale, 42 * scale), (-30 * scale, 42 * scale)], cx, top, angle))
    shade = polygon(rotate([(6 * scale, -40 * scale), (60 * scale, -40 * scale),
                            (60 * scale, 96 * scale), (10 * scale, 96 * scale)], cx, top, angle))
    body = pin & base
    return body, body & stripes, body & shade


def bowling_pin():
    body, stripes, shade = pin_shape(64, 14)
    return sticker(
        S,
        [
            (body, rgb("#f8f9fa")),
            (shade, rgb("#dde1e6")),
            (stripes, rgb("#e03131")),
            (ellipse(56, 80, 4, 12), (1.0, 1.0, 1.0, 0.9)),
        ],
    )


def bowling_ball_and_pin():
    body, stripes, shade = pin_shape(88, 10, 0.78, 14)
    ball = circle(52, 80, 36)
    holes = circle(42, 64, 5) | circle(57, 61, 5) | circle(53, 78, 5.5)
    return sticker(
        S,
        [
            (body, rgb("#f8f9fa")),
            (shade, rgb("#dde1e6")),
            (stripes, rgb("#e03131")),
            (ball, rgb("#3b5bdb")),
            (ball - circle(44, 72, 36), rgb("#2f49b0")),
            (ring(40, 96, 18, 4) & ball, rgb("#5c7cfa")),
            (holes, rgb("#141a33")),
            (ellipse(36, 62, 8, 5, -40) - holes, rgb("#91a7ff")),
        ],
    )


def umbrella():
    cx, cy, r = 64, 62, 48
    dome = circle(cx, cy, r) & band(0, cy + 2)
    for x in (cx - 32, cx, cx + 32):
        dome = dome - circle(x, cy + 10, 16.5)

    def panel(x, y):
        a = math.degrees(math.atan2(y - cy, x - cx))
        return rgb("#e03131") if int((a + 180.0) // 45.0) % 2 == 0 else rgb("#f8f9fa")

    hook = ring(55, 104, 9, 5) & band(104, 130)
    return sticker(
        S,
        [
            (capsule(64, 16, 64, 104, 3), rgb("#495057")),
            (hook, rgb("#495057")),
            (circle(64, 12, 4), rgb("#495057")),
            (dome, panel),
            (dome & ring(cx, cy, 38, 5) & band(0, 40, 20, 54), (1.0, 1.0, 1.0, 0.35)),
        ],
    )


def doughnut():
    cx, cy = 64, 66

    def wavy(r, amount, waves):
        def f(x, y):
            a = math.atan2(y - cy, x - cx)
            return math.hypot(x - cx, y - cy) - (r + amount * math.sin(waves * a))

        return Shape(f, (cx - r - amount, cy - r - amount, cx + r + amount, cy + r + amount))

    dough = circle(cx, cy, 46) - circle(cx, cy, 15)
    icing = wavy(38, 3.0, 9) - wavy(21, 2.0, 7)
    sprinkles = []
    colours = ["#ffd43b", "#74c0fc", "#ffffff", "#69db7c", "#ff8787", "#b197fc"]
    for i in range(14):
        a = i * 2.399963  # the golden angle spreads them evenly without a pattern
        rr = 26 + 8 * ((i * 7) % 5) / 4.0
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        t = a * 1.7
        sprinkles.append(
            (capsule(x - 4 * math.cos(t), y - 4 * math.sin(t), x + 4 * math.cos(t),
                     y + 4 * math.sin(t), 1.8), rgb(colours[i % len(colours)]))
        )
    return sticker(
        S,
        [
            (dough, rgb("#d9a066")),
            (dough - circle(cx - 4, cy - 6, 46), rgb("#b97c43")),
            (icing, rgb("#f783ac")),
            (icing & ring(cx - 3, cy - 3, 31, 4) & band(0, 60, 0, 64), rgb("#fcc2d7")),
        ]
        + sprinkles,
    )


WEAPONS = [
    ("CannonBall", cannon_ball),
    ("Grenade", grenade),
    ("StreetProp1", street_prop),
    ("RocketCruise", rocket_cruise),
    ("Axe", axe),
    ("Pizza", pizza),
    ("Bear", bear),
    ("BowlingProp1", bowling_pin),
    ("BowlingProp2", bowling_ball_and_pin),
    ("Umbrella", umbrella),
    ("DoughNut", doughnut),
]

# --- Background tiles: the colour rises with the level; the top levels shine --------------------

TILE = 144
TIERS = ["#8d99ae", "#40a86b", "#1fa99b", "#3a86d8", "#4361ee", "#7048e8", "#ae3ec9",
         "#e64980", "#f76707", "#f59f00", "#f2c200"]


def tile(level):
    base = rgb(TIERS[level - 1])
    top = mix(base, (1.0, 1.0, 1.0, 1.0), 0.25)
    bottom = mix(base, (0.0, 0.0, 0.0, 1.0), 0.25)
    canvas = Canvas(TILE, TILE)
    outer = box(TILE / 2, TILE / 2, TILE - 4, TILE - 4, 30)
    canvas.fill(outer, lambda x, y: mix(top, bottom, y / TILE))
    if level >= 8:
        # Rays from the centre, more of them the higher the level.
        rays = 8 + 2 * (level - 8)

        def ray(x, y):
            a = math.atan2(y - TILE / 2, x - TILE / 2)
            lit = math.cos(a * rays) > 0.35
            return (1.0, 1.0, 1.0, 0.16 if lit else 0.0)

        canvas.fill(outer, ray)
    canvas.fill(ellipse(TILE / 2, TILE * 0.28, TILE * 0.42, TILE * 0.22) & outer,
                (1.0, 1.0, 1.0, 0.14))
    canvas.fill(outer - box(TILE / 2, TILE / 2, TILE - 14, TILE - 14, 25),
                mix(base, (1.0, 1.0, 1.0, 1.0), 0.45))
    return canvas


# --- The grid -------------------------------------------------------------------------------------


def slot():
    canvas = Canvas(128, 128)
    outer = box(64, 64, 124, 124, 22)
    canvas.fill(outer, (0.08, 0.1, 0.18, 0.55))
    canvas.fill(outer - box(64, 64, 118, 118, 19), (1.0, 1.0, 1.0, 0.16))
    return canvas


def fill_frame():
    canvas = Canvas(230, 230)
    canvas.fill(box(115, 115, 226, 226, 38) - box(115, 115, 210, 210, 31), rgb("#ffe066"))
    return canvas


def badge():
    canvas = Canvas(64, 64)
    canvas.fill(circle(32, 32, 29), (1.0, 1.0, 1.0, 1.0))
    canvas.fill(circle(32, 32, 25), rgb("#1d3557"))
    return canvas


def glow():
    size = 192
    canvas = Canvas(size, size)

    def light(x, y):
        t = max(0.0, 1.0 - math.hypot(x - size / 2, y - size / 2) / (size / 2))
        return (1.0, 0.97, 0.85, 0.7 * t * t)

    canvas.fill(circle(size / 2, size / 2, size / 2), light)
    return canvas


def panel():
    w, h = 520, 272
    canvas = Canvas(w, h)
    # Drawn at half the panel's size in the level, so that its corners stay round when shown.
    outer = box(w / 2, h / 2, w - 4, h - 4, 36)
    canvas.fill(outer, (0.06, 0.09, 0.18, 0.62))
    canvas.fill(outer - box(w / 2, h / 2, w - 12, h - 12, 32), (1.0, 1.0, 1.0, 0.18))
    return canvas


# --- The tutorial's hand ---------------------------------------------------------------------------

# Where the tip of the index finger lies in the hand's picture, as a share of its width and height
# from the lower-left corner: the level data puts the picture's pivot there.
HAND = 160
HAND_TIP = (58, 12)


def hand():
    glove = rgb("#ffffff")
    fold = rgb("#dde3ee")
    finger = capsule(58, 24, 58, 84, 13)
    palm = box(80, 108, 76, 62, 24)
    knuckles = (
        capsule(82, 76, 82, 92, 12) | capsule(103, 80, 103, 94, 11) | capsule(121, 87, 121, 99, 10)
    )
    thumb = capsule(48, 114, 38, 98, 11)
    cuff = box(84, 146, 64, 22, 7)
    canvas = sticker(
        HAND,
        [
            (cuff, rgb("#4dabf7")),
            (palm, glove),
            (knuckles, glove),
            (thumb, glove),
            (finger, glove),
            (band(134, 200, 0, 200) & palm, fold),
            (ring(82, 76, 12, 2) & band(60, 80), fold),
            (box(84, 150, 64, 8, 3), rgb("#339af0")),
        ],
        stroke=4.0,
    )
    # Creases between the folded fingers and a nail on the pointing one.
    canvas.fill(capsule(93, 90, 93, 100, 1.4), INK)
    canvas.fill(capsule(112, 93, 112, 103, 1.4), INK)
    canvas.fill(ellipse(58, 24, 6, 5), rgb("#f1f3f5"))
    return canvas


def tap_ring():
    size = 128
    canvas = Canvas(size, size)

    def light(x, y):
        t = max(0.0, 1.0 - math.hypot(x - size / 2, y - size / 2) / 50.0)
        return (1.0, 0.95, 0.7, 0.35 * t)

    canvas.fill(circle(64, 64, 50), light)
    canvas.fill(ring(64, 64, 50, 9), (1.0, 1.0, 1.0, 0.95))
    canvas.fill(ring(64, 64, 50, 3), rgb("#ffd43b"))
    return canvas


# --- The finish screen ----------------------------------------------------------------------------


def card(header):
    # Drawn at half the card's size in the level (860 x 920), with its header 220 units high.
    w, h = 430, 460
    canvas = Canvas(w, h)
    outer = box(w / 2, h / 2, w - 16, h - 16, 34)
    canvas.fill(outer.moved(0, 6), (0.0, 0.0, 0.0, 0.25))
    canvas.fill(outer.grow(3), INK)
    canvas.fill(outer, rgb("#f8f9fc"))
    top = rgb(header)
    canvas.fill(outer & band(0, 118), lambda x, y: mix(mix(top, (1, 1, 1, 1), 0.18), top, y / 118))
    canvas.fill(outer & band(114, 120), mix(top, INK, 0.35))
    canvas.fill(ellipse(w / 2, 34, w * 0.42, 18) & outer, (1.0, 1.0, 1.0, 0.14))
    return canvas


def button(face):
    # Drawn at half the button's size in the level (620 x 192): a face over a darker lip.
    w, h = 310, 96
    canvas = Canvas(w, h)
    lip = box(w / 2, h / 2 + 4, w - 12, h - 16, 36)
    top = box(w / 2, h / 2 - 3, w - 12, h - 22, 33)
    base = rgb(face)
    canvas.fill(lip.grow(3), INK)
    canvas.fill(lip, mix(base, INK, 0.35))
    canvas.fill(top, lambda x, y: mix(mix(base, (1, 1, 1, 1), 0.22), base, y / h))
    canvas.fill(capsule(64, 19, w - 64, 19, 5) & top, (1.0, 1.0, 1.0, 0.28))
    return canvas


def coin():
    size = 96
    canvas = Canvas(size, size)
    canvas.fill(circle(48, 50, 43), INK)
    canvas.fill(circle(48, 48, 40), rgb("#f59f00"))
    canvas.fill(circle(48, 46, 36), rgb("#fcc419"))
    canvas.fill(ring(48, 46, 27, 4), rgb("#f59f00"))
    canvas.fill(star(48, 46, 15, 7), rgb("#fff3bf"))
    canvas.fill(ellipse(34, 30, 9, 5, -35), (1.0, 1.0, 1.0, 0.55))
    return canvas


def star(cx, cy, outer, inner, angle=-90.0):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(angle + 36.0 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points)


def big_star():
    size = 256
    shape = star(128, 138, 112, 52)
    canvas = Canvas(size, size)
    canvas.fill(shape.grow(7).moved(0, 6), (0.0, 0.0, 0.0, 0.22))
    canvas.fill(shape.grow(7), INK)
    canvas.fill(shape, lambda x, y: mix(rgb("#ffe066"), rgb("#f59f00"), y / size))
    canvas.fill(star(128, 138, 70, 33) & shape, (1.0, 1.0, 1.0, 0.18))
    canvas.fill(ellipse(100, 98, 16, 8, -35), (1.0, 1.0, 1.0, 0.6))
    return canvas


def brick_wall():
    # The wall that still stands: three rows of bricks, the middle row set half a brick over.
    size = 256
    canvas = Canvas(size, size)
    rows = [
        [(22, 90), (94, 162), (166, 234)],
        [(22, 54), (58, 126), (130, 198), (202, 234)],
        [(22, 90), (94, 162), (166, 234)],
    ]
    bricks = []
    for row, spans in enumerate(rows):
        y = 84 + row * 50
        for x0, x1 in spans:
            bricks.append(box((x0 + x1) / 2, y, x1 - x0, 44, 7))
    silhouette = bricks[0]
    for b in bricks[1:]:
        silhouette = silhouette | b
    canvas.fill(silhouette.grow(5).moved(0, 6), (0.0, 0.0, 0.0, 0.22))
    canvas.fill(silhouette.grow(5), INK)
    brick = rgb("#e8590c")
    for i, b in enumerate(bricks):
        canvas.fill(b, mix(brick, INK, 0.1 * ((i * 7) % 3)))
        canvas.fill(b - b.moved(0, 8), (1.0, 1.0, 1.0, 0.2))
    return canvas


# --- The settings -----------------------------------------------------------------------------------


def gear_shape(cx, cy, outer, inner, teeth, hole):
    points = []
    for i in range(teeth * 4):
        a = 2.0 * math.pi * (i - 0.5) / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(points) - circle(cx, cy, hole)


def gear_button():
    # The settings button: a light gear on a dark round face, to sit beside the money box.
    size = 108
    canvas = Canvas(size, size)
    face = circle(54, 54, 50)
    canvas.fill(face, (0.06, 0.08, 0.16, 0.6))
    canvas.fill(ring(54, 54, 48, 3), (1.0, 1.0, 1.0, 0.18))
    gear = gear_shape(54, 54, 36, 27, 8, 11)
    canvas.fill(gear.grow(3).moved(0, 3), (0.0, 0.0, 0.0, 0.25))
    canvas.fill(gear.grow(3), INK)
    canvas.fill(gear, lambda x, y: mix(rgb("#ffffff"), rgb("#ced4da"), y / size))
    return canvas


def speaker():
    cone = polygon([(22, 50), (40, 50), (66, 28), (66, 100), (40, 78), (22, 78)])
    body = box(31, 64, 22, 28, 4)
    waves = (ring(62, 64, 28, 8) & box(100, 64, 48, 60)) | (
        ring(62, 64, 48, 8) & box(112, 64, 46, 96))
    parts = [(cone, rgb("#4dabf7")), (body, rgb("#1c7ed6")), (waves, rgb("#4dabf7"))]
    return sticker(S, parts, stroke=4.0)


def vibration():
    phone = box(64, 64, 40, 80, 9)
    screen = box(64, 60, 28, 52, 4)
    key = circle(64, 95, 4)
    waves = None
    for side in (-1, 1):
        for offset, half in ((32, 18), (48, 11)):
            x = 64 + side * offset
            wave = capsule(x, 64 - half, x, 64 + half, 3)
            waves = wave if waves is None else waves | wave
    parts = [(phone, rgb("#7950f2")), (screen, rgb("#e5dbff")), (key, rgb("#e5dbff")),
             (waves, rgb("#9775fa"))]
    return sticker(S, parts, stroke=4.0)


def toggle(on):
    # A switch drawn at the size it is shown (200 x 100): green with its knob right when on, grey
    # with its knob left when off.
    w, h = 200, 100
    canvas = Canvas(w, h)
    track = capsule(50, 50, 150, 50, 38)
    canvas.fill(track.grow(3).moved(0, 4), (0.0, 0.0, 0.0, 0.22))
    canvas.fill(track.grow(3), INK)
    base = rgb("#40c057") if on else rgb("#adb5bd")
    canvas.fill(track, lambda x, y: mix(mix(base, (1, 1, 1, 1), 0.2), base, y / h))
    knob_x = 150 if on else 50
    knob = circle(knob_x, 50, 31)
    canvas.fill(knob.grow(2), mix(base, INK, 0.4))
    canvas.fill(knob, rgb("#f8f9fc"))
    canvas.fill(ellipse(knob_x - 9, 38, 11, 6, -30), (1.0, 1.0, 1.0, 0.9))
    return canvas


def close_button():
    size = 96
    canvas = Canvas(size, size)
    face = circle(48, 48, 40)
    canvas.fill(face.grow(3).moved(0, 4), (0.0, 0.0, 0.0, 0.25))
    canvas.fill(face.grow(3), INK)
    canvas.fill(face, lambda x, y: mix(rgb("#ff8787"), rgb("#e03131"), y / size))
    cross = capsule(34, 34, 62, 62, 6) | capsule(62, 34, 34, 62, 6)
    canvas.fill(cross.grow(2), mix(rgb("#e03131"), INK, 0.5))
    canvas.fill(cross, rgb("#ffffff"))
    return canvas


# --- Writing --------------------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets")
    pictures = os.path.join(assets, "pictures")
    jobs = []
    for level, (name, draw) in enumerate(WEAPONS, start=1):
        jobs.append((os.path.join("weapons", name + ".png"), draw))
        jobs.append((os.path.join("weapons", name + "Back.png"), lambda level=level: tile(level)))
    jobs += [
        (os.path.join("grid", "Slot.png"), slot),
        (os.path.join("grid", "Frame.png"), fill_frame),
        (os.path.join("grid", "Badge.png"), badge),
        (os.path.join("grid", "Panel.png"), panel),
        (os.path.join("grid", "DragGlow.png"), glow),
        (os.path.join("tutorial", "Hand.png"), hand),
        (os.path.join("tutorial", "Ring.png"), tap_ring),
        (os.path.join("finish", "CardWin.png"), lambda: card("#2f9e44")),
        (os.path.join("finish", "CardFail.png"), lambda: card("#e03131")),
        (os.path.join("finish", "ButtonNext.png"), lambda: button("#40c057")),
        (os.path.join("finish", "ButtonReplay.png"), lambda: button("#fd7e14")),
        (os.path.join("finish", "Coin.png"), coin),
        (os.path.join("finish", "Star.png"), big_star),
        (os.path.join("finish", "Wall.png"), brick_wall),
        (os.path.join("settings", "Gear.png"), gear_button),
        (os.path.join("settings", "Card.png"), lambda: card("#1c7ed6")),
        (os.path.join("settings", "Button.png"), lambda: button("#7950f2")),
        (os.path.join("settings", "Sound.png"), speaker),
        (os.path.join("settings", "Vibration.png"), vibration),
        (os.path.join("settings", "ToggleOn.png"), lambda: toggle(True)),
        (os.path.join("settings", "ToggleOff.png"), lambda: toggle(False)),
        (os.path.join("settings", "Close.png"), close_button),
    ]
    for path, draw in jobs:
        target = os.path.join(pictures, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(draw().png())
        print(os.path.relpath(target, assets))


if __name__ == "__main__":
    main()
