"""Animated effects, a few frames each: heal, level-up, seal, unlock, critical hit, floor warps,
traps, boss entrance and clear, skill effects and the two summons."""

import math
import random

import svg
from svg import INK, circle, ellipse, g, lighten, path, poly, rect, shade, text, tr


def glow(cx, cy, r, colour, strength=0.8):
    return circle(cx, cy, r, svg.rgrad([(0, "#ffffff", strength), (0.35, colour, strength * 0.75), (1, colour, 0)]), None)


def ring(cx, cy, r, colour, width, opacity=1.0):
    return circle(cx, cy, r, None, colour, width, opacity)


def burst_lines(cx, cy, r0, r1, n, colour, width, rot=0):
    parts = []
    for i in range(n):
        a = rot + i * 360 / n
        x0, y0 = svg.polar(cx, cy, r0, a)
        x1, y1 = svg.polar(cx, cy, r1, a)
        parts.append(svg.line(x0, y0, x1, y1, colour, width))
    return "".join(parts)


def plus(cx, cy, s, colour):
    return path("M%g %g h%g v%g h%g v%g h%g v%g h%g v%g h%g v%g Z" % (cx - s / 6, cy - s / 2, s / 3, s / 3, s / 3, s / 3, -s / 3, s / 3,
                                                                   -s / 3, -s / 3, -s / 3, -s / 3), shade(colour, 0.4, 0.2), INK, 1.6)


def heal(f, n=4, size=96):
    """Green light and rising plus signs around a healed unit (pivot at the feet)."""
    c = size / 2
    k = f / (n - 1)
    parts = [ellipse(c, size - 14, 34 + 6 * k, 10, svg.rgrad([(0, "#9dfc8f", 0.8), (1, "#4fd04a", 0)]), None, opacity=1 - 0.6 * k)]
    for i, (dx, phase) in enumerate(((-22, 0), (16, 0.3), (-4, 0.6), (24, 0.8))):
        y = size - 20 - ((k + phase) % 1.0) * 60
        parts.append(g(plus(c + dx, y, 14 - i * 1.5, "#6cf05a"), None, opacity=1 - ((k + phase) % 1.0) * 0.7))
    return "".join(parts)


def lifeup(f, n=4, size=80):
    c = size / 2
    k = f / (n - 1)
    parts = [ring(c, c, 12 + 24 * k, "#9dfc8f", 5 - 3 * k, 1 - k * 0.8), glow(c, c, 18, "#6cf05a", 0.7 * (1 - k))]
    for i in range(6):
        x, y = svg.polar(c, c, 10 + 26 * k, i * 60 + 15)
        parts.append(poly(svg.star_points(x, y, 5, 1.8, 4), "#eaffd8", None))
    return "".join(parts)


def levelup(f, n=4, w=120, h=200):
    """A golden pillar of light with rising sparks (pivot at the feet)."""
    k = f / (n - 1)
    cx = w / 2
    beam_w = 30 + 20 * math.sin(k * math.pi)
    parts = [rect(cx - beam_w / 2, 0, beam_w, h - 12, svg.vgrad([(0, "#fff6c8", 0), (0.4, "#ffe066", 0.55), (1, "#ffd34d", 0.85)], "lvbeam"), None),
             ellipse(cx, h - 12, 46, 12, svg.rgrad([(0, "#fff6c8", 0.9), (1, "#ffd34d", 0)]), None)]
    rng = random.Random(7)
    for i in range(8):
        x = cx + rng.uniform(-30, 30)
        y = (h - 20) - ((k + i / 8) % 1.0) * (h - 40)
        parts.append(poly(svg.star_points(x, y, 6, 2, 4), "#ffffff", None, opacity=0.9))
    parts.append(text(cx, 34 + 8 * (1 - k), "LEVEL UP", 22, "#ffe066", INK, 4, weight="900"))
    return "".join(parts)


def seal_fx(f, n=4, size=200):
    """A spinning magic circle as a floor is sealed."""
    c = size / 2
    k = f / (n - 1)
    rot = f * 22
    parts = [glow(c, c, 90, "#5f8fff", 0.6 * (1 - 0.4 * k)), ring(c, c, 70, "#ffe066", 4), ring(c, c, 56, "#bfd4ff", 2)]
    for i in range(12):
        x, y = svg.polar(c, c, 63, rot + i * 30)
        parts.append(text(x, y + 4, "ᚠᚢᚦᚨᚱᚲᚷᚹᚺᚾᛁᛃ"[i], 12, "#fff6c8", family="Noto Sans Runic"))
    parts.append(poly(svg.star_points(c, c, 52, 22, 6, rot - 90), None, "#ffe066", 2.5))
    parts.append(circle(c, c, 16 + 6 * k, shade("#ffe066"), INK, 2))
    return "".join(parts)


