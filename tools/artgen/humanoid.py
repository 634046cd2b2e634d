"""The humanoid rig shared by soldiers, heroes and two-legged monsters, so every unit has the
same proportions, outline and light. A figure faces right, its feet at (0, 0), y down; the game
mirrors it for the other direction. Poses: walking (four phases) and attacking (three frames)."""

import math

import svg
from svg import INK, circle, darken, ellipse, g, lighten, path, poly, rect, shade, tr

# Body measures at scale 1 (about 66 px from feet to the top of the head).
HIP_Y = -16
LEG_LEN = 17
SHOULDER = (1.0, -34.0)
ARM_LEN = 15
HEAD = (2.0, -50.0)
HEAD_R = 13.5


# Weapon poses: near-arm angle phi (0 = hanging, 90 = pointing forward) and weapon angle psi
# (0 = pointing forward, -90 = up), for walking and for the three attack frames.
POSES = {
    "sword":    {"walk": (18, -40), "attack": [(-150, -165), (55, -5), (95, 30)], "two_hands": False},
    "mace":     {"walk": (18, -45), "attack": [(-150, -165), (55, -5), (95, 30)], "two_hands": False},
    "axe":      {"walk": (20, -55), "attack": [(-160, -170), (50, -10), (95, 35)], "two_hands": True},
    "greatsword": {"walk": (22, -60), "attack": [(-160, -170), (50, -10), (95, 35)], "two_hands": True},
    "hammer":   {"walk": (20, -60), "attack": [(-160, -170), (50, -10), (95, 35)], "two_hands": True},
    "spear":    {"walk": (30, -72), "attack": [(20, -30), (88, 0), (70, -8)], "two_hands": True},
    "bow":      {"walk": (68, -8), "attack": [(86, 0), (88, 0), (80, -4)], "two_hands": False},
    "halberd":  {"walk": (30, -72), "attack": [(-40, -120), (60, -20), (90, 10)], "two_hands": True},
    "crossbow": {"walk": (72, -4), "attack": [(88, 0), (88, -9), (84, -2)], "two_hands": True},
    "musket":   {"walk": (72, -6), "attack": [(88, 0), (86, -10), (84, -4)], "two_hands": True},
    "staff":    {"walk": (26, -82), "attack": [(-30, -100), (62, -45), (45, -60)], "two_hands": False},
    "daggers":  {"walk": (22, -15), "attack": [(-70, -90), (80, 15), (105, 40)], "two_hands": False},
    "claws":    {"walk": (25, 20), "attack": [(-40, -60), (75, 10), (100, 40)], "two_hands": False},
    "club":     {"walk": (18, -45), "attack": [(-150, -165), (55, -5), (95, 30)], "two_hands": False},
    "trident":  {"walk": (30, -72), "attack": [(20, -30), (88, 0), (70, -8)], "two_hands": True},
}


def hand_at(phi, shoulder=SHOULDER, length=ARM_LEN):
    a = math.radians(phi)
    return shoulder[0] + length * math.sin(a), shoulder[1] + length * math.cos(a)


def arm(phi, sleeve, hand, shoulder=SHOULDER, length=ARM_LEN, width=7):
    return g([rect(-width / 2, -2, width, length, shade(sleeve), rx=width / 2),
              circle(0, length, 4.2, shade(hand))], tr(shoulder[0], shoulder[1], -phi))


def leg(x, angle, trouser, boot, width=8.0):
    return g([rect(-width / 2, 0, width, LEG_LEN - 3, shade(trouser), rx=3),
              ellipse(2.2, LEG_LEN - 2.2, 6.2, 3.6, shade(boot))], tr(x, HIP_Y, -angle))


# ---- weapons: drawn at the hand, along angle psi ------------------------------------------

