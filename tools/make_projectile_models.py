#!/usr/bin/env python3
"""Builds the drawn model of each weapon's projectile into its template in assets/templates.

Each projectile template gets a child "Model": the weapon's picture in three dimensions, put
together from the engine's built-in meshes (box, sphere, capsule, cylinder, cone, torus), with a
ProjectileModel that flies it along a readable arc and a short trail behind it. The model's
picture faces the camera (X right, Y up), its depth runs along the flight (+Z), so a thrown weapon
reads as its grid picture; the rocket flies nose first. The rest of each template (its Weapon,
body and collider) is left as it is. Run it from anywhere:
python3 tools/make_projectile_models.py [assets folder]
"""

import json
import os
import sys


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)]


def part(name, mesh, colour, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0)):
    obj = {"name": name}
    if any(position):
        obj["position"] = list(position)
    if any(rotation):
        obj["rotation"] = list(rotation)
    obj["scale"] = list(scale) if not isinstance(scale, (int, float)) else [scale] * 3
    obj["components"] = [{"type": "MeshRenderer", "mesh": mesh, "color": rgb(colour)}]
    return obj


ALONG_Z = (90, 0, 0)  # a Y-long mesh laid along the flight


def cannon_ball():
    return [
        part("Ball", "Sphere", "#3d4350", scale=1.0),
        part("Sheen", "Sphere", "#7d8698", (-0.2, 0.22, -0.3), 0.28),
        part("Band", "Torus", "#31363f", scale=(1.02, 0.5, 1.02)),
    ]


def grenade():
    return [
        part("Body", "Sphere", "#5b8c3a", scale=(0.85, 1.0, 0.85)),
        part("Groove", "Torus", "#3f6a24", (0, 0.05, 0), (0.9, 0.7, 0.9)),
        part("GrooveUpright", "Torus", "#3f6a24", (0, 0, 0), (0.88, 0.7, 0.95), (0, 0, 90)),
        part("Cap", "Cylinder", "#8a9199", (0, 0.52, 0), (0.36, 0.07, 0.36)),
        part("Top", "Cylinder", "#adb4bc", (0, 0.6, 0), (0.42, 0.03, 0.42)),
        part("Lever", "Box", "#9aa1a9", (0.25, 0.32, -0.05), (0.09, 0.5, 0.12), (0, 0, -18)),
        part("Pin", "Torus", "#c7ccd3", (-0.25, 0.66, 0), 0.26, (90, 0, 0)),
    ]


def street_prop():
    return [
        part("Cone", "Cone", "#ff7a1a", (0, 0.05, 0), (0.8, 0.55, 0.8)),
        part("StripeHigh", "Cylinder", "#f8f9fa", (0, 0.14, 0), (0.37, 0.05, 0.37)),
        part("StripeLow", "Cylinder", "#f8f9fa", (0, -0.16, 0), (0.58, 0.05, 0.58)),
        part("Base", "Box", "#d9480f", (0, -0.53, 0), (1.0, 0.08, 1.0)),
    ]


def rocket_cruise():
    return [
        part("Body", "Capsule", "#e9ecef", (0, 0, 0), (0.38, 0.5, 0.38), ALONG_Z),
        part("Nose", "Cone", "#e03131", (0, 0, 0.72), (0.36, 0.2, 0.36), ALONG_Z),
        part("Window", "Sphere", "#495057", (0, 0.16, 0.3), (0.14, 0.1, 0.14)),
        part("FinUp", "Box", "#3b5bdb", (0, 0.2, -0.5), (0.04, 0.26, 0.24)),
        part("FinDown", "Box", "#3b5bdb", (0, -0.2, -0.5), (0.04, 0.26, 0.24)),
        part("FinLeft", "Box", "#3b5bdb", (-0.2, 0, -0.5), (0.26, 0.04, 0.24)),
        part("FinRight", "Box", "#3b5bdb", (0.2, 0, -0.5), (0.26, 0.04, 0.24)),
        part("Flame", "Cone", "#ff922b", (0, 0, -0.8), (0.28, 0.2, 0.28), (-90, 0, 0)),
        part("FlameCore", "Sphere", "#ffe066", (0, 0, -0.66), (0.2, 0.2, 0.2)),
    ]


