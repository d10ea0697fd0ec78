#!/usr/bin/env python3
"""Writes the ten level scenes, their level configurations and the build list from the table below.

The JSON files it writes are the levels: edit them by hand as you like. This tool only gives a
quick start when a level is laid out anew, from a wall shape, a look and a few numbers. It
overwrites the files of the levels it is asked for and no others:

    python3 tools/make_levels.py            # every level, and assets/build.json
    python3 tools/make_levels.py 4 7        # Level4 and Level7 only

Standard library only. Every level is made of the shared templates: System (the system object),
CameraRig, Environment (sky and sun), Ground, the wall pieces (WallPiece, WallBrick, WallStone,
WallBlock, WallPillar), WallBar, Bot and LevelUi; the first level also places the Backstop.
Around the field each level gets trees and rocks of its theme (THEMES), drawn only.
"""

import json
import math
import os
import random
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# The pieces: template, and its size along x, y and z (the template's scale).
PIECES = {
    "cube": ("WallPiece", (1.0, 1.0, 1.0)),
    "brick": ("WallBrick", (1.5, 0.75, 1.0)),
    "stone": ("WallStone", (0.75, 0.75, 0.75)),
    "block": ("WallBlock", (1.25, 1.25, 1.25)),
    "pillar": ("WallPillar", (0.9, 1.5, 0.9)),
}

WALL_Z = 4.0  # the wall's front stands half a piece before this


# ---- wall shapes: each gives (kind, x, row, z, colour index, health step) per piece ------------


def rows_of(kind, counts, offsets=None, layers=1):
    """Rows of one kind of piece, bottom first; row r holds counts[r] pieces centred on x = 0."""
    w, h, d = PIECES[kind][1]
    out = []
    for r, n in enumerate(counts):
        shift = offsets[r] if offsets else 0.0
        for layer in range(layers):
            for i in range(n):
                x = (i - (n - 1) / 2.0) * w + shift
                out.append((kind, x, r * h + h / 2.0, layer * d, r, layer))
    return out


def rect(kind, cols, rows, layers=1):
    return rows_of(kind, [cols] * rows, layers=layers)


def running_bond(kind, cols, rows):
    """Bricks laid as masons lay them: every other row one fewer, set over the joints."""
    counts = [cols if r % 2 == 0 else cols - 1 for r in range(rows)]
    return rows_of(kind, counts)


def castle(cols, rows, tower_rows):
    """A curtain wall of cubes with a tower of two columns at each end and crenels on top."""
    out = rect("cube", cols, rows)
    for r in range(rows, rows + tower_rows):
        for x in (-(cols - 1) / 2.0, -(cols - 3) / 2.0, (cols - 3) / 2.0, (cols - 1) / 2.0):
            out.append(("cube", x, r + 0.5, 0.0, r, 1))
    for i in range(2, cols - 2, 2):
        out.append(("stone", i - (cols - 1) / 2.0, rows + 0.375, 0.0, rows, 2))
    return out


def gate(span, rows):
    """Two piers of stacked blocks carrying a lintel of bricks, with the opening between them."""
    out = []
    for side in (-1, 1):
        for c in range(2):
            x = side * (span / 2.0 + 0.625 + c * 1.25)
            for r in range(rows):
                out.append(("block", x, r * 1.25 + 0.625, 0.0, r, 1))
    top = rows * 1.25
    n = int(math.ceil((span + 5.0) / 1.5))
    for lr, count in enumerate([n, n - 1]):
        for i in range(count):
            out.append(("brick", (i - (count - 1) / 2.0) * 1.5, top + lr * 0.75 + 0.375, 0.0, lr,
                        0))
    return out


def colonnade(cols, rows):
    """Pillars in a row with a wall of stones behind them, two rows of pillars high."""
    out = []
    for r in range(rows):
        for i in range(cols):
            out.append(("pillar", (i - (cols - 1) / 2.0) * 1.2, r * 1.5 + 0.75, 0.0, 0, 0))
    for r in range(int(rows * 1.5 / 0.75)):
        n = int(cols * 1.2 / 0.75)
        for i in range(n):
            out.append(("stone", (i - (n - 1) / 2.0) * 0.75, r * 0.75 + 0.375, 1.2, 1, 1))
    return out