def weapon(kind, colours, hx, hy, psi, frame=None):
    metal = colours.get("metal", "#cfd8e3")
    wood = colours.get("wood", "#8a5a32")
    accent = colours.get("accent", "#e8c04a")
    parts = []
    if kind in ("sword", "greatsword"):
        length = 30 if kind == "sword" else 40
        width = 6 if kind == "sword" else 8
        parts += [rect(-6, -2, 10, 4, shade(wood), rx=2),
                  rect(3, -6, 4, 12, shade(accent), rx=1.5),
                  path("M7 %g L%g %g L%g 0 L%g %g L7 %g Z" % (-width / 2, length, -width / 2, length + 6,
                                                              length, width / 2, width / 2), shade(metal)),
                  svg.line(9, -0.5, length - 1, -0.5, lighten(metal, 0.6), 1.2)]
    elif kind in ("mace", "hammer", "club"):
        length = 22 if kind != "hammer" else 28
        parts.append(rect(-4, -2, length, 4.5, shade(wood), rx=2))
        if kind == "mace":
            parts.append(circle(length, 0, 6.5, shade(metal)))
            for a in range(0, 360, 60):
                x, y = svg.polar(length, 0, 8.5, a)
                parts.append(circle(x, y, 1.8, metal, sw=1.5))
        elif kind == "hammer":
            parts.append(rect(length - 5, -9, 12, 18, shade(metal), rx=2.5))
            parts.append(rect(length - 3, -10, 8, 3, shade(accent), rx=1, sw=1.5))
        else:
            parts.append(path("M6 -3 L%g -8 Q%g 0 %g 8 L6 3 Z" % (length, length + 6, length), shade(wood)))
    elif kind == "axe":
        parts += [rect(-8, -2, 38, 4.5, shade(wood), rx=2),
                  path("M24 -2 Q34 -16 40 -10 Q36 0 40 10 Q34 16 24 2 Z", shade(metal)),
                  svg.line(38, -8, 38, 8, lighten(metal, 0.5), 1.2)]
    elif kind == "halberd":
        parts += [rect(-14, -2, 52, 4, shade(wood), rx=2), path("M38 -3 L48 0 L38 3 Z", shade(metal)),
                  path("M28 -2 Q30 -16 40 -16 Q36 -8 36 -2 Z", shade(metal)), path("M30 2 L26 9 L34 2 Z", shade(metal))]
    elif kind in ("spear", "trident"):
        parts.append(rect(-14, -2, 50, 4, shade(wood), rx=2))
        if kind == "spear":
            parts += [path("M35 -5 L49 0 L35 5 Z", shade(metal)), rect(33, -3.5, 4, 7, shade(accent), rx=1, sw=1.5)]
        else:
            parts += [path("M34 -9 L34 9 M34 -9 L44 -9 M34 0 L47 0 M34 9 L44 9", None, metal, 3.5),
                      path("M34 -9 L34 9 M34 -9 L44 -9 M34 0 L47 0 M34 9 L44 9", None, INK, 1.2, opacity=0.5)]
    elif kind == "bow":
        drawn = 7 if frame == 0 else 0
        parts += [path("M-2 -22 Q14 0 -2 22", None, INK, 6), path("M-2 -22 Q14 0 -2 22", None, wood, 3.5),
                  svg.polyline([(-2, -22), (-3 - drawn, 0), (-2, 22)], "#f4f0e0", 1.2)]
        if frame == 0:
            parts += [rect(-12, -1.2, 26, 2.4, shade("#c9a06a"), sw=1), poly([(14, -3), (20, 0), (14, 3)], metal, sw=1.2)]
    elif kind == "crossbow":
        parts += [rect(-10, -3, 28, 6, shade(wood), rx=2),
                  path("M14 -13 Q20 0 14 13", None, INK, 5.5), path("M14 -13 Q20 0 14 13", None, metal, 3),
                  svg.polyline([(14, -13), (6 if frame != 1 else 13, 0), (14, 13)], "#f4f0e0", 1.1)]
    elif kind == "musket":
        parts += [path("M-14 -3 L-2 -4 L-2 4 L-16 6 Z", shade(wood)),
                  rect(-3, -3.5, 14, 7, shade(wood), rx=1.5), rect(8, -2.2, 30, 4.4, shade("#59606e"), rx=1),
                  rect(5, -4.5, 6, 3, shade(accent), rx=1, sw=1.2)]
        if frame == 1:
            parts.append(poly(svg.star_points(44, 0, 10, 4, 6), "#ffd34d", "#ff8a1c", 1.5))
    elif kind == "staff":
        top = colours.get("orb", "#7fe0ff")
        glow = frame in (1, 2)
        parts.append(rect(-16, -2.2, 46, 4.4, shade(wood), rx=2.2))
        ornament = colours.get("ornament", "orb")
        if glow:
            parts.append(circle(36, 0, 16 if frame == 1 else 11, svg.rgrad([(0, "#ffffff", 0.9), (0.5, top, 0.6), (1, top, 0)]), None))
        if ornament == "cross":
            parts += [rect(30, -2.5, 14, 5, shade(accent), rx=1.5), rect(34, -7, 5, 14, shade(accent), rx=1.5)]
        elif ornament == "leaf":
            parts += [path("M30 0 Q38 -12 46 -2 Q38 8 30 0 Z", shade("#6cc24a")), path("M31 0 L44 -2", None, darken("#6cc24a", 0.3), 1.2)]
        elif ornament == "star":
            parts.append(poly(svg.star_points(38, 0, 8, 3.6), shade(accent)))
        elif ornament == "crystal":
            parts.append(poly([(30, 0), (37, -6), (46, 0), (37, 6)], shade(top)))
        elif ornament == "ankh":
            parts += [ellipse(39, 0, 5, 4, None, INK, 4.5), ellipse(39, 0, 5, 4, None, accent, 2.5),
                      rect(28, -6, 6, 12, shade(accent), rx=1.5, sw=1.4)]
        elif ornament == "skull":
            parts += [circle(37, 0, 6, shade("#efe6d0")), circle(38, 1.5, 1.4, INK, None), circle(38, -2, 1.4, INK, None),
                      path("M28 -4 Q24 -10 22 -4 M28 4 Q24 10 22 4", None, "#e05a3a", 2)]
        else:
            parts += [rect(28, -4, 4, 8, shade(accent), rx=1, sw=1.5), circle(36, 0, 5.5, shade(top))]
    elif kind == "daggers":
        parts += [rect(-3, -1.8, 7, 3.6, shade(wood), rx=1.5), rect(3, -4, 2.5, 8, shade(accent), rx=1, sw=1.2),
                  path("M5.5 -2.5 L20 0 L5.5 2.5 Z", shade(metal))]
    elif kind == "claws":
        parts += [path("M2 -3 L11 -6 M3 0 L12 0 M2 3 L11 6", None, INK, 3.2), path("M2 -3 L11 -6 M3 0 L12 0 M2 3 L11 6", None, "#f3ecd8", 1.6)]
    return g(parts, tr(hx, hy, psi))