def unlock_fx(f, n=4, size=160):
    """A padlock bursting open when a floor is reached."""
    c = size / 2
    k = f / (n - 1)
    parts = [glow(c, c, 30 + 40 * k, "#ffe066", 0.9 * (1 - k * 0.7))]
    if f < 2:
        lift = 10 * f
        parts += [path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g" % (c - 18, c - lift, c - 18, c - 12 - lift, c - 18, c - 32 - lift, c,
                                                                      c - 32 - lift, c + 18, c - 32 - lift, c + 18, c - 12 - lift, c + 18, c - 4),
                       None, INK, 9),
                  path("M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g" % (c - 18, c - lift, c - 18, c - 12 - lift, c - 18, c - 32 - lift, c,
                                                                      c - 32 - lift, c + 18, c - 32 - lift, c + 18, c - 12 - lift, c + 18, c - 4),
                       None, "#cfd8e3", 5),
                  rect(c - 26, c - 6, 52, 38, shade("#e8b83a"), INK, 2.5, rx=7)]
    rng = random.Random(3)
    for i in range(10):
        a = i * 36 + rng.uniform(-10, 10)
        d = 16 + 60 * k
        x, y = svg.polar(c, c + 8, d, a)
        parts.append(poly([(x - 4, y), (x, y - 5), (x + 4, y + 1), (x + 1, y + 5)], shade("#ffd34d"), INK, 1, ))
    if f >= 1:
        parts.append(burst_lines(c, c, 30 + 20 * k, 50 + 26 * k, 12, "#fff6c8", 3))
    return "".join(parts)


def critical(f, n=3, size=110):
    c = size / 2
    s = [0.7, 1.1, 1.0][f]
    parts = [g([poly(svg.star_points(0, 0, 42, 18, 10), shade("#ff5a2a", 0.5, 0.1), INK, 2.5),
                poly(svg.star_points(0, 0, 28, 14, 10, -72), "#ffd34d", None),
                text(0, 10, "!", 34, "#ffffff", INK, 4, weight="900")], tr(c, c, f * 8, s), opacity=[1, 1, 0.7][f])]
    return "".join(parts)


def warp(f, n=4, size=120, inward=False, colour="#5fb0ff"):
    """A swirl of light: units leaving a floor (out) or arriving (in)."""
    c = size / 2
    k = f / (n - 1)
    if inward:
        k = 1 - k
    parts = [ellipse(c, size - 16, 36 * (0.4 + k), 10 * (0.4 + k), svg.rgrad([(0, "#ffffff", 0.9), (0.5, colour, 0.7), (1, colour, 0)]), None)]
    for i in range(3):
        r = 16 + i * 10 + 10 * k
        rot = f * 40 + i * 50
        parts.append(g(path(svg.arc_path(0, 0, r, 0, 230), None, lighten(colour, 0.3), 4 - i), tr(c, size - 50, rot, 1, 0.6),
                       opacity=0.9 - 0.2 * i))
    parts.append(rect(c - 14 * (0.5 + k), 0, 28 * (0.5 + k), size - 16,
                      svg.vgrad([(0, colour, 0), (1, colour, 0.6)], "warpbeam" + colour.lstrip("#")), None))
    return "".join(parts)


def boss_appear(f, n=4, size=240):
    c = size / 2
    k = f / (n - 1)
    rng = random.Random(11)
    parts = [glow(c, size - 40, 100 * (0.3 + k), "#6a2a8a", 0.7)]
    for i in range(9):
        a = i * 40 + rng.uniform(-12, 12)
        d = 20 + 70 * k
        x, y = svg.polar(c, size - 70, d, a)
        parts.append(circle(x, y, 26 - 10 * k, "#3a2a4a", None, opacity=0.85 - 0.5 * k))
    parts.append(burst_lines(c, size - 70, 20 + 30 * k, 60 + 60 * k, 14, "#d8b0ff", 3, rot=f * 9))
    return "".join(parts)