def axe():
    return [
        part("Handle", "Cylinder", "#b7773b", (0.05, -0.1, 0), (0.11, 0.55, 0.11), (0, 0, -18)),
        part("Socket", "Box", "#6c757d", (-0.06, 0.38, 0), (0.2, 0.24, 0.18), (0, 0, -18)),
        part("Blade", "Box", "#ced4da", (-0.34, 0.36, 0), (0.42, 0.5, 0.07), (0, 0, -18)),
        part("Edge", "Box", "#f1f3f5", (-0.56, 0.3, 0), (0.08, 0.56, 0.075), (0, 0, -18)),
    ]


def pizza():
    return [
        part("Cheese", "Cone", "#ffd43b", (0, -0.05, 0), (0.95, 0.55, 0.08), (0, 0, 180)),
        part("Crust", "Capsule", "#d9822b", (0, 0.52, 0), (0.2, 0.48, 0.2), (0, 0, 90)),
        part("Pepperoni1", "Cylinder", "#c92a2a", (-0.16, 0.22, -0.05), (0.17, 0.02, 0.17), ALONG_Z),
        part("Pepperoni2", "Cylinder", "#c92a2a", (0.16, 0.24, -0.05), (0.15, 0.02, 0.15), ALONG_Z),
        part("Pepperoni3", "Cylinder", "#c92a2a", (0, -0.12, -0.05), (0.13, 0.02, 0.13), ALONG_Z),
    ]


def bear():
    return [
        part("EarLeft", "Sphere", "#a86b3c", (-0.34, 0.36, 0.05), 0.34),
        part("EarRight", "Sphere", "#a86b3c", (0.34, 0.36, 0.05), 0.34),
        part("EarInLeft", "Sphere", "#e0a872", (-0.34, 0.36, -0.08), (0.18, 0.18, 0.12)),
        part("EarInRight", "Sphere", "#e0a872", (0.34, 0.36, -0.08), (0.18, 0.18, 0.12)),
        part("Head", "Sphere", "#b5763f", scale=0.9),
        part("Muzzle", "Sphere", "#ecc9a0", (0, -0.13, -0.34), (0.38, 0.28, 0.22)),
        part("Nose", "Sphere", "#3b2314", (0, -0.06, -0.45), (0.13, 0.09, 0.08)),
        part("EyeLeft", "Sphere", "#1e1208", (-0.16, 0.1, -0.37), 0.1),
        part("EyeRight", "Sphere", "#1e1208", (0.16, 0.1, -0.37), 0.1),
        part("Bow", "Box", "#e03131", (0, -0.46, -0.12), (0.36, 0.14, 0.1), (0, 0, 45)),
        part("BowKnot", "Sphere", "#c92a2a", (0, -0.46, -0.18), 0.13),
    ]


def pin(name, x=0.0, y=0.0, z=0.0, s=1.0):
    return [
        part(name + "Head", "Sphere", "#f8f9fa", (x, y + 0.44 * s, z), 0.3 * s),
        part(name + "Neck", "Cylinder", "#f8f9fa", (x, y + 0.22 * s, z), (0.17 * s, 0.16 * s, 0.17 * s)),
        part(name + "Belly", "Sphere", "#f8f9fa", (x, y - 0.16 * s, z), (0.48 * s, 0.64 * s, 0.48 * s)),
        part(name + "Stripe1", "Torus", "#e03131", (x, y + 0.14 * s, z), (0.44 * s, 0.35 * s, 0.44 * s)),
        part(name + "Stripe2", "Torus", "#e03131", (x, y + 0.24 * s, z), (0.42 * s, 0.35 * s, 0.42 * s)),
    ]


def bowling_pin():
    return pin("Pin", s=1.1)


