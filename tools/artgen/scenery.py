"""Tower scenery per theme: sky, clouds, floor backgrounds (two looks and a boss hall), the
ground under the tower, traps, and the seal and lock overlays of a floor."""

import math
import random

import svg
from svg import INK, circle, darken, ellipse, g, lighten, mix, path, poly, rect, shade

FLOOR_W, FLOOR_H = 640, 190
SLAB_TOP = 160            # units stand on this line (the floor's baseline)
FLOOR_PIVOT = (320, 50)   # the floor object's position: 1.1 units above the baseline
DOOR_L, DOOR_R = 72, 568  # the floor's walls stand outside these (the unit camera ends at 77 / 563)

THEME = {
    "castle": {"wall": "#9ca6ba", "mortar": "#7d879c", "slab": "#6e7589", "trim": "#4a5166", "accent": "#3d6fb8",
               "banner": "#3d6fb8", "window": "#a9d8ff", "light": "#ffd66b",
               "sky": ["#4e9ee8", "#8cc8f4", "#d8f0ff"], "cloud": "#ffffff", "ground": "#6cbf4a", "earth": "#8a6a4a"},
    "forest": {"wall": "#9a7a56", "mortar": "#7a5c3e", "slab": "#6a4c32", "trim": "#4a3422", "accent": "#5fb84a",
               "banner": "#3f8a3a", "window": "#c8f0a0", "light": "#ffe38a",
               "sky": ["#3f9a8a", "#8ad0a8", "#e8f8d0"], "cloud": "#f2fff0", "ground": "#4fa83a", "earth": "#6a4a2a"},
    "ice": {"wall": "#bfe3f5", "mortar": "#8fc0de", "slab": "#7fb3d3", "trim": "#5a8ab0", "accent": "#3d8fe0",
            "banner": "#5f9ae0", "window": "#e8f8ff", "light": "#bff0ff",
            "sky": ["#6f8fd8", "#a8c8f0", "#eef6ff"], "cloud": "#f4faff", "ground": "#f4fbff", "earth": "#9fc7e0"},
    "desert": {"wall": "#e6c48c", "mortar": "#c8a06a", "slab": "#b88c56", "trim": "#8a6236", "accent": "#2f5fb8",
               "banner": "#c8402f", "window": "#ffd89a", "light": "#ffe066",
               "sky": ["#e8884a", "#f4b86a", "#fde8b0"], "cloud": "#fff4dc", "ground": "#e8c080", "earth": "#c89858"},
    "volcano": {"wall": "#55434a", "mortar": "#3a2c32", "slab": "#3e3036", "trim": "#2a1e22", "accent": "#ff7a2a",
                "banner": "#a82a2a", "window": "#ff9a4a", "light": "#ff9a3a",
                "sky": ["#3a1a2a", "#8a2a2a", "#f0703a"], "cloud": "#8a7076", "ground": "#3a2c32", "earth": "#2a1e22"},
    "shadow": {"wall": "#4e4064", "mortar": "#3a2e4e", "slab": "#362a48", "trim": "#231a30", "accent": "#9dfc8f",
               "banner": "#6a2a8a", "window": "#8a7ad8", "light": "#b6ff5a",
               "sky": ["#120e24", "#2e2450", "#5a4a8a"], "cloud": "#6a6088", "ground": "#3a3048", "earth": "#241c30"},
}


def _bricks(t, x0, y0, x1, y1, bw=40, bh=20, rng=None):
    """A brick wall: rows offset by half a brick, each brick a slightly different tone."""
    rng = rng or random.Random(1)
    parts = [rect(x0, y0, x1 - x0, y1 - y0, t["mortar"], None)]
    row = 0
    y = y0
    while y < y1:
        off = (bw / 2) if row % 2 else 0
        x = x0 - off
        while x < x1:
            tone = rng.uniform(-0.07, 0.07)
            col = lighten(t["wall"], tone) if tone > 0 else darken(t["wall"], -tone)
            parts.append(rect(x + 1.5, y + 1.5, bw - 3, bh - 3, col, None, rx=2))
            parts.append(rect(x + 1.5, y + 1.5, bw - 3, 3, lighten(col, 0.15), None, rx=1.5))
            x += bw
        y += bh
        row += 1
    return "".join(parts)