def tower(cols, rows):
    """A tall narrow tower of blocks, its top row of crenels."""
    out = rows_of("block", [cols] * rows)
    w = PIECES["block"][1][0]
    for i in range(cols):
        if i % 2 == 0:
            out.append(("stone", (i - (cols - 1) / 2.0) * w, rows * 1.25 + 0.375, 0.0, rows, 2))
    return out


def fortress():
    """A double wall of bricks with block towers at its ends and in its middle."""
    out = []
    for layer in range(2):
        for r in range(5):
            n = 6 if r % 2 == 0 else 5
            for i in range(n):
                out.append(("brick", (i - (n - 1) / 2.0) * 1.5, r * 0.75 + 0.375, layer * 1.0, r,
                            layer))
    for x in (-5.25, 5.25, 0.0):
        for r in range(3 if x else 4):
            out.append(("block", x, r * 1.25 + 0.625, -0.25 if x else -1.25, r, 2))
    return out


# ---- scenery: what grows and lies around the field, per look -------------------------------------

THEMES = {
    "meadow": dict(count=22, trees=0.75, trunk=(0.45, 0.3, 0.18), trunk_mesh="Cylinder",
                   crown=[(0.25, 0.55, 0.22), (0.3, 0.62, 0.25), (0.2, 0.48, 0.2)],
                   crown_mesh="Sphere", crown_size=(1.8, 1.8), rock=(0.55, 0.55, 0.52)),
    "desert": dict(count=16, trees=0.4, trunk=(0.3, 0.55, 0.28), trunk_mesh="Capsule",
                   crown=[(0.32, 0.58, 0.3)], crown_mesh="Capsule", crown_size=(0.5, 1.2),
                   rock=(0.78, 0.62, 0.42)),
    "dusk": dict(count=20, trees=0.7, trunk=(0.35, 0.24, 0.16), trunk_mesh="Cylinder",
                 crown=[(0.22, 0.42, 0.25), (0.28, 0.46, 0.26)], crown_mesh="Sphere",
                 crown_size=(1.7, 1.7), rock=(0.5, 0.48, 0.5)),
    "canyon": dict(count=16, trees=0.2, trunk=(0.4, 0.28, 0.18), trunk_mesh="Cylinder",
                   crown=[(0.45, 0.5, 0.25)], crown_mesh="Sphere", crown_size=(1.4, 1.2),
                   rock=(0.68, 0.36, 0.24)),
    "snow": dict(count=20, trees=0.7, trunk=(0.4, 0.3, 0.22), trunk_mesh="Cylinder",
                 crown=[(0.2, 0.42, 0.34), (0.9, 0.94, 0.97)], crown_mesh="Cone",
                 crown_size=(1.6, 2.6), rock=(0.7, 0.74, 0.8)),
    "moor": dict(count=18, trees=0.35, trunk=(0.3, 0.24, 0.2), trunk_mesh="Cylinder",
                 crown=[(0.24, 0.34, 0.24)], crown_mesh="Sphere", crown_size=(1.5, 1.3),
                 rock=(0.42, 0.44, 0.48)),
    "night": dict(count=18, trees=0.6, trunk=(0.24, 0.2, 0.2), trunk_mesh="Cylinder",
                  crown=[(0.16, 0.26, 0.3), (0.2, 0.3, 0.34)], crown_mesh="Cone",
                  crown_size=(1.5, 2.4), rock=(0.34, 0.38, 0.46)),
    "ember": dict(count=16, trees=0.3, trunk=(0.2, 0.16, 0.15), trunk_mesh="Cylinder",
                  crown=[(0.25, 0.2, 0.18)], crown_mesh="Cone", crown_size=(1.3, 2.2),
                  rock=(0.36, 0.26, 0.24)),
}

# ---- the levels ---------------------------------------------------------------------------------