def boss_clear(f, n=4, size=240):
    c = size / 2
    k = f / (n - 1)
    rng = random.Random(5)
    parts = [glow(c, c, 60 + 60 * k, "#ffe066", 0.9 * (1 - 0.5 * k)), burst_lines(c, c, 30, 60 + 60 * k, 16, "#fff6c8", 5, rot=f * 6)]
    for i in range(24):
        x = c + rng.uniform(-110, 110) * (0.4 + k)
        y = c + rng.uniform(-110, 110) * (0.4 + k) + 30 * k
        col = rng.choice(["#ff5a5a", "#5fd0ff", "#ffe066", "#8ae04a", "#ff9ad0"])
        parts.append(rect(x, y, 8, 4, col, INK, 0.8, rx=1))
    return "".join(parts)


def thunder(f, n=3, w=140, h=420):
    rng = random.Random(f + 2)
    x = w / 2
    pts = [(x, 0)]
    y = 0
    while y < h - 30:
        y += rng.uniform(30, 55)
        x = w / 2 + rng.uniform(-34, 34)
        pts.append((x, min(y, h - 30)))
    parts = [rect(0, 0, w, h, svg.vgrad([(0, "#dff0ff", 0.0), (1, "#bfe0ff", 0.25 if f == 0 else 0.1)], "thunderbg"), None)]
    parts.append(svg.polyline(pts, "#5fb0ff", 14 if f < 2 else 6, opacity=0.6))
    parts.append(svg.polyline(pts, "#ffffff", 5 if f < 2 else 2))
    parts.append(ellipse(pts[-1][0], h - 26, 50, 14, svg.rgrad([(0, "#ffffff", 0.9), (1, "#5fb0ff", 0)]), None))
    return "".join(parts)


def flames(f, n=3, w=100, h=90, colour="#ff8a1c"):
    parts = []
    rng = random.Random(f * 5 + 1)
    for i in range(5):
        x = 14 + i * 18 + rng.uniform(-3, 3)
        top = rng.uniform(8, 34)
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x - 12, h - 6, x - 12, h - 40, x, top, x + 12, h - 40, x + 12, h - 6),
                          svg.vgrad([(0, "#fff6a0"), (0.5, colour), (1, "#d8402f")], "flame" + colour.lstrip("#")), INK, 1.5, opacity=0.95))
    return "".join(parts)


def death_field(f, n=2, w=240, h=80):
    parts = [ellipse(w / 2, h - 20, w / 2 - 6, 18, svg.rgrad([(0, "#b6ff5a", 0.5), (0.6, "#6a2a8a", 0.6), (1, "#3a1a4a", 0)]), None)]
    for i, x in enumerate((50, 110, 170, 80, 150)):
        y = h - 26 - (f * 10 + i * 7) % 30
        parts += [circle(x, y, 7, shade("#efe6d0"), INK, 1.4), circle(x - 2, y - 1, 1.4, INK, None), circle(x + 2, y - 1, 1.4, INK, None)]
    return "".join(parts)


def dragon_breath(f, n=3, w=220, h=100):
    k = f / (n - 1)
    length = 120 + 90 * k
    return "".join([path("M6 %g Q%g %g %g %g Q%g %g %g %g Q%g %g 6 %g Z" % (h / 2 - 6, length * 0.5, 6, length, h / 2 - 30 * (0.5 + k),
                                                                         length + 20, h / 2, length, h / 2 + 30 * (0.5 + k), length * 0.5,
                                                                         h - 6, h / 2 + 6),
                          svg.rgrad([(0, "#fff6a0"), (0.5, "#ffae2a", 0.95), (1, "#d8402f", 0.7)]), "#d8402f", 2),
                     glow(30, h / 2, 26, "#ffe066", 0.8)])


def electric(f, n=3, size=90):
    c = size / 2
    rng = random.Random(f * 3 + 9)
    parts = [glow(c, c, 30, "#5fd0ff", 0.8)]
    for i in range(6):
        a = i * 60 + rng.uniform(-15, 15)
        pts = [(c, c)]
        for s in range(1, 4):
            x, y = svg.polar(c, c, s * 13, a + rng.uniform(-25, 25))
            pts.append((x, y))
        parts.append(svg.polyline(pts, "#bff0ff", 3))
        parts.append(svg.polyline(pts, "#ffffff", 1.2))
    return "".join(parts)