def _planks(t, x0, y0, x1, y1, rng):
    parts = [rect(x0, y0, x1 - x0, y1 - y0, t["mortar"], None)]
    x = x0
    while x < x1:
        w = rng.choice((34, 40, 46))
        col = mix(t["wall"], "#ffffff" if rng.random() < 0.5 else "#000000", rng.uniform(0, 0.08))
        parts.append(rect(x + 1, y0, w - 2, y1 - y0, col, None))
        for k in range(2):
            ky = rng.uniform(y0 + 10, y1 - 10)
            parts.append(ellipse(x + w / 2 + rng.uniform(-8, 8), ky, 3, 1.6, darken(col, 0.25), None))
        parts.append(line_v(x + 1, y0, y1, darken(t["mortar"], 0.2)))
        x += w
    return "".join(parts)


def line_v(x, y0, y1, colour, width=1.5):
    return svg.line(x, y0, x, y1, colour, width)


def _wall(theme, rng):
    t = THEME[theme]
    if theme == "forest":
        return _planks(t, -4, -4, FLOOR_W + 4, SLAB_TOP, rng)
    if theme == "ice":
        return _bricks(t, -4, -4, FLOOR_W + 4, SLAB_TOP, 54, 27, rng)
    if theme == "desert":
        return _bricks(t, -4, -4, FLOOR_W + 4, SLAB_TOP, 64, 22, rng)
    return _bricks(t, -4, -4, FLOOR_W + 4, SLAB_TOP, 40, 20, rng)


def _slab(theme):
    t = THEME[theme]
    parts = [rect(-4, SLAB_TOP, FLOOR_W + 8, FLOOR_H - SLAB_TOP + 4, shade(t["slab"], 0.12, 0.3), None),
             rect(-4, SLAB_TOP, FLOOR_W + 8, 4, lighten(t["slab"], 0.3), None),
             rect(-4, SLAB_TOP + 4, FLOOR_W + 8, 2, darken(t["slab"], 0.35), None)]
    for x in range(0, FLOOR_W, 64):
        parts.append(svg.line(x + 32, SLAB_TOP + 8, x + 32, FLOOR_H, darken(t["slab"], 0.3), 2))
    if theme == "ice":
        parts.append(path("M-4 %d " % SLAB_TOP + " ".join("Q%d %d %d %d" % (x + 16, SLAB_TOP - 7, x + 32, SLAB_TOP) for x in range(-4, FLOOR_W + 4, 32))
                          + " L%d %d L-4 %d Z" % (FLOOR_W + 4, SLAB_TOP + 4, SLAB_TOP + 4), "#ffffff", None))
        for x in range(20, FLOOR_W, 58):
            parts.append(poly([(x, SLAB_TOP + 12), (x + 4, SLAB_TOP + 26), (x + 8, SLAB_TOP + 12)], "#e8f8ff", "#8fc0de", 1))
    if theme == "forest":
        for x in range(0, FLOOR_W, 44):
            parts.append(ellipse(x + 10, SLAB_TOP + 1, 14, 4, "#5fb84a", None, opacity=0.9))
    if theme == "volcano":
        parts.append(rect(-4, FLOOR_H - 8, FLOOR_W + 8, 12, "#ff6a1c", None, opacity=0.45))
    return "".join(parts)


def _door(x, t, mirrored):
    """The dark arch at a floor's end where units climb to the next floor."""
    w = DOOR_L - 20
    parts = [rect(x - 4, -4, w + 8, SLAB_TOP + 4, shade(t["trim"], 0.1, 0.2), None),
             path("M%g %g L%g 40 Q%g 8 %g 40 L%g %g Z" % (x + 6, SLAB_TOP, x + 6, x + w / 2, x + w - 6, x + w - 6, SLAB_TOP),
                  "#140f18", INK, 2.5)]
    # stair steps glimpsed in the dark
    for k in range(4):
        sx = x + 10 + k * 8 if not mirrored else x + w - 18 - k * 8
        parts.append(rect(sx, SLAB_TOP - 10 - k * 10, 10, 4, "#2e2636", None, opacity=0.9))
    return "".join(parts)


