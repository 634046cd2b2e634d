"""Small battle things: coins and gems (with spin frames), tombstones, bullets, the fairy and
the digit glyphs of floor numbers and damage numbers."""

import svg
from svg import INK, circle, darken, ellipse, g, lighten, path, poly, rect, shade, text

GOLD = "#ffc83a"


def coin(size, phase):
    """A gold coin seen turning: phase 0..3 narrows it to its edge and back."""
    r = size / 2 - 2
    squash = [1.0, 0.62, 0.22, 0.62][phase]
    c = size / 2
    parts = [ellipse(c, c, r * squash, r, shade(GOLD, 0.35, 0.3), INK, 2)]
    if squash > 0.5:
        parts += [ellipse(c, c, r * squash * 0.68, r * 0.68, None, darken(GOLD, 0.25), 1.6),
                  text(c, c + r * 0.38, "G", r * 1.05, darken(GOLD, 0.35), extra=' transform="translate(%g 0) scale(%g 1) translate(%g 0)"'
                       % (c, squash, -c))]
    else:
        parts.append(rect(c - 1.5, c - r, 3, 2 * r, darken(GOLD, 0.2), None))
    parts.append(ellipse(c - r * 0.35 * squash, c - r * 0.45, r * 0.22 * squash + 0.5, r * 0.14, "#ffffff", None, opacity=0.8))
    return "".join(parts)


def coin_stack(size):
    parts = []
    for i in range(4):
        y = size - 8 - i * 6
        parts += [ellipse(size / 2, y, size / 2 - 4, 5, shade(GOLD, 0.3, 0.3), INK, 2)]
    parts.append(ellipse(size / 2 + 6, size - 10, 7, 7, shade(GOLD), INK, 1.8))
    return "".join(parts)


def coin_bag(size):
    c = size / 2
    return "".join([path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (c - 6, 12, c - size / 2 + 2, size * 0.5, c - 12, size - 3,
                                                                       c, size, c + 12, size - 3, c + size / 2 - 2, size * 0.5, c + 6, 12),
                          shade("#c8903a")),
                    path("M%g 12 L%g 4 L%g 8 L%g 2 L%g 12 Z" % (c - 7, c - 5, c, c + 6, c + 7), shade("#c8903a"), INK, 2),
                    rect(c - 9, 10, 18, 4, shade("#8a5a2a"), INK, 1.6, rx=2),
                    circle(c, size * 0.62, 7, shade(GOLD), INK, 1.6), text(c, size * 0.62 + 3.5, "G", 10, darken(GOLD, 0.35))])


def gem(size, phase):
    c = size / 2
    w, h = size / 2 - 2, size / 2 - 2
    top = c - h * 0.45
    pts = [(c - w, top), (c - w * 0.45, c - h), (c + w * 0.45, c - h), (c + w, top), (c, c + h)]
    parts = [poly(pts, shade("#ff5ab0", 0.3, 0.3), INK, 2),
             poly([(c - w, top), (c + w, top), (c, c + h)], "#e0308a", None, opacity=0.5),
             poly([(c - w * 0.45, c - h), (c + w * 0.45, c - h), (c + w * 0.2, top), (c - w * 0.2, top)], "#ffb0dc", None, opacity=0.9),
             svg.line(c - w, top, c + w, top, INK, 1.2)]
    if phase in (1, 2):
        sx, sy = (c + w * 0.5, c - h * 0.7) if phase == 1 else (c - w * 0.4, c + h * 0.1)
        parts.append(poly(svg.star_points(sx, sy, 6, 1.5, 4), "#ffffff", None))
    return "".join(parts)


def tomb(kind):
    """Gravestones of fallen soldiers (kinds 0-2) and of heroes (3-4); 48 x 56, base on the floor line."""
    stone, moss = "#9aa0ac", "#6cbf4a"
    parts = [ellipse(24, 53, 20, 3.5, "#000000", None, opacity=0.25)]
    if kind == 0:
        parts += [path("M8 54 L8 22 Q8 6 24 6 Q40 6 40 22 L40 54 Z", shade(stone), INK, 2.5),
                  path("M24 16 L24 38 M16 24 L32 24", None, darken(stone, 0.35), 3.5)]
    elif kind == 1:
        parts += [rect(20, 6, 8, 48, shade("#9a6a3a"), INK, 2.2, rx=1.5), rect(10, 16, 28, 8, shade("#9a6a3a"), INK, 2.2, rx=1.5)]
    elif kind == 2:
        parts += [path("M10 54 L12 14 L36 12 L38 54 Z", shade(darken(stone, 0.1)), INK, 2.5),
                  path("M16 22 L32 21 M16 28 L30 27 M16 34 L32 33", None, darken(stone, 0.35), 2)]
    else:
        accent = "#ffd34d" if kind == 3 else "#b8c8ff"
        parts += [rect(6, 44, 36, 10, shade(darken(stone, 0.1)), INK, 2.2, rx=2),
                  path("M10 46 L10 20 Q10 2 24 2 Q38 2 38 20 L38 46 Z", shade(lighten(stone, 0.1)), INK, 2.5),
                  circle(24, 20, 8, shade(accent), INK, 1.8), poly(svg.star_points(24, 20, 5, 2.2), "#ffffff", None),
                  ellipse(24, 45, 12, 5, None, "#5fb84a", 3.5)]
    parts.append(ellipse(12, 52, 7, 3, moss, None, opacity=0.85))
    return "".join(parts)