def stump(f, n=3, w=200, h=70):
    k = f / (n - 1)
    parts = [ellipse(w / 2, h - 14, 40 + 60 * k, 10 + 6 * k, "#000000", None, opacity=0.25)]
    for i in range(7):
        x = w / 2 + (i - 3) * (18 + 14 * k)
        parts.append(circle(x, h - 20 - 14 * math.sin((i + 1) * 0.9) * (1 - k * 0.5), 9 + 5 * k, "#c8b08a", None, opacity=0.8 - 0.4 * k))
    parts.append(path("M%g %g l-14 6 l-10 -4 M%g %g l14 6 l12 -6" % (w / 2, h - 14, w / 2, h - 14), None, INK, 2.5))
    return "".join(parts)


def hit(f, n=3, size=64):
    c = size / 2
    s = [0.6, 1.0, 0.8][f]
    return g([poly(svg.star_points(0, 0, 26, 8, 8), "#ffffff", INK, 2), poly(svg.star_points(0, 0, 14, 6, 8, -67), "#fff6a0", None)],
             tr(c, c, f * 15, s), opacity=[1, 1, 0.5][f])


def slash(f, n=3, size=120, colour="#ffffff"):
    c = size / 2
    a0 = -120 + f * 40
    return "".join([path(svg.arc_path(c, c, 44, a0, a0 + 120), None, colour, 10 - f * 2, 0.9),
                    path(svg.arc_path(c, c, 44, a0 + 10, a0 + 110), None, "#ffffff", 3)])


def explosion(f, n=4, size=140):
    c = size / 2
    k = f / (n - 1)
    rng = random.Random(17)
    parts = [glow(c, c, 30 + 40 * k, "#ffae2a", 0.9 * (1 - 0.5 * k))]
    for i in range(8):
        x, y = svg.polar(c, c, 10 + 34 * k, i * 45 + rng.uniform(-10, 10))
        parts.append(circle(x, y, 16 - 6 * k, "#ff8a1c" if i % 2 else "#ffd34d", INK, 1.5, opacity=1 - 0.6 * k))
    parts.append(circle(c, c, 18 - 8 * k, "#fff6a0", None))
    return "".join(parts)


def ice(f, n=3, size=100):
    c = size / 2
    k = f / (n - 1)
    parts = [glow(c, c, 40, "#bff0ff", 0.7)]
    for i in range(6):
        a = i * 60 + 30
        x, y = svg.polar(c, c, 8 + 14 * k, a)
        x2, y2 = svg.polar(c, c, 30 + 14 * k, a)
        xa, ya = svg.polar(c, c, 16 + 14 * k, a - 10)
        xb, yb = svg.polar(c, c, 16 + 14 * k, a + 10)
        parts.append(poly([(x, y), (xa, ya), (x2, y2), (xb, yb)], shade("#dff6ff"), "#5f9ae0", 1.5))
    return "".join(parts)


def holy(f, n=4, w=120, h=220):
    k = f / (n - 1)
    parts = [rect(w / 2 - 24 - 8 * math.sin(k * math.pi), 0, 48 + 16 * math.sin(k * math.pi), h - 14,
                  svg.vgrad([(0, "#ffffff", 0.2), (1, "#ffe066", 0.7)], "holybeam"), None),
             ellipse(w / 2, h - 14, 50, 12, svg.rgrad([(0, "#ffffff", 0.9), (1, "#ffe066", 0)]), None)]
    parts.append(ring(w / 2, 26, 16, "#ffe066", 4, 1 - k * 0.5))
    return "".join(parts)


def poison(f, n=3, size=110):
    rng = random.Random(23)
    parts = []
    for i in range(7):
        x = size / 2 + rng.uniform(-36, 36)
        y = size / 2 + rng.uniform(-20, 26) - f * 6
        parts.append(circle(x, y, rng.uniform(12, 20) + f * 3, "#7ad04a", "#3a7a2a", 1.5, opacity=0.6))
    parts.append(circle(size / 2 - 6, size / 2 - 8 - f * 6, 3, "#d8ff9a", None))
    return "".join(parts)