def _pillar(x, t):
    return rect(x, -4, 20, SLAB_TOP + 4, shade(darken(t["wall"], 0.15), 0.15, 0.3), INK, 2)


def _window(cx, top, t, theme):
    w, h = 54, 70
    sky = svg.vgrad([(0, t["sky"][0]), (1, t["sky"][2])])
    parts = [path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (cx - w / 2 - 6, top + h + 6, cx - w / 2 - 6, top + 20, cx, top - 14,
                                                        cx + w / 2 + 6, top + 20, cx + w / 2 + 6, top + h + 6), shade(t["trim"], 0.15, 0.2)),
             path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (cx - w / 2, top + h, cx - w / 2, top + 22, cx, top - 6, cx + w / 2, top + 22,
                                                        cx + w / 2, top + h), sky, INK, 2)]
    if theme in ("shadow", "volcano"):
        parts.append(circle(cx + 10, top + 18, 7, "#fff6c8" if theme == "shadow" else "#ffd0a0", None))
    else:
        parts.append(ellipse(cx - 6, top + 40, 14, 5, "#ffffff", None, opacity=0.8))
    parts += [svg.line(cx, top - 4, cx, top + h, t["trim"], 3), svg.line(cx - w / 2, top + 40, cx + w / 2, top + 40, t["trim"], 3),
              rect(cx - w / 2 - 8, top + h, w + 16, 8, shade(t["slab"]), INK, 2, rx=2)]
    return "".join(parts)


def _torch(cx, cy, t):
    return "".join([rect(cx - 3, cy, 6, 18, shade("#6b4a2a"), INK, 1.8, rx=2),
                    rect(cx - 6, cy - 3, 12, 6, shade("#8a8a96"), INK, 1.8, rx=2),
                    ellipse(cx, cy - 6, 16, 16, svg.rgrad([(0, t["light"], 0.55), (1, t["light"], 0)]), None),
                    path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 5, cy - 3, cx - 6, cy - 12, cx, cy - 20, cx + 6, cy - 12, cx + 5, cy - 3),
                         shade(t["light"], 0.4, 0.1), INK, 1.5)])


def _banner(cx, top, colour, t):
    return "".join([rect(cx - 20, top - 4, 40, 6, shade("#6b4a2a"), INK, 1.8, rx=2),
                    path("M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (cx - 15, top, cx + 15, top, cx + 15, top + 62, cx, top + 52, cx - 15, top + 62),
                         shade(colour), INK, 2),
                    poly(svg.star_points(cx, top + 24, 8, 3.5), shade(t["light"]), INK, 1.2)])


def _plaque(t):
    """The floor-number plate; the digits are separate sprites placed on it by the game."""
    return "".join([rect(84, 11, 46, 26, shade(t["trim"], 0.2, 0.2), INK, 2, rx=5),
                    rect(88, 14, 38, 20, darken(t["trim"], 0.35), None, rx=3),
                    circle(88, 24, 1.6, lighten(t["trim"], 0.4), None), circle(126, 24, 1.6, lighten(t["trim"], 0.4), None)])