# Each level: its wall (a shape above; each piece's part picks its health from `health`, its row
# its colour from `colours`), its look (sky from top to horizon, ground, sun's tilt, turn and
# strength), its bots and how long one takes to rebuild a piece (a BotConfigs asset), its grid,
# and its level configuration: seconds between supplied weapons, and seconds a rebuilt wall must
# stand to win the level for the bots.
LEVELS = [
    dict(  # 1, the lesson: merge the two weapons and throw; any first throw brings the wall down.
        wall=rect("cube", 5, 3), health=[25],
        colours=[(0.86, 0.44, 0.26), (0.93, 0.56, 0.3)],
        sky=((0.36, 0.62, 0.96), (0.86, 0.94, 1.0)), ground=(0.36, 0.62, 0.3), sun=(50, -30, 1.0),
        theme="meadow", bots=0, cells=2, interval=2.0, destroy=8.0, backstop=True),
    dict(  # 2, a stepped wall in the desert: the third weapon of the chain is the strong blast.
        wall=rows_of("cube", [7, 5, 3, 1]), health=[45],
        colours=[(0.3, 0.5, 0.9), (0.38, 0.6, 0.95), (0.5, 0.7, 0.98), (0.65, 0.8, 1.0)],
        sky=((0.25, 0.55, 0.9), (0.95, 0.9, 0.75)), ground=(0.82, 0.72, 0.48), sun=(55, 20, 1.05),
        theme="desert", bots=0, cells=3, interval=1.6, destroy=8.0),
    dict(  # 3, the first bots, at dusk.
        wall=rect("cube", 6, 4), health=[35],
        colours=[(0.55, 0.3, 0.7), (0.62, 0.36, 0.78), (0.7, 0.44, 0.84), (0.78, 0.54, 0.9)],
        sky=((0.4, 0.55, 0.85), (0.98, 0.8, 0.7)), ground=(0.4, 0.6, 0.32), sun=(40, -50, 1.0),
        theme="dusk", bots=2, bot_config="BotsQuick", cells=4, interval=1.5, destroy=6.0),
    dict(  # 4, bricks laid in bond on a spring meadow.
        wall=running_bond("brick", 5, 6), health=[35],
        colours=[(0.72, 0.3, 0.22), (0.8, 0.38, 0.26)],
        sky=((0.2, 0.45, 0.8), (0.75, 0.88, 0.98)), ground=(0.3, 0.52, 0.28), sun=(60, 40, 1.0),
        theme="meadow", bots=3, bot_config="BotsQuick", cells=5, interval=1.4, destroy=5.0),
    dict(  # 5, a castle with towers and crenels at sunset.
        wall=castle(8, 3, 2), health=[35, 50, 20],
        colours=[(0.62, 0.6, 0.56), (0.68, 0.66, 0.6), (0.74, 0.72, 0.66), (0.56, 0.54, 0.5),
                 (0.5, 0.48, 0.45)],
        sky=((0.55, 0.45, 0.75), (0.98, 0.72, 0.55)), ground=(0.45, 0.55, 0.3), sun=(25, -60, 0.9),
        theme="dusk", bots=3, bot_config="BotsSwift", cells=6, interval=1.3, destroy=5.0),
    dict(  # 6, a gate of blocks and a lintel of bricks in a canyon.
        wall=gate(2.0, 3), health=[35, 50],
        colours=[(0.85, 0.7, 0.45), (0.78, 0.62, 0.4), (0.7, 0.55, 0.35)],
        sky=((0.95, 0.55, 0.35), (1.0, 0.85, 0.6)), ground=(0.7, 0.42, 0.28), sun=(20, 60, 0.95),
        theme="canyon", bots=4, bot_config="BotsSwift", cells=7, interval=1.3, destroy=5.0),
    dict(  # 7, a colonnade before a wall of stones, in the snow.
        wall=colonnade(5, 2), health=[45, 30],
        colours=[(0.95, 0.93, 0.88), (0.55, 0.62, 0.72)],
        sky=((0.5, 0.75, 0.95), (0.95, 0.98, 1.0)), ground=(0.9, 0.92, 0.95), sun=(45, 10, 1.1),
        theme="snow", bots=4, bot_config="BotsSwift", cells=7, interval=1.2, destroy=5.0),
    dict(  # 8, a broad wall of small stones, thick as two, on a moor at twilight.
        wall=rect("stone", 8, 5, layers=2), health=[30, 20],
        colours=[(0.48, 0.5, 0.56), (0.56, 0.58, 0.64), (0.64, 0.66, 0.72)],
        sky=((0.22, 0.26, 0.5), (0.72, 0.52, 0.62)), ground=(0.28, 0.4, 0.3), sun=(15, -40, 0.8),
        theme="moor", bots=5, bot_config="BotsSwift", cells=7, interval=1.2, destroy=4.0),
    dict(  # 9, a tower of heavy blocks by moonlight.
        wall=tower(4, 6), health=[50, 50, 30],
        colours=[(0.5, 0.55, 0.66), (0.58, 0.63, 0.74)],
        sky=((0.12, 0.16, 0.38), (0.45, 0.42, 0.66)), ground=(0.26, 0.34, 0.4), sun=(35, 30, 0.8),
        theme="night", bots=5, bot_config="BotsQuick", cells=8, interval=1.1, destroy=5.0),
    dict(  # 10, the fortress: a double wall of bricks and three towers under a fiery sky.
        wall=fortress(), health=[35, 35, 60],
        colours=[(0.62, 0.26, 0.2), (0.7, 0.32, 0.24), (0.78, 0.38, 0.28)],
        sky=((0.35, 0.1, 0.14), (0.98, 0.5, 0.25)), ground=(0.3, 0.24, 0.22), sun=(10, 70, 0.9),
        theme="ember", bots=6, bot_config="BotsSwift", cells=8, interval=1.0, destroy=4.0),
]