def offhand_item(kind, colours, x, y):
    """Shields and the like, held in front of the body."""
    metal = colours.get("metal", "#cfd8e3")
    accent = colours.get("accent", "#e8c04a")
    face = colours.get("shield", "#3d6fb8")
    if kind == "buckler":
        return g([circle(0, 0, 9, shade(face)), circle(0, 0, 9, None, accent, 2.2), circle(0, 0, 3, shade(metal), sw=1.5)], tr(x, y))
    if kind == "kite":
        return g([path("M-9 -11 L9 -11 L9 0 Q9 9 0 15 Q-9 9 -9 0 Z", shade(face)),
                  path("M0 -8 L0 11 M-6 -2 L6 -2", None, accent, 2.4)], tr(x, y))
    if kind == "tower":
        return g([rect(-9, -15, 18, 30, shade(face), rx=3), rect(-9, -15, 18, 30, None, accent, 2.2, rx=3),
                  circle(0, 0, 4, shade(accent), sw=1.5)], tr(x, y))
    if kind == "round":
        return g([circle(0, 0, 14, shade(face)), circle(0, 0, 14, None, metal, 3), circle(0, 0, 10.5, None, darken(face, 0.25), 1.2),
                  poly(svg.star_points(0, 0, 6, 2.6), shade(accent), sw=1.2)], tr(x, y))
    if kind == "dagger":
        return weapon("daggers", colours, x, y, 30)
    return ""


# ---- heads ----------------------------------------------------------------------------------

def face(hx, hy, eye="#2a1e2c", mouth=True, blush=True, angry=False):
    parts = [ellipse(hx + 3.5, hy + 0.5, 1.9, 2.6, eye, None), ellipse(hx + 9.5, hy + 0.5, 1.7, 2.4, eye, None),
             circle(hx + 4.1, hy - 0.6, 0.7, "#ffffff", None), circle(hx + 10.0, hy - 0.6, 0.6, "#ffffff", None)]
    if angry:
        parts.append(path("M%g %g L%g %g M%g %g L%g %g" % (hx + 1.5, hy - 4.5, hx + 5.5, hy - 3, hx + 11.5, hy - 4.5, hx + 8, hy - 3),
                          None, INK, 1.6))
    if blush:
        parts.append(ellipse(hx + 1.5, hy + 4.5, 2.4, 1.3, "#f08a8a", None, opacity=0.6))
    if mouth:
        parts.append(path("M%g %g Q%g %g %g %g" % (hx + 5.5, hy + 6, hx + 7.5, hy + 7.5, hx + 9.5, hy + 5.8), None, INK, 1.3))
    return "".join(parts)