def _decor(theme, variant, t, rng):
    parts = []
    if variant == 0:
        parts += [_window(230, 44, t, theme), _window(420, 44, t, theme), _torch(325, 72, t), _torch(515, 72, t)]
    else:
        parts += [_banner(200, 20, t["banner"], t), _banner(440, 20, t["banner"], t), _window(320, 44, t, theme)]
        # crates and a barrel by the wall
        parts += [rect(500, SLAB_TOP - 34, 34, 34, shade("#a0703a"), INK, 2, rx=2),
                  path("M500 %g L534 %g M534 %g L500 %g" % (SLAB_TOP - 34, SLAB_TOP, SLAB_TOP - 34, SLAB_TOP), None, "#6b4a2a", 2),
                  ellipse(110, SLAB_TOP - 20, 14, 20, shade("#8a5a32"), INK, 2),
                  path("M96 %g Q110 %g 124 %g M96 %g Q110 %g 124 %g" % (SLAB_TOP - 30, SLAB_TOP - 26, SLAB_TOP - 30, SLAB_TOP - 10,
                                                                        SLAB_TOP - 6, SLAB_TOP - 10), None, "#4a4a56", 2.5)]
    if theme == "forest":
        for x in (150, 300, 470):
            parts.append(path("M%d 0 Q%d 30 %d 60 Q%d 80 %d 95" % (x, x - 12, x + 4, x + 14, x + 2), None, "#3f8a3a", 4))
            for k in range(4):
                parts.append(ellipse(x - 6 + (k % 2) * 14, 18 + k * 20, 6, 3.5, shade("#5fb84a"), INK, 1.2, rot=30 if k % 2 else -30))
    if theme == "ice":
        for x in range(90, 560, 46):
            parts.append(poly([(x, -2), (x + 5, 14 + rng.uniform(0, 14)), (x + 10, -2)], "#eef9ff", "#8fc0de", 1.2))
    if theme == "desert":
        parts.append(rect(72, 96, 496, 14, shade("#c8963a"), INK, 1.6))
        for x in range(82, 560, 30):
            parts.append(svg.text(x + 8, 108, rng.choice(["☥", "◉", "▲", "≈", "✶"]), 11, "#6a3e1a", family="Noto Sans Symbols2"))
    if theme == "volcano":
        for x in (150, 380, 540):
            parts.append(path("M%d 0 L%d 30 L%d 52 L%d 80" % (x, x + 10, x - 6, x + 8), None, "#ff7a2a", 3))
            parts.append(path("M%d 0 L%d 30 L%d 52 L%d 80" % (x, x + 10, x - 6, x + 8), None, "#ffd34d", 1.2))
    if theme == "shadow":
        parts += [path("M72 0 Q100 20 130 0 M72 0 Q96 36 72 60 M72 0 L118 40", None, "#d8d0e8", 1.2, opacity=0.7),
                  path("M568 0 Q540 20 510 0 M568 0 Q544 36 568 60", None, "#d8d0e8", 1.2, opacity=0.7)]
        for x in (150, 480):
            parts += [rect(x - 4, SLAB_TOP - 26, 8, 26, shade("#e8e0d0"), INK, 1.5, rx=2),
                      ellipse(x, SLAB_TOP - 34, 9, 12, svg.rgrad([(0, "#b6ff5a", 0.8), (1, "#b6ff5a", 0)]), None),
                      ellipse(x, SLAB_TOP - 32, 3, 5, "#d8ff9a", None)]
    return "".join(parts)


def floor_bg(theme, variant):
    rng = random.Random(len(theme) * 131 + variant * 17)  # fixed seeds: the same picture every run
    t = THEME[theme]
    parts = [_wall(theme, rng), rect(-4, SLAB_TOP - 24, FLOOR_W + 8, 24, "#000000", None, opacity=0.12),
             _decor(theme, variant, t, rng), _plaque(t)]
    parts += [_door(20, t, False), _door(DOOR_R, t, True), _pillar(0, t), _pillar(FLOOR_W - 20, t), _slab(theme)]
    parts.append(rect(-4, -4, FLOOR_W + 8, 8, shade(t["trim"], 0.2, 0.3), None))
    return "".join(parts)