BOT_COLOURS = [(0.95, 0.35, 0.5), (0.98, 0.62, 0.12), (0.55, 0.4, 0.95), (0.2, 0.75, 0.6),
               (0.3, 0.6, 0.98), (0.95, 0.85, 0.2)]

# ---- writing --------------------------------------------------------------------------------------


def r(v, digits=3):
    v = round(v, digits)
    return int(v) if v == int(v) else v


def vec(*values):
    return [r(v) for v in values]


def colour(c):
    return [r(v) for v in c] + [1]


def extent(pieces):
    xs, ys, zs = [], [], []
    for kind, x, y, z, _, _ in pieces:
        w, h, d = PIECES[kind][1]
        xs += [x - w / 2, x + w / 2]
        ys += [y + h / 2]
        zs += [z - d / 2, z + d / 2]
    return min(xs), max(xs), max(ys), min(zs), max(zs)


def grid_layout(count):
    """Cell positions on the game panel: one row up to four cells, else two rows, top row fuller."""
    if count <= 4:
        rows = [count]
    else:
        rows = [int(math.ceil(count / 2.0)), count // 2]
    out = []
    for ri, n in enumerate(rows):
        y = 0 if len(rows) == 1 else (125 if ri == 0 else -125)
        for i in range(n):
            out.append([r((i - (n - 1) / 2.0) * 250), y])
    return out, len(rows)


def level_ui(cells):
    names = [f"Canvas/GamePanel/View/Grid/Cell{i + 1}" for i in range(cells)]
    positions, rows = grid_layout(cells)
    children = {}
    for i in range(8):
        if i < cells:
            children[f"cell{i + 1}"] = {
                "components": {"RectTransform": {"anchoredPosition": positions[i]}}}
        else:
            children[f"cell{i + 1}"] = {"active": False}
    panel = {"GameUi": {"gridCells": names}}
    if rows == 1:
        # One row: the panel is half as tall and keeps its bottom edge where it was.
        panel["RectTransform"] = {"anchoredPosition": [0, 175], "sizeDelta": [1040, 290]}
    children["gamePanel"] = {"components": panel}
    return {"id": "ui", "template": "LevelUi", "overrides": {"children": children}}


def horizon_colour(sky):
    """The sky's colour where the horizon meets it on the screen, so the land fades into it.

    The sky is a gradient up the screen; the rig's tilt of 12 degrees and the camera's 60 degrees
    of view put the horizon about 0.68 of the way up."""
    top, bottom = sky
    return tuple(b + (t - b) * 0.68 for t, b in zip(top, bottom))


def scenery(number, design, x0, x1, z1):
    """Trees and rocks of the level's theme, away from the wall, the bots and the throws.

    Drawn only: they have no colliders, so nothing in play meets them."""
    theme = THEMES[design["theme"]]
    rng = random.Random(number * 7919)
    children = []
    spots = []
    # Behind the wall, on both sides of the field, and behind the launcher for a turned camera.
    for _ in range(theme["count"]):
        for _attempt in range(20):
            side = rng.random()
            if side < 0.45:
                x, z = rng.uniform(-30, 30), rng.uniform(WALL_Z + z1 + 5, WALL_Z + 40)
            elif side < 0.85:
                x = rng.choice((-1, 1)) * rng.uniform(max(-x0, x1) + 6, 30)
                z = rng.uniform(-20, WALL_Z + z1 + 5)
            else:
                x, z = rng.uniform(-30, 30), rng.uniform(-45, -25)
            if all((x - sx) ** 2 + (z - sz) ** 2 > 9 for sx, sz in spots):
                break
        spots.append((x, z))
        kind = "tree" if rng.random() < theme["trees"] else "rock"
        size = rng.uniform(0.8, 1.4)
        i = len(children)
        if kind == "tree":
            trunk_h = 1.2 * size
            children.append({"name": f"Trunk {i + 1}", "position": vec(x, trunk_h / 2, z),
                             "scale": vec(0.35 * size, trunk_h, 0.35 * size),
                             "components": [{"type": "MeshRenderer", "mesh": theme["trunk_mesh"],
                                             "color": vec(*theme["trunk"])}]})
            crown = theme["crown"][rng.randrange(len(theme["crown"]))]
            w = theme["crown_size"][0] * size
            h = theme["crown_size"][1] * size
            children.append({"name": f"Crown {i + 1}", "position": vec(x, trunk_h + h * 0.4, z),
                             "scale": vec(w, h, w),
                             "components": [{"type": "MeshRenderer", "mesh": theme["crown_mesh"],
                                             "color": vec(*crown)}]})
        else:
            w = rng.uniform(0.8, 2.0) * size
            children.append({"name": f"Rock {i + 1}", "position": vec(x, 0.15 * w, z),
                             "rotation": vec(0, rng.uniform(0, 180), 0),
                             "scale": vec(w, 0.6 * w, w * rng.uniform(0.6, 1.0)),
                             "components": [{"type": "MeshRenderer", "mesh": "Sphere",
                                             "color": vec(*theme["rock"])}]})
    return {"id": "scenery", "name": "Scenery", "children": children}


# The level loop of the levels that are not played by day (assets/sounds); the others keep the
# System template's day loop.
LOOPS = {5: "LoopDusk", 6: "LoopDusk", 8: "LoopNight", 9: "LoopNight", 10: "LoopDusk"}


def make_level(number, design):
    pieces = design["wall"]
    x0, x1, top, z0, z1 = extent(pieces)
    width = x1 - x0
    # The camera stands back far enough to show the whole wall above the grid.
    distance = max(14.313, width * 1.55 + 3.0, top * 2.3 + 4.0)
    zoom = 3.0 / distance
    height = max(1.024, top * 0.3)
    system = {"Configs": {"levelConfig": f"Level{number}Configs",
                          "BotConfigs": design.get("bot_config", "Bots")}}
    # The background loop, where the level's sky asks for another than the day's.
    if number in LOOPS:
        system = {"SoundFeedback": {"loop": LOOPS[number]}, **system}
    objects = [
        {"id": "system", "template": "System", "overrides": {"components": system}},
        {"id": "playerInput", "name": "PlayerInput",
         "components": [{"type": "PlayerInput", "cameraMove": "cameraRig"}]},
        {"id": "cameraRig", "template": "CameraRig", "overrides": {
            "position": vec(0, height, WALL_Z),
            "components": {"CameraMovement": {"targetZoom": r(zoom, 4), "zoom": r(zoom, 4)}},
            # The camera frames the wall in the part of the screen the game panel leaves free.
            "children": {"camera": {"position": vec(0, 0, -distance), "components": {
                "CameraFraming": {"panel": "Canvas/GamePanel"}}}}}},
        {"id": "environment", "template": "Environment", "overrides": {
            "components": {"SkyRenderer": {"top": colour(design["sky"][0]),
                                           "bottom": colour(design["sky"][1]),
                                           "fogColor": colour(horizon_colour(design["sky"]))}},
            "children": {"sun": {"rotation": vec(design["sun"][0], design["sun"][1], 0),
                                 "components": {"DirectionalLight": {
                                     "intensity": design["sun"][2]}}}}}},
        {"id": "ground", "template": "Ground", "overrides": {
            "scale": vec(max(2.0, (width + 12) / 10.0), 1, 2.6),
            "components": {"MeshRenderer": {"color": vec(*design["ground"])}},
            # The land under the ground reaches the fog whichever way the camera turns.
            "children": {"land": {"components": {
                "MeshRenderer": {"color": vec(*design["ground"])}}}}}},
    ]
    objects.append(scenery(number, design, x0, x1, z1))

    # Repair points stand before the wall, one for every 1.5 units of its width.
    points = max(1, int(round(width / 1.5)))
    point_ids = [f"repairPoint{i}" for i in range(points)]
    repair_points = []
    for i in range(points):
        x = 0.0 if points == 1 else x0 + 0.6 + (width - 1.2) * i / (points - 1)
        repair_points.append({"id": point_ids[i], "name": f"Repair Point {i + 1}",
                              "position": vec(x, 0, WALL_Z + z0 - 0.9)})

    children = []
    for i, (kind, x, y, z, row, part) in enumerate(pieces):
        template = PIECES[kind][0]
        health = design["health"][min(part, len(design["health"]) - 1)]
        colours = design["colours"]
        over = {"position": vec(x, y, z),
                "components": {"MeshRenderer": {"color": vec(*colours[row % len(colours)])},
                               "ReparableObject": {"totalHl": health}}}
        children.append({"id": f"piece{i + 1}", "template": template, "overrides": over})
    objects.append({"id": "wall", "name": "Wall", "position": vec(0, 0, WALL_Z),
                    "components": [{"type": "Reparable", "repairPoints": point_ids}],
                    "children": children})
    objects.append({"id": "repairPoints", "name": "Repair Points", "children": repair_points})
    objects.append({"id": "launcher", "name": "Launcher", "position": vec(0, 1.2, -7),
                    "components": [{"type": "WeaponsController"}]})
    objects.append({"id": "wallBar", "template": "WallBar",
                    "overrides": {"position": vec(0, top + 0.9, WALL_Z)}})

    if design["bots"]:
        front = WALL_Z + z0
        for b in range(design["bots"]):
            x = x0 + 0.8 + (width - 1.6) * (b + 0.5) / design["bots"]
            objects.append({"id": f"bot{b}", "template": "Bot", "overrides": {
                "name": f"Bot {b + 1}", "position": vec(x, 0, front - 1.6 - 0.3 * (b % 2)),
                "rotation": [0, 180, 0],
                "components": {"CharacterModel": {"bodyColor": colour(BOT_COLOURS[b % 6])}}}})
        objects.append({"id": "botGround", "name": "Bot Ground", "components": [
            {"type": "NavMeshSurface", "center": vec(0, -0.25, (front - 0.3 - 5.0) / 2.0),
             "size": vec(width + 7, 0.5, front - 0.3 + 5.0)}]})
        waypoints = []
        spots = [(-0.45, 0.55), (-0.2, 0.9), (0.15, 0.65), (0.45, 0.92), (0.05, 0.2),
                 (-0.38, 0.05), (0.38, 0.1)]
        for i, (fx, fz) in enumerate(spots):
            waypoints.append({"id": f"waypoint{i + 1}", "name": f"Waypoint {i + 1}",
                              "position": vec(fx * (width + 1.0), 0,
                                              -1.5 + fz * (front - 1.6 + 1.5))})
        objects.append({"id": "waypoints", "name": "Waypoints", "components": [
            {"type": "WayPointsSystem", "waypoints": [w["id"] for w in waypoints]}],
            "children": waypoints})
    objects.append(level_ui(design["cells"]))
    if design.get("backstop"):
        objects.append({"id": "backstop", "template": "Backstop"})
    config = {"type": "Configs", "weaponInterval": design["interval"],
              "destroyTime": design["destroy"], "weaponToAdd": "CannonBall"}
    return {"objects": objects}, config


# ---- JSON in the house layout: short lists on one line ---------------------------------------------


def dumps(value, indent=0):
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        flat = json.dumps(value)
        if len(flat) <= 80 and not any(isinstance(v, (dict, list)) and v for v in value.values()
                                       if not (isinstance(v, list) and all(
                                           isinstance(x, (int, float, str)) for x in v))):
            return flat
        items = [f"{inner}{json.dumps(k)}: {dumps(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value)
        if len(flat) <= 80 and all(isinstance(x, (int, float, str)) for x in value):
            return flat
        items = [inner + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value)


def write(path, value):
    with open(path, "w") as f:
        f.write(dumps(value) + "\n")


def main(args):
    if any(not a.isdigit() for a in args):
        sys.exit(__doc__)
    wanted = [int(a) for a in args] if args else list(range(1, len(LEVELS) + 1))
    for n in wanted:
        if not 1 <= n <= len(LEVELS):
            sys.exit(f"make_levels: there is no level {n}; the table has {len(LEVELS)}")
        scene, config = make_level(n, LEVELS[n - 1])
        write(os.path.join(ROOT, "scenes", f"Level{n}.json"), scene)
        write(os.path.join(ROOT, "configs", f"Level{n}Configs.json"), config)
    if not args:
        write(os.path.join(ROOT, "build.json"),
              {"scenes": ["First"] + [f"Level{n}" for n in range(1, len(LEVELS) + 1)]})


if __name__ == "__main__":
    main(sys.argv[1:])