def bowling_ball_and_pin():
    return pin("Pin", 0.3, 0.12, 0.12, 0.8) + [
        part("Ball", "Sphere", "#3b5bdb", (-0.12, -0.12, 0), 0.78),
        part("Hole1", "Sphere", "#141a33", (-0.22, 0.05, -0.34), 0.1),
        part("Hole2", "Sphere", "#141a33", (-0.04, 0.08, -0.35), 0.1),
        part("Hole3", "Sphere", "#141a33", (-0.1, -0.08, -0.37), 0.11),
    ]


def umbrella():
    return [
        part("Canopy", "Cone", "#e03131", (0, 0.3, 0), (1.15, 0.2, 1.15)),
        part("Rim", "Torus", "#f8f9fa", (0, 0.12, 0), (1.18, 0.4, 1.18)),
        part("Tip", "Sphere", "#495057", (0, 0.53, 0), 0.08),
        part("Shaft", "Cylinder", "#495057", (0, -0.16, 0), (0.045, 0.34, 0.045)),
        part("Hook", "Torus", "#495057", (-0.08, -0.5, 0), (0.24, 0.5, 0.24), ALONG_Z),
    ]


def doughnut():
    sprinkles = ["#ffd43b", "#74c0fc", "#ffffff", "#69db7c", "#ff8787", "#b197fc"]
    parts = [
        part("Dough", "Torus", "#d9a066", scale=(1.0, 1.4, 1.0), rotation=ALONG_Z),
        part("Icing", "Torus", "#f783ac", (0, 0, -0.05), (0.92, 1.3, 0.92), ALONG_Z),
    ]
    for i in range(10):
        import math

        a = i * 2.399963
        r = 0.3 + 0.06 * ((i * 7) % 3)
        parts.append(part("Sprinkle%d" % (i + 1), "Box", sprinkles[i % len(sprinkles)],
                          (round(r * math.cos(a), 3), round(r * math.sin(a), 3), -0.2),
                          (0.1, 0.03, 0.03), (0, 0, round(math.degrees(a * 1.7) % 180, 1))))
    return parts


# (weapon, model maker, world size of the model, spin in degrees per second about the flight)
WEAPONS = [
    ("CannonBall", cannon_ball, 1.0, 0),
    ("Grenade", grenade, 1.1, 540),
    ("StreetProp1", street_prop, 1.3, 540),
    ("RocketCruise", rocket_cruise, 1.5, 0),
    ("Axe", axe, 1.4, -900),
    ("Pizza", pizza, 1.4, 540),
    ("Bear", bear, 1.3, 360),
    ("BowlingProp1", bowling_pin, 1.4, 720),
    ("BowlingProp2", bowling_ball_and_pin, 1.5, 540),
    ("Umbrella", umbrella, 1.5, 360),
    ("DoughNut", doughnut, 1.4, 540),
]


def trail():
    return {
        "name": "Trail",
        "components": [
            {
                "type": "ParticleEffect",
                "duration": 1,
                "looping": True,
                "emissionRate": 70,
                "burstCount": 0,
                "startLifetime": 0.3,
                "startSpeed": 0,
                "startSize": 0.45,
                "startColor": [1, 0.96, 0.86, 0.55],
                "gravityModifier": 0,
                "shape": "Ring",
                "radius": 0,
                "maxParticles": 40,
            }
        ],
    }


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    for tier, (name, make, size, spin) in enumerate(WEAPONS, start=1):
        path = os.path.join(assets, "templates", name + "Projectile.json")
        with open(path) as f:
            template = json.load(f)
        # The model is a child, so it inherits the projectile's own scale; undo it to a set size.
        own = template.get("scale", [1, 1, 1])[0]
        scale = round(size / own, 4)
        model = {
            "name": "Model",
            "scale": [scale, scale, scale],
            "components": [
                {"type": "ProjectileModel", "tier": tier, "spin": spin, "impact": "Impact"}
            ],
            "children": [{"name": "Shape", "children": make()}, trail()],
        }
        template["children"] = [model]
        with open(path, "w") as f:
            json.dump(template, f, indent=2)
            f.write("\n")
    print("wrote %d projectile models" % len(WEAPONS))


if __name__ == "__main__":
    main()