def boss_floor(theme):
    t = THEME[theme]
    rng = random.Random(len(theme) * 7 + 3)
    hall = mix(t["wall"], "#2a0a1a", 0.35)
    t2 = dict(t, wall=hall, mortar=darken(hall, 0.25))
    parts = [_bricks(t2, -4, -4, FLOOR_W + 4, SLAB_TOP, 48, 24, rng)]
    # columns, a great banner and braziers: the top floor is the boss's hall
    for x in (140, 500):
        parts += [rect(x - 16, 6, 32, SLAB_TOP - 6, shade(lighten(hall, 0.2), 0.2, 0.35), INK, 2.5),
                  rect(x - 22, 2, 44, 12, shade(t["trim"]), INK, 2, rx=2), rect(x - 22, SLAB_TOP - 14, 44, 14, shade(t["trim"]), INK, 2, rx=2)]
    parts += [path("M250 6 L390 6 L390 120 L320 100 L250 120 Z", shade("#a01a2a"), INK, 2.5),
              path("M262 6 L262 110 M378 6 L378 110", None, "#ffd34d", 3),
              circle(320, 50, 22, shade("#ffd34d"), INK, 2), circle(320, 50, 14, shade("#a01a2a"), INK, 1.6),
              path("M310 44 L316 52 L320 40 L324 52 L330 44 L328 58 L312 58 Z", shade("#ffd34d"), INK, 1.2)]
    for x in (200, 440):
        parts += [rect(x - 10, SLAB_TOP - 40, 20, 40, shade("#5a5a66"), INK, 2),
                  ellipse(x, SLAB_TOP - 48, 22, 22, svg.rgrad([(0, "#ffd34d", 0.7), (1, "#ff7a2a", 0)]), None),
                  path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x - 10, SLAB_TOP - 40, x - 8, SLAB_TOP - 56, x, SLAB_TOP - 66, x + 8,
                                                            SLAB_TOP - 56, x + 10, SLAB_TOP - 40), shade("#ff9a2a", 0.4, 0.1), INK, 1.6)]
    parts += [_door(20, t, False), _door(DOOR_R, t, True), _pillar(0, t), _pillar(FLOOR_W - 20, t), _slab(theme),
              rect(90, SLAB_TOP - 2, 460, 6, "#a01a2a", INK, 1.5), rect(-4, -4, FLOOR_W + 8, 8, shade(t["trim"], 0.2, 0.3), None)]
    return "".join(parts)


def seal_overlay():
    """A sealed floor: a veil of blue light held by crossed chains and a golden seal."""
    parts = [rect(0, 0, FLOOR_W, FLOOR_H, svg.vgrad([(0, "#1a2a6a", 0.72), (1, "#0a1440", 0.8)]), None)]
    for (x0, y0, x1, y1) in ((40, 10, 600, 176), (40, 176, 600, 10)):
        n = 22
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            rot = math.degrees(math.atan2(y1 - y0, x1 - x0))
            parts.append(ellipse(x, y, 13, 6 if i % 2 else 4, None, INK, 5.5, rot=rot + (0 if i % 2 else 0)))
            parts.append(ellipse(x, y, 13, 6 if i % 2 else 4, None, "#b8c2d8" if i % 2 else "#dfe6f2", 3, rot=rot))
    parts += [circle(320, 93, 42, shade("#ffd34d"), INK, 3), circle(320, 93, 33, shade("#3d5fb8"), INK, 2),
              poly(svg.star_points(320, 93, 24, 10, 6), shade("#ffe88a"), INK, 1.6), circle(320, 93, 7, "#3d5fb8", INK, 1.5)]
    for a in range(0, 360, 30):
        x, y = svg.polar(320, 93, 37.5, a)
        parts.append(circle(x, y, 2, "#fff6c8", None))
    return "".join(parts)


def lock_overlay():
    """A floor not reached yet: dark, with a padlock."""
    parts = [rect(0, 0, FLOOR_W, FLOOR_H, "#0c0a14", None, opacity=0.86),
             rect(0, SLAB_TOP, FLOOR_W, 30, "#000000", None, opacity=0.3),
             path("M300 84 L300 66 Q300 46 320 46 Q340 46 340 66 L340 84", None, INK, 11),
             path("M300 84 L300 66 Q300 46 320 46 Q340 46 340 66 L340 84", None, "#9aa3b5", 6.5),
             rect(290, 80, 60, 46, shade("#e8b83a"), INK, 3, rx=8),
             circle(320, 98, 6, INK, None), rect(317, 100, 6, 14, INK, None, rx=2)]
    return "".join(parts)


