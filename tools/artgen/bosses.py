"""The six bosses, one per tower theme, drawn about two and a half times a soldier's size.
Poses as for every unit: four walking and three attacking."""

import math

import humanoid
import monsters
import svg
from svg import INK, circle, darken, ellipse, g, lighten, path, poly, rect, shade, tr

BOSS_SCALE = 2.3


def griffin(t, attack):
    """Storm griffin: an eagle's head and wings on a lion's body (feathers and whirlwinds)."""
    flap = math.sin(t * 2 * math.pi) if attack is None else (1.0, -1.0, 0.2)[attack]
    beast = monsters.beast({"body": "#c8903a", "belly": "#f2d28a", "ears": False, "snout": 0.1, "tail": "thin", "long": 1.15}, t, attack)
    rise = 0 if attack is None else (0, -5, -2)[attack]
    pounce = 0 if attack is None else (-3, 7, 3)[attack]
    wing = lambda side, col: path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        pounce - 2, -26 + rise, pounce - 14, -52 + rise - 12 * flap, pounce - 34, -56 + rise - 14 * flap,
        pounce - 28, -44 + rise - 8 * flap, pounce - 30, -36 + rise - 4 * flap, pounce - 22, -34 + rise, pounce - 20, -26 + rise,
        pounce - 10, -22 + rise, pounce - 2, -26 + rise), shade(col))
    hx, hy = pounce + 19, -30 + rise
    head = [wing(-1, "#e8dcc8"),
            ellipse(hx, hy, 9, 8.5, shade("#f8f4ec")),
            path("M%g %g Q%g %g %g %g L%g %g Z" % (hx + 6, hy - 3, hx + 16, hy - 2, hx + 14, hy + 6, hx + 6, hy + 3), shade("#ffc83a")),
            circle(hx + 3, hy - 2, 1.8, INK, None), circle(hx + 3.6, hy - 2.6, 0.6, "#ffffff", None),
            path("M%g %g L%g %g L%g %g" % (hx - 6, hy - 6, hx - 14, hy - 14, hx - 9, hy - 6), shade("#3d8fe0"), INK, 1.4),
            path("M%g %g L%g %g L%g %g" % (hx - 3, hy - 8, hx - 8, hy - 18, hx - 2, hy - 9), shade("#3d8fe0"), INK, 1.4)]
    return beast + "".join(head) + wing(1, "#fffaf0")


def titan(t, attack):
    """Moss titan: a golem king with a stone crown and glowing runes (stomps, raises rock golems)."""
    body = monsters.golem({"body": "#7a8a6a", "moss": "#4fa83a", "glow": "#9dfc8f", "crack": "#9dfc8f"}, t, attack)
    bob = -1.5 * abs(math.cos(t * 2 * math.pi)) if attack is None else (0, 2, 1)[attack]
    crown = poly([(-4, -66 + bob), (-6, -80 + bob), (0, -72 + bob), (5, -84 + bob), (9, -72 + bob), (15, -78 + bob), (14, -64 + bob)],
                 shade("#9aa08a"))
    runes = "".join(circle(x, y + bob, 2, "#9dfc8f", INK, 0.8) for x, y in ((-10, -30), (0, -40), (8, -24)))
    return body + crown + runes


def yeti(t, attack):
    spec = {"head": "yetiking", "skin": "#f4fbff", "body": "bare", "body_colour": "#eef6fb", "sleeve": "#eef6fb",
            "legs": "#dce8f0", "boots": "#9fc7e0", "weapon": "club", "bulk": 1.35,
            "colours": {"wood": "#bfe8ff", "belt": "#5f9ac8", "accent": "#dff6ff"}}
    return humanoid.figure(spec, walk=t, attack=attack)


def pharaoh(t, attack):
    spec = {"head": "nemes", "skin": "#e0c8a0", "body": "robe", "body_colour": "#f2eee0", "sleeve": "#e0c8a0",
            "weapon": "staff", "cape": "#2f5fb8", "bulk": 1.1,
            "colours": {"accent": "#ffd34d", "orb": "#9dfc8f", "ornament": "ankh", "belt": "#ffd34d", "wood": "#2f5fb8"}}
    return humanoid.figure(spec, walk=t, attack=attack) + path("M-9 -38 Q2 -30 13 -38 L12 -34 Q2 -26 -8 -34 Z", shade("#ffd34d"), INK, 1.5)