def head(spec):
    hx, hy, r = HEAD[0], HEAD[1], HEAD_R
    skin = spec.get("skin", "#f6c9a0")
    hair = spec.get("hair", "#6b4226")
    kind = spec.get("head", "hair")
    c = spec.get("colours", {})
    metal = c.get("metal", "#cfd8e3")
    accent = c.get("accent", "#e8c04a")
    cloth = c.get("cloth", spec.get("body_colour", "#4a78c8"))
    parts = []
    back = []  # drawn before the head circle
    if kind in ("hair", "halo", "leafcrown", "long"):
        back.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r + 1, hy, hx - r - 2, hy + 16 if kind == "long" else hy + 8,
                                                                hx - 4, hy + (18 if kind == "long" else 9), hx - r + 4, hy - 8,
                                                                hx - r + 1, hy), shade(hair)))
    if kind == "hood" or kind == "acolyte":
        back.append(path("M%g %g Q%g %g %g %g L%g %g Z" % (hx - r - 2, hy + 10, hx - r - 4, hy - r - 6, hx + r, hy - 6,
                                                        hx - 2, hy + 12), shade(cloth)))
    parts += back
    monster = kind in ("goblin", "orc", "skull", "imp", "jackal", "yeti", "mummy", "zombie", "gargoyle", "darkknight", "acolyte")
    parts.append(circle(hx, hy, r, shade(skin)))
    eye = spec.get("eye", INK)
    if kind == "skull":
        parts += [ellipse(hx + 4, hy, 3.2, 3.8, INK, None), ellipse(hx + 10, hy, 2.8, 3.4, INK, None),
                  circle(hx + 4, hy, 1.2, "#ff5a3c", None), circle(hx + 10, hy, 1.1, "#ff5a3c", None),
                  path("M%g %g L%g %g M%g %g L%g %g M%g %g L%g %g" % (hx + 3, hy + 7, hx + 3, hy + 10, hx + 6.5, hy + 7.5, hx + 6.5, hy + 10.5,
                                                                   hx + 10, hy + 7, hx + 10, hy + 10), None, INK, 1.4)]
    elif kind in ("mummy",):
        for i, yy in enumerate((-8, -3, 2, 7)):
            parts.append(path("M%g %g Q%g %g %g %g" % (hx - r + 1, hy + yy - 2, hx, hy + yy + 2, hx + r - 1, hy + yy - 1 + i % 2),
                              None, darken(skin, 0.25), 1.4))
        parts += [circle(hx + 6, hy - 1, 2.4, "#ffe35a", INK, 1.2)]
    elif kind == "darkknight":
        parts = [circle(hx, hy, r + 1, shade("#3a3548")),
                 rect(hx - 2, hy - 2.5, r + 3, 5, INK, None, rx=2), circle(hx + 6, hy, 1.8, "#ff3b3b", None),
                 circle(hx + 10.5, hy, 1.6, "#ff3b3b", None),
                 path("M%g %g Q%g %g %g %g" % (hx - 6, hy - r, hx - 14, hy - r - 12, hx - 20, hy - r - 6), None, INK, 4.5),
                 path("M%g %g Q%g %g %g %g" % (hx - 6, hy - r, hx - 14, hy - r - 12, hx - 20, hy - r - 6), None, "#b02030", 2.5)]
    elif kind == "acolyte":
        parts += [path("M%g %g A%g %g 0 0 1 %g %g L%g %g Z" % (hx - r, hy + 2, r, r, hx + r, hy + 2, hx + r - 3, hy - 2), shade(cloth)),
                  ellipse(hx + 5, hy + 2, 6.5, 5.5, "#1b1420", None), circle(hx + 4, hy + 2, 1.3, "#b6ff5a", None),
                  circle(hx + 8, hy + 2, 1.2, "#b6ff5a", None)]
    else:
        angry = monster
        parts.append(face(hx, hy, eye, mouth=kind not in ("yeti",), blush=not monster, angry=angry))
    # gear over the head
    if kind == "hair":
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r, hy - 1, hx - 2, hy - r - 8, hx + r + 1, hy - 5,
                                                               hx + 3, hy - 8, hx - r, hy - 1), shade(hair)))
    elif kind == "long":
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r, hy + 2, hx - 3, hy - r - 9, hx + r + 1, hy - 4,
                                                               hx + 4, hy - 9, hx - r, hy + 2), shade(hair)))
    elif kind == "halo":
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r, hy - 1, hx - 2, hy - r - 8, hx + r + 1, hy - 5,
                                                               hx + 3, hy - 8, hx - r, hy - 1), shade(hair)))
        parts.append(ellipse(hx, hy - r - 6, 10, 3.2, None, INK, 4.2))
        parts.append(ellipse(hx, hy - r - 6, 10, 3.2, None, "#ffe066", 2.4))
    elif kind == "leafcrown":
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r, hy - 1, hx - 2, hy - r - 8, hx + r + 1, hy - 5,
                                                               hx + 3, hy - 8, hx - r, hy - 1), shade(hair)))
        for i in range(5):
            x, y = svg.polar(hx, hy, r + 1, 200 + i * 32)
            parts.append(ellipse(x, y, 4.2, 2.3, shade("#5fb84a"), INK, 1.4, rot=200 + i * 32 + 90))
    elif kind == "cap":
        parts += [path("M%g %g A%g %g 0 0 1 %g %g Z" % (hx - r - 1, hy - 2, r + 1, r + 1, hx + r + 1, hy - 2), shade(metal)),
                  rect(hx - r - 3, hy - 4, 2 * r + 6, 4.5, shade(darken(metal, 0.1)), rx=2),
                  rect(hx - 1.5, hy - r - 2, 3, 9, shade(accent), rx=1.5, sw=1.5)]
    elif kind == "visor":
        parts = back + [circle(hx, hy, r + 1.5, shade(metal)),
                        rect(hx + 1, hy - 3, r + 1, 5.5, INK, None, rx=2.5),
                        path("M%g %g L%g %g" % (hx - r + 2, hy - 6, hx + r - 3, hy - 6), None, darken(metal, 0.3), 1.2),
                        rect(hx - 2, hy - r - 5, 4, 7, shade(accent), rx=2, sw=1.5)]
    elif kind == "crest":
        parts += [path("M%g %g A%g %g 0 0 1 %g %g Z" % (hx - r - 1, hy - 1, r + 1, r + 1, hx + r + 1, hy - 1), shade(metal)),
                  rect(hx - r - 2, hy - 3, 2 * r + 4, 4, shade(darken(metal, 0.1)), rx=2),
                  path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r + 2, hy - r + 1, hx - 2, hy - r - 14, hx + r - 1, hy - r - 2,
                                                            hx, hy - r - 4, hx - r + 2, hy - r + 1), shade(accent))]
    elif kind == "plume":
        parts = back + [circle(hx, hy, r + 1.5, shade(metal)),
                        path("M%g %g L%g %g" % (hx + 1, hy - 1, hx + r + 1, hy - 1), None, INK, 3.4),
                        path("M%g %g L%g %g" % (hx + 3, hy + 4, hx + r, hy + 4), None, INK, 2),
                        path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - 3, hy - r, hx - 14, hy - r - 16, hx - 24, hy - r - 6,
                                                                  hx - 12, hy - r - 6, hx - 3, hy - r), shade(accent))]
    elif kind in ("horned", "winged"):
        parts += [path("M%g %g A%g %g 0 0 1 %g %g Z" % (hx - r - 1, hy - 1, r + 1, r + 1, hx + r + 1, hy - 1), shade(metal)),
                  rect(hx - r - 2, hy - 3, 2 * r + 4, 4, shade(darken(metal, 0.1)), rx=2)]
        if kind == "horned":
            horn = c.get("horn", "#f2e8d0")
            parts += [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx + 5, hy - r + 2, hx + 14, hy - r - 4, hx + 12, hy - r - 14,
                                                                hx + 9, hy - r - 4, hx + 2, hy - r + 3), shade(horn)),
                      path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - 5, hy - r + 2, hx - 14, hy - r - 4, hx - 14, hy - r - 14,
                                                                hx - 9, hy - r - 4, hx - 2, hy - r + 3), shade(horn))]
        else:
            for side in (1, -1):
                bx = hx + side * (r - 2)
                wing = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                    bx, hy - 4, bx + side * 10, hy - 8, bx + side * 12, hy - r - 10, bx + side * 8, hy - r - 4,
                    bx + side * 7, hy - r - 12, bx + side * 3, hy - r - 4, bx + side * 1, hy - r - 9, bx - side * 2, hy - 6, bx, hy - 4)
                parts.append(path(wing, shade("#ffffff")))
    elif kind == "hood":
        parts.append(path("M%g %g A%g %g 0 0 1 %g %g Q%g %g %g %g Z" % (hx - r - 2, hy + 4, r + 2, r + 2, hx + r, hy - 6,
                                                                     hx + 2, hy - 10, hx - r - 2, hy + 4), shade(cloth)))
    elif kind == "bandana":
        parts += [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r, hy - 1, hx - 2, hy - r - 7, hx + r + 1, hy - 5,
                                                            hx + 3, hy - 8, hx - r, hy - 1), shade(hair)),
                  path("M%g %g Q%g %g %g %g" % (hx - r, hy - 4, hx, hy - 9, hx + r, hy - 5), None, INK, 6),
                  path("M%g %g Q%g %g %g %g" % (hx - r, hy - 4, hx, hy - 9, hx + r, hy - 5), None, cloth, 3.6),
                  path("M%g %g L%g %g L%g %g" % (hx - r + 1, hy - 4, hx - r - 8, hy - 2, hx - r - 6, hy + 3), None, cloth, 2.6)]
    elif kind == "feathercap":
        parts += [path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - r - 6, hy - 5, hx - 4, hy - r - 12, hx + 4, hy - r - 10,
                                                                         hx + r + 9, hy - 8, hx + r + 7, hy - 3, hx, hy - 1, hx - r - 6, hy - 5),
                       shade(cloth)),
                  path("M%g %g Q%g %g %g %g" % (hx - r - 4, hy - 5, hx, hy - 2, hx + r + 6, hy - 4), None, accent, 1.8),
                  path("M%g %g Q%g %g %g %g" % (hx - 2, hy - r - 9, hx - 12, hy - r - 18, hx - 16, hy - r - 8), None, INK, 4.6),
                  path("M%g %g Q%g %g %g %g" % (hx - 2, hy - r - 9, hx - 12, hy - r - 18, hx - 16, hy - r - 8), None, "#ffffff", 2.6)]
    elif kind == "tricorn":
        parts += [path("M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                      hx - r - 5, hy - 3, hx - r - 4, hy - r - 9, hx - 4, hy - r - 7, hx + 6, hy - r - 7,
                      hx + r + 7, hy - r - 10, hx + r + 8, hy - 4, hx, hy - 7, hx - r - 5, hy - 3), shade(cloth)),
                  path("M%g %g Q%g %g %g %g" % (hx - r - 4, hy - 4, hx, hy - 8, hx + r + 7, hy - 5), None, accent, 2),
                  circle(hx + r + 1, hy - r - 3, 2.4, shade(accent), INK, 1)]
    elif kind == "widehat":
        parts += [ellipse(hx, hy - 7, r + 9, 4, shade(cloth)),
                  path("M%g %g Q%g %g %g %g Z" % (hx - 9, hy - 8, hx, hy - r - 16, hx + 9, hy - 8), shade(cloth)),
                  rect(hx - 9, hy - 12, 18, 3.5, shade(accent), rx=1.5, sw=1.4),
                  path("M%g %g Q%g %g %g %g" % (hx - 6, hy - 11, hx - 18, hy - r - 18, hx - 22, hy - r - 4), None, INK, 5),
                  path("M%g %g Q%g %g %g %g" % (hx - 6, hy - 11, hx - 18, hy - r - 18, hx - 22, hy - r - 4), None, "#e84f4f", 3),
                  rect(hx + 1, hy - 4, 12, 5, shade("#8c6a3a"), rx=2.5, sw=1.4), circle(hx + 8, hy - 1.5, 2, "#bff0ff", INK, 1)]
    elif kind == "wizard":
        parts += [ellipse(hx - 1, hy - 7, r + 7, 3.6, shade(cloth)),
                  path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - 10, hy - 8, hx - 6, hy - r - 12, hx - 17, hy - r - 17,
                                                            hx + 2, hy - r - 11, hx + 9, hy - 8), shade(cloth)),
                  poly(svg.star_points(hx - 1, hy - r + 1, 3.6, 1.6), accent, INK, 1)]
    elif kind == "mask":
        parts += [path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (hx - 1, hy - r + 1, hx + r + 4, hy - 4, hx + 6, hy + r,
                                                            hx - 2, hy + 2, hx - 1, hy - r + 1), shade("#c9a36a")),
                  path("M%g %g L%g %g M%g %g L%g %g" % (hx + 4, hy - 2, hx + 10, hy - 2, hx + 5, hy + 5, hx + 11, hy + 4), None, "#c23b2b", 2),
                  circle(hx + 7, hy - 5, 1.6, INK, None)]
        for i, col in enumerate(("#e84f4f", "#4fb0e8", "#ffd34d", "#5fb84a")):
            x, y = svg.polar(hx - 2, hy - 4, r + 5, 215 + i * 22)
            parts.append(ellipse(x, y, 2.6, 7.5, shade(col), INK, 1.4, rot=215 + i * 22 + 90))
    elif kind == "goblin":
        parts += [path("M%g %g L%g %g L%g %g Z" % (hx - r + 2, hy - 4, hx - r - 12, hy - 10, hx - r + 3, hy + 3), shade(skin)),
                  ellipse(hx + r - 1, hy + 3, 4, 3.2, shade(darken(skin, 0.1)))]
    elif kind == "orc":
        parts += [path("M%g %g L%g %g L%g %g Z" % (hx - r + 2, hy - 4, hx - r - 7, hy - 8, hx - r + 3, hy + 2), shade(skin)),
                  poly([(hx + 5, hy + 8), (hx + 6.5, hy + 3), (hx + 8, hy + 8)], "#fff7e0", INK, 1),
                  poly([(hx + 10, hy + 8), (hx + 11.5, hy + 3), (hx + 13, hy + 8)], "#fff7e0", INK, 1),
                  path("M%g %g Q%g %g %g %g" % (hx - r + 1, hy - 4, hx, hy - r - 4, hx + r - 2, hy - 7), None, INK, 5),
                  path("M%g %g Q%g %g %g %g" % (hx - r + 1, hy - 4, hx, hy - r - 4, hx + r - 2, hy - 7), None, hair, 3)]
    elif kind in ("imp", "gargoyle"):
        horn = "#2f2430" if kind == "imp" else "#6b5b5b"
        parts += [path("M%g %g Q%g %g %g %g L%g %g Z" % (hx + 3, hy - r + 2, hx + 6, hy - r - 8, hx + 12, hy - r - 10, hx + 8, hy - r + 4), shade(horn)),
                  path("M%g %g Q%g %g %g %g L%g %g Z" % (hx - 5, hy - r + 2, hx - 8, hy - r - 8, hx - 14, hy - r - 10, hx - 10, hy - r + 4), shade(horn))]
    elif kind == "jackal":
        parts += [path("M%g %g L%g %g L%g %g Z" % (hx + 5, hy + 1, hx + r + 9, hy + 4, hx + 5, hy + 8), shade(skin)),
                  circle(hx + r + 8, hy + 4, 1.8, INK, None),
                  path("M%g %g L%g %g L%g %g Z" % (hx - 6, hy - r + 3, hx - 4, hy - r - 12, hx + 2, hy - r + 1), shade(skin)),
                  path("M%g %g L%g %g L%g %g Z" % (hx - 1, hy - r + 2, hx + 3, hy - r - 11, hx + 7, hy - r + 3), shade(skin)),
                  path("M%g %g Q%g %g %g %g" % (hx - r, hy + 3, hx - 2, hy + 14, hx + r, hy + 5), None, "#2f7fd0", 3.5)]
    elif kind == "yeti":
        for i in range(7):
            x, y = svg.polar(hx, hy, r, 180 + i * 30)
            parts.append(circle(x, y, 4.5, shade(skin), None))
        parts.append(ellipse(hx + 6, hy + 2, 7, 6, shade("#9fc7e0"), INK, 1.5))
        parts += [circle(hx + 4, hy, 1.6, INK, None), circle(hx + 9, hy, 1.5, INK, None),
                  path("M%g %g L%g %g" % (hx + 3, hy + 5, hx + 9, hy + 5), None, INK, 1.4)]
    elif kind == "nemes":
        parts = [path("M%g %g Q%g %g %g %g L%g %g L%g %g Q%g %g %g %g Z" % (hx - r - 3, hy + 14, hx - r - 6, hy - r - 4, hx, hy - r - 3,
                                                                         hx + r + 1, hy - 4, hx + 4, hy - 4, hx - 4, hy + 2, hx - r + 3, hy + 16),
                      shade("#2f5fb8"))]
        for k in range(4):
            parts.append(path("M%g %g Q%g %g %g %g" % (hx - r - 4 + k, hy - 6 + k * 5, hx - 6, hy - r + k * 5, hx + r - 2, hy - 6 + k * 1.5),
                              None, "#ffd34d", 2.2))
        parts += [circle(hx + 2, hy + 2, r - 3, shade(skin)), face(hx - 1, hy + 2, "#2a1e2c", mouth=False, blush=False, angry=True),
                  rect(hx + 3, hy + 9, 4, 9, shade("#2f5fb8"), rx=1.5, sw=1.5),
                  path("M%g %g L%g %g L%g %g Z" % (hx + 2, hy - r - 1, hx + 5, hy - r - 9, hx + 8, hy - r), shade("#ffd34d"), INK, 1.4)]
    elif kind == "lich":
        parts = [path("M%g %g A%g %g 0 0 1 %g %g L%g %g Z" % (hx - r - 3, hy + 12, r + 3, r + 3, hx + r + 1, hy - 4, hx - 2, hy + 14),
                      shade(cloth))]
        parts += [circle(hx + 2, hy + 1, r - 2, shade("#efe6d0")),
                  ellipse(hx + 2, hy, 3, 3.6, INK, None), ellipse(hx + 8, hy, 2.6, 3.2, INK, None),
                  circle(hx + 2, hy, 1.4, "#b6ff5a", None), circle(hx + 8, hy, 1.3, "#b6ff5a", None),
                  path("M%g %g L%g %g M%g %g L%g %g" % (hx + 3, hy + 7, hx + 3, hy + 10, hx + 7, hy + 7, hx + 7, hy + 10), None, INK, 1.3),
                  poly([(hx - 9, hy - r + 4), (hx - 8, hy - r - 8), (hx - 3, hy - r), (hx + 2, hy - r - 11), (hx + 6, hy - r),
                        (hx + 11, hy - r - 8), (hx + 11, hy - r + 5)], shade("#ffd34d"), INK, 1.6),
                  circle(hx + 2, hy - r - 2, 1.8, "#b6ff5a", INK, 1)]
    elif kind == "yetiking":
        for i in range(7):
            x, y = svg.polar(hx, hy, r, 180 + i * 30)
            parts.append(circle(x, y, 4.5, shade(skin), None))
        parts.append(ellipse(hx + 6, hy + 2, 7, 6, shade("#9fc7e0"), INK, 1.5))
        parts += [circle(hx + 4, hy, 1.6, "#5fd0ff", INK, 0.8), circle(hx + 9, hy, 1.5, "#5fd0ff", INK, 0.8),
                  path("M%g %g L%g %g L%g %g L%g %g" % (hx + 3, hy + 5, hx + 5, hy + 7, hx + 7, hy + 5, hx + 9, hy + 7), None, INK, 1.4)]
        for side in (1, -1):
            parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g" % (hx + side * 6, hy - r + 3, hx + side * 20, hy - r - 6, hx + side * 16,
                                                                  hy - r + 8, hx + side * 12, hy - r + 12, hx + side * 14, hy - r + 2),
                              "none", INK, 7))
            parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g" % (hx + side * 6, hy - r + 3, hx + side * 20, hy - r - 6, hx + side * 16,
                                                                  hy - r + 8, hx + side * 12, hy - r + 12, hx + side * 14, hy - r + 2),
                              "none", "#cfc2a8", 4.5))
    elif kind == "zombie":
        parts += [path("M%g %g Q%g %g %g %g" % (hx - r + 2, hy - 6, hx - 2, hy - r - 5, hx + r - 2, hy - 8), None, INK, 4.5),
                  path("M%g %g Q%g %g %g %g" % (hx - r + 2, hy - 6, hx - 2, hy - r - 5, hx + r - 2, hy - 8), None, hair, 2.5),
                  path("M%g %g L%g %g L%g %g" % (hx - 5, hy + 2, hx - 2, hy + 5, hx - 6, hy + 8), None, "#6b3a3a", 1.4)]
    return "".join(parts)