BULLETS = {
    "arrow": (40, 12), "bolt": (30, 12), "ball": (14, 14), "magic": (26, 26), "fire": (32, 24), "dagger": (28, 12),
    "holy": (26, 26), "feather": (36, 16), "snowball": (28, 28), "rock": (26, 26), "poison": (24, 24), "shadow": (28, 28),
    "drain": (24, 24), "bullet": (18, 10),
}


def bullet(kind):
    """Projectiles point right (+x); their pivot is the centre."""
    w, h = BULLETS[kind]
    cx, cy = w / 2, h / 2
    if kind == "arrow":
        return "".join([rect(2, cy - 1.5, 30, 3, shade("#c9a06a"), INK, 1.2), poly([(30, cy - 4.5), (39, cy), (30, cy + 4.5)], shade("#cfd8e3"), INK, 1.4),
                        poly([(1, cy - 5), (9, cy - 1), (9, cy + 1), (1, cy + 5), (4, cy)], shade("#e84f4f"), INK, 1.2)])
    if kind == "bolt":
        return "".join([rect(2, cy - 2, 20, 4, shade("#8a5a32"), INK, 1.2), poly([(20, cy - 5), (29, cy), (20, cy + 5)], shade("#cfd8e3"), INK, 1.4)])
    if kind in ("ball", "bullet"):
        trail = rect(0, cy - 2, w - 6, 4, "#ffffff", None, opacity=0.5) if kind == "bullet" else ""
        return trail + circle(w - h / 2, cy, h / 2 - 1.5, shade("#5a6070", 0.4, 0.3), INK, 1.5)
    if kind in ("magic", "holy", "poison", "shadow", "drain"):
        col = {"magic": "#5fd0ff", "holy": "#ffe066", "poison": "#8ae04a", "shadow": "#a05ad8", "drain": "#ff4a6a"}[kind]
        parts = [circle(cx, cy, w / 2 - 1, svg.rgrad([(0, "#ffffff", 0.9), (0.45, col, 0.8), (1, col, 0)]), None),
                 circle(cx, cy, w / 5, shade(lighten(col, 0.4)), INK, 1.3)]
        if kind == "shadow":
            parts += [circle(cx - 2, cy - 1, 1.5, INK, None), circle(cx + 2, cy - 1, 1.5, INK, None)]
        return "".join(parts)
    if kind == "fire":
        return "".join([path("M2 %g Q10 %g 18 %g Q%g %g %g %g Q%g %g 18 %g Q10 %g 2 %g Z" % (cy, cy - 8, cy - 10, w, cy - 8, w - 1, cy, w, cy + 8,
                                                                                          cy + 10, cy + 8, cy),
                             svg.vgrad([(0, "#ffd34d"), (0.5, "#ff8a1c"), (1, "#d8402f")], "fireball_g"), INK, 1.5),
                        circle(w - 9, cy, 5, "#fff6a0", None)])
    if kind == "dagger":
        return "".join([rect(1, cy - 2, 9, 4, shade("#3a3040"), INK, 1.2, rx=1.5), rect(9, cy - 4, 3, 8, shade("#ff9d3d"), INK, 1),
                        poly([(12, cy - 3), (27, cy), (12, cy + 3)], shade("#e9eef5"), INK, 1.3)])
    if kind == "feather":
        return "".join([path("M2 %g Q16 %g 34 %g Q16 %g 2 %g Z" % (cy, cy - 9, cy, cy + 9, cy), shade("#f2f6ff"), INK, 1.6),
                        svg.line(2, cy, 33, cy, "#8a9ab8", 1.2)])
    if kind == "snowball":
        return circle(cx, cy, w / 2 - 2, shade("#f4fbff", 0.1, 0.25), INK, 2) + ellipse(cx - 4, cy - 4, 4, 3, "#ffffff", None)
    if kind == "rock":
        return path(svg.rounded_poly_path([(4, 8), (12, 2), (22, 6), (24, 18), (14, 24), (4, 18)], 3), shade("#a8886a"), INK, 2)
    return ""


def fairy(phase):
    flap = [1.0, 0.4, -0.2, 0.4][phase]
    parts = [circle(28, 30, 22, svg.rgrad([(0, "#fff6c8", 0.7), (1, "#ffe066", 0)]), None)]
    for side in (-1, 1):
        parts.append(ellipse(28 + side * 10, 22 - 2 * flap, 11, 6 + 3 * flap, "#dff6ff", "#8fc0de", 1.5, rot=side * (30 + 20 * flap)))
    parts += [path("M22 34 Q28 48 34 34 Z", shade("#ff9ad0"), INK, 1.8), circle(28, 26, 7, shade("#ffe0c8"), INK, 1.8),
              path("M21 24 Q28 14 35 24 Q30 20 21 24 Z", shade("#ffd34d"), INK, 1.5),
              circle(30, 26, 1.3, INK, None), circle(26, 26, 1.3, INK, None),
              svg.line(36, 30, 44, 20, "#8a5a32", 2), poly(svg.star_points(45, 18, 4, 1.6), "#ffe066", INK, 1)]
    return "".join(parts)


def digit(ch, w, h, fill, outline):
    """One glyph of a number, centred in w x h."""
    size = h * 1.02
    return text(w / 2, h * 0.86, ch, size, fill, outline, max(2.0, h / 7), family="Noto Sans", weight="900")