def dragon(t, attack):
    """Fire dragon: four legs, wings, a long neck and fire on its attack."""
    swing = math.sin(t * 2 * math.pi) if attack is None else 0
    lunge = 0 if attack is None else (-3, 6, 3)[attack]
    c = "#d8402f"
    parts = [ellipse(0, 0, 30, 4, "#000000", None, opacity=0.22)]
    parts.append(path("M-16 -18 Q-34 -20 -40 -6 Q-44 2 -36 4 Q-38 -6 -26 -10 Z", shade(darken(c, 0.1))))
    flap = math.sin(t * 2 * math.pi) * 8 if attack is None else (-10, 10, 0)[attack]
    wing = path("M-6 -30 Q-18 %g -40 %g L-34 %g L-28 %g L-22 %g L-14 %g Z" % (-62 - flap, -60 - flap, -46 - flap * 0.6, -44 - flap * 0.5,
                                                                          -38 - flap * 0.4, -30), shade("#8a2a3a"))
    parts.append(wing)
    for i, (lx, a) in enumerate([(-12, 14 * swing), (10, -14 * swing), (-6, -14 * swing), (14, 14 * swing)]):
        col = darken(c, 0.2) if i < 2 else c
        parts.append(g([rect(-4, 0, 8, 16, shade(col), rx=3.5), path("M-4 15 l-2 4 M0 16 l0 4 M4 15 l2 4", None, INK, 1.6)],
                       tr(lx + lunge, -18, -a)))
    parts.append(ellipse(lunge, -22, 22, 13, shade(c)))
    parts.append(ellipse(lunge + 2, -17, 16, 6, "#ffc85a", None, opacity=0.9))
    for i in range(4):
        parts.append(poly([(lunge - 14 + i * 7, -33), (lunge - 11 + i * 7, -40), (lunge - 8 + i * 7, -33)], shade("#ffc85a"), INK, 1.2))
    neck_up = 0 if attack is None else (-4, 4, 2)[attack]
    hx, hy = lunge + 24, -44 + neck_up
    parts.append(path("M%g -26 Q%g -36 %g %g" % (lunge + 12, lunge + 22, hx - 2, hy + 4), None, INK, 15))
    parts.append(path("M%g -26 Q%g -36 %g %g" % (lunge + 12, lunge + 22, hx - 2, hy + 4), None, c, 11))
    parts += [ellipse(hx, hy, 11, 9, shade(c)), ellipse(hx + 9, hy + 3, 8, 5, shade(lighten(c, 0.1))),
              circle(hx + 14, hy + 1, 1.3, INK, None),
              path("M%g %g Q%g %g %g %g" % (hx - 6, hy - 6, hx - 12, hy - 18, hx - 18, hy - 16), None, INK, 5),
              path("M%g %g Q%g %g %g %g" % (hx - 6, hy - 6, hx - 12, hy - 18, hx - 18, hy - 16), None, "#f2e8d0", 3),
              path("M%g %g Q%g %g %g %g" % (hx - 1, hy - 7, hx - 4, hy - 20, hx - 10, hy - 20), None, INK, 4.5),
              path("M%g %g Q%g %g %g %g" % (hx - 1, hy - 7, hx - 4, hy - 20, hx - 10, hy - 20), None, "#f2e8d0", 2.6),
              monsters.eyes(hx - 1, hy - 2, 0.7, INK, "#ffe066")]
    if attack in (1, 2):
        size = 26 if attack == 1 else 16
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx + 14, hy + 2, hx + 14 + size, hy - size * 0.5, hx + 16 + size * 1.5, hy + 4,
                                                               hx + 14 + size, hy + size * 0.5, hx + 14, hy + 6),
                          svg.rgrad([(0, "#fff6a0"), (0.5, "#ffae2a"), (1, "#ff5a1c", 0.8)]), "#d8402f", 1.5))
    return "".join(parts)


def lich(t, attack):
    spec = {"head": "lich", "skin": "#efe6d0", "body": "robe", "body_colour": "#3a2a4f", "sleeve": "#3a2a4f", "glove": "#efe6d0",
            "weapon": "staff", "cape": "#6a2a6a", "bulk": 1.15,
            "colours": {"cloth": "#4a3a63", "orb": "#b6ff5a", "ornament": "skull", "accent": "#b6ff5a", "belt": "#b6ff5a",
                        "wood": "#2a2233"}}
    aura = ellipse(0, -30, 26, 36, svg.rgrad([(0, "#b6ff5a", 0.0), (0.7, "#8a5ab8", 0.18), (1, "#8a5ab8", 0)]), None)
    return aura + humanoid.figure(spec, walk=t, attack=attack)


BOSSES = [("boss_1", griffin, 2.2), ("boss_2", titan, 2.0), ("boss_3", yeti, BOSS_SCALE), ("boss_4", pharaoh, BOSS_SCALE),
          ("boss_5", dragon, 2.0), ("boss_6", lich, BOSS_SCALE)]


def draw(index, t, attack=None):
    name, fn, scale = BOSSES[index]
    return g(fn(t, attack), tr(0, 0, 0, scale))