def sky(theme):
    c = THEME[theme]["sky"]
    return rect(-2, -2, 84, 174, svg.vgrad([(0, c[0]), (0.6, c[1]), (1, c[2])]), None)


def cloud(theme, shape):
    """A flat-bottomed cartoon cloud, 256 x 128, lit from above."""
    col = THEME[theme]["cloud"]
    blobs = [[(60, 78, 40), (112, 60, 52), (172, 70, 46), (210, 88, 30), (92, 88, 34)],
             [(52, 86, 32), (98, 68, 44), (152, 62, 50), (200, 84, 34), (126, 90, 36)],
             [(74, 84, 36), (126, 68, 46), (178, 88, 32), (106, 94, 30)]][shape]
    left = min(x - r for x, y, r in blobs) + 14
    right = max(x + r for x, y, r in blobs) - 14
    under = darken(col, 0.12)
    fill = svg.vgrad([(0, lighten(col, 0.3)), (0.6, col), (1, under)], "cl%s" % col.lstrip("#"))
    halo = "".join(circle(x, y, r + 3, darken(col, 0.4), None, opacity=0.45) for x, y, r in blobs)
    base = rect(left - 3, 92, right - left + 6, 27, darken(col, 0.4), None, rx=13, opacity=0.45)
    body = "".join(circle(x, y, r, fill, None) for x, y, r in blobs) + rect(left, 95, right - left, 21, under, None, rx=10)
    return halo + base + body


