"""Symbols drawn on icons: a small library of shapes, each centred at (0, 0) in a 40 x 40 box."""

import svg
from svg import INK, circle, ellipse, g, path, poly, rect, shade, tr


def draw(name, colour="#ffffff", sw=2.5):
    f = shade(colour, 0.1, 0.15)
    if name == "sword":
        return g([poly([(-3, 8), (-3, -16), (0, -20), (3, -16), (3, 8)], f, INK, sw), rect(-10, 6, 20, 5, shade("#e8c04a"), INK, sw, rx=2),
                  rect(-2.5, 11, 5, 9, shade("#8a5a32"), INK, sw, rx=2)], tr(0, 0, 35))
    if name == "shield":
        return path("M-14 -16 L14 -16 L14 0 Q14 14 0 20 Q-14 14 -14 0 Z", f, INK, sw) + path("M0 -12 L0 14 M-9 -3 L9 -3", None, INK, 2)
    if name == "heart":
        return path("M0 16 Q-20 2 -16 -8 Q-12 -18 0 -9 Q12 -18 16 -8 Q20 2 0 16 Z", f, INK, sw)
    if name == "plus":
        return path("M-5 -16 h10 v11 h11 v10 h-11 v11 h-10 v-11 h-11 v-10 h11 Z", f, INK, sw)
    if name == "bolt":
        return poly([(4, -20), (-12, 2), (-1, 2), (-5, 20), (12, -4), (1, -4)], f, INK, sw)
    if name == "flame":
        return path("M0 18 Q-14 14 -12 0 Q-10 -10 -2 -20 Q0 -8 6 -10 Q14 -2 12 8 Q10 16 0 18 Z", f, INK, sw)
    if name == "snowflake":
        parts = []
        for a in (0, 60, 120):
            parts.append(g([svg.line(0, -18, 0, 18, INK, 6), svg.line(0, -18, 0, 18, colour, 3),
                            svg.line(-5, -13, 0, -8, colour, 2.5), svg.line(5, -13, 0, -8, colour, 2.5)], tr(0, 0, a)))
        return "".join(parts)
    if name == "skull":
        return (path("M-13 4 Q-15 -16 0 -16 Q15 -16 13 4 L8 8 L8 14 L-8 14 L-8 8 Z", f, INK, sw) + circle(-5, -3, 3.5, INK, None)
                + circle(5, -3, 3.5, INK, None) + path("M-3 10 v4 M3 10 v4", None, INK, 1.6))
    if name == "wind":
        return (path("M-16 -6 L6 -6 Q14 -6 12 -12 Q10 -16 6 -13", None, INK, 6) + path("M-16 -6 L6 -6 Q14 -6 12 -12 Q10 -16 6 -13", None, colour, 3)
                + path("M-16 4 L10 4 Q18 4 16 11 Q14 16 9 13", None, INK, 6) + path("M-16 4 L10 4 Q18 4 16 11 Q14 16 9 13", None, colour, 3))
    if name == "arrow_up":
        return poly([(0, -18), (14, -2), (5, -2), (5, 16), (-5, 16), (-5, -2), (-14, -2)], f, INK, sw)
    if name == "clock":
        return circle(0, 0, 16, f, INK, sw) + path("M0 -10 L0 0 L8 5", None, INK, 3)
    if name == "boots":
        return path("M-8 -16 L4 -16 L4 4 L16 8 L16 16 L-8 16 Z", f, INK, sw) + path("M-8 10 L16 10", None, INK, 2)
    if name == "potion":
        return (path("M-5 -16 L5 -16 L5 -6 Q16 0 14 10 Q12 18 0 18 Q-12 18 -14 10 Q-16 0 -5 -6 Z", f, INK, sw)
                + rect(-7, -20, 14, 6, shade("#8a5a32"), INK, 2, rx=2))
    if name == "star":
        return poly(svg.star_points(0, 0, 18, 8), f, INK, sw)
    if name == "crown":
        return poly([(-16, 12), (-16, -10), (-8, 0), (0, -16), (8, 0), (16, -10), (16, 12)], f, INK, sw) + rect(-16, 8, 32, 6, shade("#e84f4f"), INK, 2)
    if name == "eye":
        return path("M-18 0 Q0 -16 18 0 Q0 16 -18 0 Z", f, INK, sw) + circle(0, 0, 6, INK, None) + circle(2, -2, 2, "#ffffff", None)
    if name == "fist":
        return rect(-12, -10, 24, 22, f, INK, sw, rx=6) + path("M-12 -2 L12 -2 M-4 -10 L-4 -2 M4 -10 L4 -2", None, INK, 2)
    if name == "book":
        return rect(-14, -16, 28, 32, f, INK, sw, rx=3) + rect(-10, -12, 20, 5, shade("#e8c04a"), INK, 1.5) + path("M-14 10 L14 10", None, INK, 2)
    if name == "ring":
        return circle(0, 4, 12, None, INK, 9) + circle(0, 4, 12, None, colour, 5) + poly([(-6, -10), (0, -18), (6, -10), (0, -4)], shade("#5fd0ff"), INK, 2)
    if name == "gem":
        return poly([(-14, -4), (-7, -14), (7, -14), (14, -4), (0, 16)], f, INK, sw)
    if name == "feather":
        return g([path("M0 -20 Q12 -4 0 18 Q-12 -4 0 -20 Z", f, INK, sw), svg.line(0, -16, 0, 20, INK, 1.6)], tr(0, 0, 30))
    if name == "leaf":
        return g([path("M0 -20 Q16 -2 0 18 Q-16 -2 0 -20 Z", f, INK, sw), svg.line(0, -14, 0, 18, INK, 1.6)], tr(0, 0, -30))
    if name == "moon":
        return path("M6 -18 Q-18 -12 -14 6 Q-8 20 10 16 Q-6 8 6 -18 Z", f, INK, sw)
    if name == "sun":
        return circle(0, 0, 9, f, INK, sw) + "".join(g(poly([(-3, -13), (0, -19), (3, -13)], f, INK, 1.5), tr(0, 0, a)) for a in range(0, 360, 45))
    if name == "hammer":
        return g([rect(-2.5, -6, 5, 26, shade("#8a5a32"), INK, sw, rx=2), rect(-12, -18, 24, 13, f, INK, sw, rx=2)], tr(0, 0, 30))
    if name == "bow":
        return g([path("M-6 -18 Q14 0 -6 18", None, INK, 7), path("M-6 -18 Q14 0 -6 18", None, colour, 4), svg.line(-6, -18, -6, 18, "#ffffff", 1.5),
                  svg.line(-14, 0, 12, 0, INK, 2.5), poly([(10, -4), (17, 0), (10, 4)], f, INK, 1.5)], "")
    if name == "axe":
        return g([rect(-2.5, -16, 5, 34, shade("#8a5a32"), INK, sw, rx=2), path("M2 -14 Q16 -18 16 -4 Q16 8 2 6 Z", f, INK, sw)], tr(0, 0, 20))
    if name == "dagger":
        return g([poly([(-2.5, 4), (-2.5, -14), (0, -18), (2.5, -14), (2.5, 4)], f, INK, sw), rect(-8, 3, 16, 4, shade("#e8c04a"), INK, 2, rx=2),
                  rect(-2, 7, 4, 8, shade("#3a3040"), INK, 2, rx=1.5)], tr(0, 0, -35))
    if name == "cross":
        return path("M-4 -18 h8 v10 h10 v8 h-10 v18 h-8 v-18 h-10 v-8 h10 Z", f, INK, sw)
    if name == "wing":
        return path("M-14 14 Q-16 -8 4 -18 Q16 -20 16 -14 Q8 -12 10 -6 Q2 -6 4 0 Q-4 2 -2 8 Q-8 8 -14 14 Z", f, INK, sw)
    if name == "orb":
        return circle(0, 0, 15, shade(colour, 0.5, 0.2), INK, sw) + ellipse(-5, -6, 5, 3, "#ffffff", None, opacity=0.8)
    if name == "target":
        return circle(0, 0, 16, f, INK, sw) + circle(0, 0, 10, None, INK, 2.5) + circle(0, 0, 4, INK, None)
    if name == "drop":
        return path("M0 -18 Q14 2 10 10 Q6 18 0 18 Q-6 18 -10 10 Q-14 2 0 -18 Z", f, INK, sw)
    if name == "totem":
        return (rect(-10, -18, 20, 36, f, INK, sw, rx=3) + circle(-4, -8, 2.5, INK, None) + circle(4, -8, 2.5, INK, None)
                + path("M-6 4 L6 4 M-10 -18 L-16 -24 M10 -18 L16 -24", None, INK, 2.5))
    if name == "coin":
        return circle(0, 0, 16, shade("#ffc83a", 0.35, 0.3), INK, sw) + circle(0, 0, 10, None, "#c8903a", 2)
    if name == "lock":
        return (path("M-9 -2 L-9 -8 Q-9 -18 0 -18 Q9 -18 9 -8 L9 -2", None, INK, 7) + path("M-9 -2 L-9 -8 Q-9 -18 0 -18 Q9 -18 9 -8 L9 -2", None, "#cfd8e3", 3.5)
                + rect(-14, -4, 28, 22, f, INK, sw, rx=4) + circle(0, 6, 3, INK, None))
    if name == "hourglass":
        return (rect(-13, -19, 26, 5, shade("#8a5a32"), INK, 2, rx=2) + rect(-13, 14, 26, 5, shade("#8a5a32"), INK, 2, rx=2)
                + path("M-10 -14 L10 -14 L2 0 L10 14 L-10 14 L-2 0 Z", shade("#dff6ff"), INK, sw) + poly([(-6, 12), (6, 12), (0, 4)], "#ffd34d", None))
    if name == "medal":
        return (poly([(-10, -18), (-2, -18), (2, -4), (-6, -4)], shade("#3d6fb8"), INK, 2) + poly([(10, -18), (2, -18), (-2, -4), (6, -4)], shade("#e84f4f"), INK, 2)
                + circle(0, 6, 12, shade("#ffc83a"), INK, sw) + poly(svg.star_points(0, 6, 7, 3), "#fff6c8", None))
    return circle(0, 0, 14, f, INK, sw)