def tornado(f, n=4, w=110, h=180):
    parts = []
    for i in range(8):
        y = h - 14 - i * 20
        rw = 10 + i * 6
        sway = 6 * math.sin(f * 1.6 + i * 0.7)
        parts.append(ellipse(w / 2 + sway, y, rw, 6 + i * 0.6, None, "#dfe9f2" if i % 2 else "#b8c8d8", 4, 0.9))
    return "".join(parts)


def aura(f, n=2, size=110, colour="#ffb03a"):
    c = size / 2
    return "".join([ellipse(c, c + 6, 36 + 4 * f, 48 + 4 * f, svg.rgrad([(0, colour, 0), (0.7, colour, 0.35), (1, colour, 0)]), None),
                    ellipse(c, size - 14, 30, 8, None, colour, 3, 0.8)])


def shield_bubble(f, n=2, size=110):
    c = size / 2
    return "".join([circle(c, c, 44 + 2 * f, svg.rgrad([(0, "#bff0ff", 0.05), (0.85, "#5fb0ff", 0.35), (1, "#5fb0ff", 0.6)]), "#bff0ff", 2),
                    ellipse(c - 16, c - 20, 10, 6, "#ffffff", None, opacity=0.6)])


def buff(f, n=3, size=90, colour="#ffd34d"):
    parts = []
    for i, dx in enumerate((-22, 0, 22)):
        y = size - 20 - ((f / n + i * 0.33) % 1.0) * 50
        parts.append(poly([(size / 2 + dx - 8, y), (size / 2 + dx, y - 12), (size / 2 + dx + 8, y), (size / 2 + dx + 3, y),
                           (size / 2 + dx + 3, y + 10), (size / 2 + dx - 3, y + 10), (size / 2 + dx - 3, y)], shade(colour), INK, 1.5))
    return "".join(parts)


def wisp(f, n=4, size=64):
    c = size / 2
    bob = 3 * math.sin(f * math.pi / 2)
    return "".join([glow(c, c + bob, 28, "#7fe0ff", 0.8),
                    path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (c - 12, c + bob, c - 12, c - 18 + bob, c, c - 20 + bob, c + 12,
                                                                           c - 14 + bob, c + 10, c + 4 + bob, c - 20, c + 18 + bob, c - 12, c + bob),
                         shade("#bff6ff", 0.3, 0.15), "#3aa0d0", 2),
                    circle(c - 1, c - 6 + bob, 2, INK, None), circle(c + 5, c - 6 + bob, 2, INK, None)])


def jinny(f, n=4, w=90, h=120):
    bob = 3 * math.sin(f * math.pi / 2)
    cx = w / 2
    parts = [path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - 6, h - 8, cx - 20, h - 40, cx - 16, 70 + bob, cx + 16, 60 + bob,
                                                                    cx + 18, h - 40, cx + 6, h - 8, cx - 6, h - 8),
                  svg.vgrad([(0, "#5a8aff"), (1, "#5a8aff", 0.2)], "jinnytail"), "#2a4aa0", 2),
             ellipse(cx, 58 + bob, 22, 18, shade("#5a8aff"), INK, 2.2),
             circle(cx + 2, 32 + bob, 14, shade("#6a9aff"), INK, 2.2),
             path("M%g %g Q%g %g %g %g" % (cx - 6, 20 + bob, cx + 2, 6 + bob, cx + 12, 16 + bob), None, INK, 5),
             path("M%g %g Q%g %g %g %g" % (cx - 6, 20 + bob, cx + 2, 6 + bob, cx + 12, 16 + bob), None, "#ffd34d", 3),
             circle(cx + 5, 31 + bob, 1.8, INK, None), circle(cx + 11, 31 + bob, 1.6, INK, None),
             path("M%g %g Q%g %g %g %g" % (cx + 4, 38 + bob, cx + 8, 41 + bob, cx + 12, 37 + bob), None, INK, 1.4),
             g([rect(-4, -3, 24, 7, shade("#5a8aff"), INK, 2, rx=3.5), circle(22, 0, 4.5, shade("#6a9aff"), INK, 1.8)],
               tr(cx + 14, 52 + bob, -30 if f % 2 else -10))]
    return "".join(parts)


def artifact_glow(f, n=4, size=200):
    c = size / 2
    return "".join([glow(c, c, 90, "#ffe066", 0.7), burst_lines(c, c, 40, 95, 16, "#fff6c8", 6, rot=f * 11),
                    ring(c, c, 46 + f * 4, "#ffffff", 3, 0.7)])