# ---- bodies -----------------------------------------------------------------------------------

def torso(spec, lunge=0):
    kind = spec.get("body", "tunic")
    bc = spec.get("body_colour", "#4a78c8")
    c = spec.get("colours", {})
    accent = c.get("accent", "#e8c04a")
    metal = c.get("metal", "#cfd8e3")
    bulk = spec.get("bulk", 1.0)
    w = 22 * bulk
    x0 = -w / 2 + 1
    parts = []
    if kind in ("robe", "coat"):
        hem = 2 if kind == "robe" else -6
        parts.append(path("M%g -38 L%g -38 L%g %g Q1 %g %g %g Z" % (x0 + 2, x0 + w - 2, x0 + w + 4, hem, hem + 3, x0 - 4, hem),
                          shade(bc)))
        parts.append(path("M%g -37 L%g %g" % (x0 + w / 2 + 3, x0 + w / 2 + 5, hem), None, accent, 2.2))
        parts.append(rect(x0 - 1, -24, w + 2, 4, shade(c.get("belt", darken(bc, 0.35))), rx=2, sw=1.6))
    else:
        top = bc if kind != "plate" else metal
        parts.append(rect(x0, -38, w, 23, shade(top), rx=6))
        if kind == "plate":
            parts += [path("M%g -36 Q%g -26 %g -18" % (x0 + w / 2 + 1, x0 + w / 2 + 5, x0 + w / 2 + 1), None, darken(metal, 0.25), 1.4),
                      rect(x0 + 1, -22, w - 2, 6, shade(bc), rx=2, sw=1.6),
                      ellipse(x0 + 4, -36, 7 * bulk, 5, shade(bc))]
        elif kind == "bare":
            parts += [path("M%g -31 Q%g -28 %g -31" % (x0 + 6, x0 + 9, x0 + 12), None, darken(bc, 0.3), 1.2),
                      rect(x0, -22, w, 7, shade(c.get("belt", "#6b4226")), rx=2, sw=1.6)]
        elif kind == "bones":
            parts = [rect(x0 + 4, -38, w - 8, 23, shade("#3b3340"), rx=4, opacity=0.6)]
            for yy in (-34, -29, -24):
                parts.append(path("M%g %g Q%g %g %g %g" % (x0 + 3, yy, x0 + w / 2, yy + 3, x0 + w - 3, yy), None, INK, 4.2))
                parts.append(path("M%g %g Q%g %g %g %g" % (x0 + 3, yy, x0 + w / 2, yy + 3, x0 + w - 3, yy), None, "#efe6d0", 2.4))
            parts.append(rect(x0 + w / 2 - 1.8, -38, 3.6, 22, "#efe6d0", INK, 1.4, rx=1.5))
        else:
            parts += [path("M%g -37 L%g -16" % (x0 + w / 2 + 2, x0 + w / 2 + 2), None, darken(bc, 0.3), 1.2),
                      rect(x0 - 1, -22, w + 2, 5, shade(c.get("belt", "#6b4226")), rx=2, sw=1.6),
                      rect(x0 + w / 2 - 1, -22.5, 5, 6, shade(accent), rx=1, sw=1.2)]
    if spec.get("emblem"):
        parts.append(poly(svg.star_points(x0 + w / 2 + 2, -30, 4, 1.8), accent, INK, 1))
    return g(parts, tr(lunge, 0))


