#!/usr/bin/env python3
"""Draws the web page's icon (home screen, tab, manifest): a brick wall under a sky with a cannon
ball flying into it, in the flat style of the game's own pictures, at each size a phone asks for.

Run it from anywhere: python3 tools/draw_web_icon.py [output folder]
(default: app/web/page, where the page's files live).
"""

import os
import sys

import draw_pictures as pic

SIZES = (192, 512)


def icon(size):
    s = size / 512.0
    c = pic.Canvas(size, size)
    sky = pic.box(256 * s, 256 * s, 512 * s, 512 * s, radius=96 * s)
    top, bottom = pic.rgb("#5cc8ff"), pic.rgb("#bdeaff")
    c.fill(sky, lambda x, y: pic.mix(top, bottom, min(1.0, max(0.0, y / size))))
    # Three rows of bricks, each offset by half a brick from the one below.
    brick_w, brick_h, gap = 120 * s, 56 * s, 10 * s
    for row in range(4):
        y = (300 + row * 66) * s
        offset = (row % 2) * (brick_w + gap) / 2.0
        for col in range(-1, 5):
            x = 20 * s + offset + col * (brick_w + gap) + brick_w / 2.0
            if row == 0 and col == 2:
                continue  # the brick the ball knocks out
            brick = pic.box(x, y, brick_w, brick_h, radius=8 * s) & sky
            c.fill(brick.grow(4 * s), pic.rgb("#5a2a18"))
            c.fill(brick, pic.rgb("#e0663a"))
    ball = pic.circle(300 * s, 190 * s, 62 * s)
    c.fill(ball.grow(6 * s), pic.rgb("#1c1c28"))
    c.fill(ball, pic.rgb("#3d3f52"))
    c.fill(pic.circle(280 * s, 170 * s, 18 * s), pic.rgb("#8a8ca3"))
    # The trail the ball leaves behind it.
    for i, r in enumerate((26, 18, 11)):
        c.fill(pic.circle((200 - i * 52) * s, (130 - i * 30) * s, r * s), pic.rgb("#ffffff", 0.8))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "app", "web", "page")
    os.makedirs(out, exist_ok=True)
    for size in SIZES:
        path = os.path.join(out, "icon-%d.png" % size)
        with open(path, "wb") as f:
            f.write(icon(size).png())
        print(path)


if __name__ == "__main__":
    main()