def ground(theme):
    """Under the tower: the foundation and the land around it (720 x 280; the top 80 pixels are
    hills behind the tower's base)."""
    t = THEME[theme]
    rng = random.Random(len(theme) * 5)
    hill = t["ground"]
    parts = [path("M0 80 Q80 20 170 60 Q240 10 330 50 Q420 0 520 44 Q620 14 720 60 L720 280 L0 280 Z", shade(darken(hill, 0.12), 0.1, 0.2),
                  INK, 2.5),
             path("M0 100 Q120 60 220 90 Q360 50 500 86 Q620 60 720 96 L720 280 L0 280 Z", shade(hill, 0.15, 0.15), INK, 2.5),
             rect(0, 150, 720, 130, shade(t["earth"], 0.1, 0.3), None),
             path("M0 150 Q60 140 120 152 Q200 138 300 150 Q420 136 520 150 Q620 140 720 150", None, INK, 2.5)]
    for i in range(18):
        x, y = rng.uniform(10, 710), rng.uniform(170, 270)
        parts.append(ellipse(x, y, rng.uniform(6, 14), rng.uniform(3, 6), darken(t["earth"], 0.2), None, opacity=0.8))
    # the tower's foundation, as wide as the floors above it
    parts += [rect(40, 0, 640, 150, shade(darken(THEME[theme]["slab"], 0.1), 0.15, 0.35), INK, 3)]
    for y in range(6, 150, 24):
        for x in range(40 + (0 if (y // 24) % 2 else 32), 680, 64):
            w = min(60, 676 - x)
            if w > 8:
                parts.append(rect(x + 2, y, w, 20, darken(THEME[theme]["slab"], rng.uniform(0.0, 0.15)), None, rx=3))
    parts += [path("M300 150 L300 70 Q360 20 420 70 L420 150 Z", "#1a1420", INK, 3),
              path("M300 70 Q360 20 420 70", None, shade(t["trim"]), 8),
              rect(290, 146, 140, 10, shade(THEME[theme]["slab"]), INK, 2)]
    if theme in ("castle", "forest"):
        for x in (30, 700, 120, 600):
            parts += [rect(x - 4, 100, 8, 40, shade("#6b4a2a"), INK, 2),
                      circle(x, 88, 22, shade("#4fa83a"), INK, 2), circle(x - 10, 100, 14, shade("#5fb84a"), INK, 2)]
    elif theme == "desert":
        for x in (60, 660):
            parts += [rect(x - 5, 70, 10, 80, shade("#5fae5a"), INK, 2, rx=5), path("M%d 100 L%d 100 L%d 84" % (x - 5, x - 16, x - 16),
                                                                                    None, "#5fae5a", 7)]
    elif theme == "ice":
        for x in (50, 670):
            parts.append(poly([(x - 24, 150), (x, 60), (x + 24, 150)], shade("#dff6ff"), INK, 2))
    elif theme == "volcano":
        parts.append(path("M0 200 Q100 190 160 210 Q260 230 360 200 Q480 180 560 210 Q640 230 720 205 L720 235 Q600 250 500 230 Q380 215 260 240 Q120 250 0 230 Z",
                          svg.vgrad([(0, "#ffd34d"), (1, "#ff5a1c")]), INK, 2))
    elif theme == "shadow":
        for x in (70, 650, 150):
            parts += [rect(x - 12, 110, 24, 40, shade("#6a6078"), INK, 2, rx=10), path("M%d 122 L%d 140 M%d 128 L%d 128" % (x, x, x - 6, x + 6),
                                                                                      None, INK, 2)]
    return "".join(parts)


TRAPS = {"castle": "spikes", "forest": "thorns", "ice": "icespikes", "desert": "quicksand", "volcano": "firevent", "shadow": "warp"}


def trap(theme, active):
    """A floor hazard, 120 x 48, standing on the floor's line (the bottom 8 pixels sink into it)."""
    kind = TRAPS[theme]
    parts = []
    if kind in ("spikes", "icespikes"):
        metal = "#c8d0dc" if kind == "spikes" else "#bff0ff"
        parts.append(rect(4, 36, 112, 8, shade("#5a5a66"), INK, 2, rx=3))
        h = 30 if active else 12
        for i in range(7):
            x = 10 + i * 16
            parts.append(poly([(x, 38), (x + 6, 38 - h - (4 if i % 2 else 0)), (x + 12, 38)], shade(metal), INK, 1.8))
    elif kind == "thorns":
        for i in range(4):
            x = 12 + i * 30
            grow = 1.0 if active else 0.6
            parts.append(path("M%d 44 Q%d %d %d %d" % (x, x + 14, 44 - 30 * grow, x + 24, 44 - 24 * grow), None, INK, 6))
            parts.append(path("M%d 44 Q%d %d %d %d" % (x, x + 14, 44 - 30 * grow, x + 24, 44 - 24 * grow), None, "#6a8a3a", 3.5))
            for k in range(3):
                px = x + 6 + k * 6
                parts.append(poly([(px, 40 - k * 8 * grow), (px + 3, 33 - k * 8 * grow), (px + 5, 40 - k * 8 * grow)], "#e8e0c0", INK, 1))
    elif kind == "quicksand":
        parts += [ellipse(60, 40, 56, 9, shade("#b8864a"), INK, 2),
                  ellipse(60, 40, 40 if active else 30, 6, shade("#8a5a2a"), None),
                  path("M30 40 Q60 34 90 40" if active else "M40 40 Q60 36 80 40", None, "#e8c080", 2)]
    elif kind == "firevent":
        parts.append(rect(30, 34, 60, 10, shade("#3a3036"), INK, 2, rx=3))
        parts.append(rect(36, 36, 48, 4, "#ff7a2a", None))
        if active:
            for i, x in enumerate((42, 60, 78)):
                parts.append(path("M%d 36 Q%d 20 %d %d Q%d 18 %d 36 Z" % (x - 8, x - 10, x, 2 + 4 * (i % 2), x + 10, x + 8),
                                  svg.vgrad([(0, "#fff6a0"), (0.5, "#ffae2a"), (1, "#ff5a1c")], "fire_g"), INK, 1.5))
    else:  # warp rune
        parts += [ellipse(60, 40, 52, 9, svg.rgrad([(0, "#b878ff", 0.9), (1, "#5a2a8a", 0.3)]), INK, 2),
                  ellipse(60, 40, 36, 6, None, "#e8d0ff", 1.6), ellipse(60, 40, 18, 3, None, "#e8d0ff", 1.2)]
        if active:
            parts.append(path("M40 38 Q60 0 80 38", None, "#d8b0ff", 3, opacity=0.8))
    return "".join(parts)