def wings(colour, phase):
    """Bat-like wings behind the shoulders (gargoyles, demons)."""
    flap = 8 * math.sin(phase * 2 * math.pi)
    d = ("M-2 -36 Q-14 %g -30 %g Q-26 %g -24 %g Q-20 %g -16 %g Q-12 %g -6 -24 Z"
         % (-50 - flap, -46 - flap, -36 - flap * 0.5, -32 - flap * 0.4, -30 - flap * 0.3, -28, -28, ))
    return path(d, shade(colour))


def cape(colour, phase):
    sway = 3 * math.sin(phase * 2 * math.pi)
    d = "M2 -38 Q-10 -30 %g -8 Q%g -4 %g -6 Q-4 -22 4 -36 Z" % (-16 + sway, -10 + sway, -4 + sway * 0.5)
    return path(d, shade(colour))


def figure(spec, walk=0.0, attack=None):
    """SVG of one pose: `walk` is the phase 0..1 of the step cycle; `attack` 0..2 picks an
    attack frame instead."""
    wkind = spec.get("weapon", "sword")
    pose = POSES.get(wkind, POSES["sword"])
    colours = spec.get("colours", {})
    swing = math.sin(walk * 2 * math.pi)
    lunge = 0
    if attack is None:
        phi, psi = pose["walk"]
        phi += 8 * swing
        legs = (22 * swing, -22 * swing)
        bob = -2.0 * abs(math.cos(walk * 2 * math.pi))
    else:
        phi, psi = pose["attack"][attack]
        legs = ((14, -10), (24, -18), (18, -14))[attack]
        bob = (0, 1.5, 0.5)[attack]
        lunge = (-1, 3, 2)[attack]
    two = pose["two_hands"]
    off = spec.get("offhand")
    far_phi = phi - 12 if two else (38 if off else -phi * 0.6 + 10)
    skin = spec.get("skin", "#f6c9a0")
    sleeve = spec.get("sleeve", spec.get("body_colour", "#4a78c8"))
    trouser = spec.get("legs", "#4b4f6b")
    boot = spec.get("boots", "#5a3a24")
    glove = spec.get("glove", skin)
    body = []
    if spec.get("wings"):
        body.append(wings(spec["wings"], walk if attack is None else (0.25, 0.75, 0.5)[attack]))
    if spec.get("cape"):
        body.append(cape(spec["cape"], walk))
    far_shoulder = (SHOULDER[0] - 4 + lunge, SHOULDER[1] + 1)
    body.append(g(arm(far_phi, darken(sleeve, 0.18), darken(glove, 0.12), far_shoulder)))
    body.append(leg(-3, legs[1], darken(trouser, 0.18), darken(boot, 0.15)))
    body.append(leg(4, legs[0], trouser, boot))
    body.append(torso(spec, lunge))
    body.append(g(head(spec), tr(lunge, 0)))
    if off:
        body.append(offhand_item(off, colours, 10 + lunge, -26))
    near_shoulder = (SHOULDER[0] + 1 + lunge, SHOULDER[1])
    hx, hy = hand_at(phi, near_shoulder)
    if wkind == "daggers" and attack is not None:
        fx, fy = hand_at(far_phi, far_shoulder)
        body.append(weapon(wkind, colours, fx, fy, psi - 20, attack))
    body.append(weapon(wkind, colours, hx, hy, psi, attack))
    body.append(arm(phi, sleeve, glove, near_shoulder))
    if attack == 1 and wkind in ("sword", "greatsword", "axe", "mace", "hammer", "club", "daggers", "claws"):
        body.insert(0, path(svg.arc_path(near_shoulder[0], near_shoulder[1], ARM_LEN + 26, -100, 40), None, "#ffffff", 4,
                            opacity=0.65))
    return g(body, tr(0, bob))


def shadow(w=30):
    return ellipse(0, 0, w / 2, 3.5, "#000000", None, opacity=0.22)
