"""Monsters of the six tower themes and their drawing plans. Two-legged monsters use the
humanoid rig; the others have plans of their own (slime, bat, beast, golem, ghost, plant, bug,
worm, snowman, chest). Every monster faces right, feet at (0, 0), with four walking and three
attacking poses."""

import math

import humanoid
import svg
from svg import INK, circle, darken, ellipse, g, lighten, path, poly, rect, shade, tr


def eyes(x, y, size=1.0, colour=INK, glow=None):
    parts = [ellipse(x, y, 2.2 * size, 2.8 * size, colour, None), ellipse(x + 6 * size, y, 2.0 * size, 2.6 * size, colour, None)]
    if glow:
        parts += [circle(x, y, 1.1 * size, glow, None), circle(x + 6 * size, y, 1.0 * size, glow, None)]
    else:
        parts += [circle(x + 0.6 * size, y - 0.8 * size, 0.8 * size, "#ffffff", None),
                  circle(x + 6.5 * size, y - 0.8 * size, 0.7 * size, "#ffffff", None)]
    parts.append(path("M%g %g L%g %g M%g %g L%g %g" % (x - 2 * size, y - 4.5 * size, x + 2 * size, y - 3 * size,
                                                   x + 8.5 * size, y - 4.5 * size, x + 4.5 * size, y - 3 * size), None, INK, 1.5))
    return "".join(parts)


def slime(p, t, attack):
    squash = 1 + 0.08 * math.sin(t * 2 * math.pi) if attack is None else (0.85, 1.2, 1.05)[attack]
    lean = 0 if attack is None else (-3, 6, 3)[attack]
    w, h = 22 / squash ** 0.5, 26 * squash
    body = path("M%g 0 C%g %g %g %g %g %g C%g %g %g %g %g 0 Z" % (-w, -w - 2, -0.75 * h, -0.55 * w + lean, -h, lean, -h,
                                                                0.55 * w + lean, -h, w + 2, -0.75 * h, w), shade(p["body"], 0.35, 0.25))
    parts = [body, ellipse(-6 + lean * 0.5, -h * 0.7, 5, 3, "#ffffff", None, opacity=0.5),
             g(eyes(2 + lean, -h * 0.45), "")]
    if p.get("crown"):
        parts.append(poly([(-8 + lean, -h + 2), (-6 + lean, -h - 8), (-2 + lean, -h - 2), (1 + lean, -h - 10), (4 + lean, -h - 2),
                           (8 + lean, -h - 8), (9 + lean, -h + 3)], shade(p["crown"])))
    if p.get("drip"):
        parts.append(ellipse(-w + 3, -4, 3, 5, shade(p["body"]), INK, 1.5))
    return "".join(parts)


def bat(p, t, attack):
    flap = math.sin(t * 2 * math.pi) if attack is None else (1, -1, 0)[attack]
    y = -30 + 3 * flap
    dash = 0 if attack is None else (-4, 8, 4)[attack]
    wing_y = -12 * flap
    wings = []
    for side, shade_t in ((-1, 0.25), (1, 0)):
        d = "M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            dash, y - 2, dash + side * 10, y - 10 + wing_y, dash + side * 24, y - 6 + wing_y,
            dash + side * 18, y + 2 + wing_y * 0.3, dash + side * 14, y + 2, dash + side * 10, y + 6, dash + side * 6, y + 3, dash + side * 3, y + 4,
            dash, y - 2)
        wings.append(path(d, shade(darken(p["wing"], shade_t))))
    body = [ellipse(dash, y, 10, 9, shade(p["body"])),
            poly([(dash - 6, y - 7), (dash - 4, y - 15), (dash - 1, y - 8)], shade(p["body"])),
            poly([(dash + 2, y - 8), (dash + 5, y - 15), (dash + 7, y - 7)], shade(p["body"])),
            eyes(dash - 1, y - 1, 0.8, INK, p.get("glow")),
            poly([(dash + 1, y + 5), (dash + 2.5, y + 9), (dash + 4, y + 5)], "#ffffff", INK, 1)]
    return wings[0] + "".join(body) + wings[1] + ellipse(0, 0, 8, 2.2, "#000000", None, opacity=0.15)


def beast(p, t, attack):
    """Four-legged: wolves, boars, jackals, salamanders, hounds."""
    swing = math.sin(t * 2 * math.pi) if attack is None else 0
    pounce = 0 if attack is None else (-3, 7, 3)[attack]
    rise = 0 if attack is None else (0, -5, -2)[attack]
    long_body = p.get("long", 1.0)
    bx = pounce
    by = -18 + rise
    parts = []
    tail = p.get("tail", "bushy")
    if tail == "bushy":
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (bx - 14 * long_body, by - 2, bx - 26, by - 14 + 3 * swing,
                                                               bx - 24, by - 2, bx - 20, by + 4, bx - 14 * long_body, by + 3), shade(p["body"])))
    else:
        parts.append(path("M%g %g Q%g %g %g %g" % (bx - 14 * long_body, by, bx - 26, by + 4 + 2 * swing, bx - 30, by + 12), None, INK, 6))
        parts.append(path("M%g %g Q%g %g %g %g" % (bx - 14 * long_body, by, bx - 26, by + 4 + 2 * swing, bx - 30, by + 12), None, p["body"], 3.6))
    legs = [(-10 * long_body, 12 * swing), (8, -12 * swing), (-6 * long_body, -12 * swing), (12, 12 * swing)]
    for i, (lx, a) in enumerate(legs):
        col = darken(p["body"], 0.2) if i < 2 else p["body"]
        parts.append(g([rect(-3, 0, 6, 14 + rise * -0.5, shade(col), rx=3), ellipse(1, 14 + rise * -0.5, 4, 2.5, shade(darken(col, 0.2)))],
                       tr(bx + lx, by + 2, -a)))
    parts.append(ellipse(bx, by, 17 * long_body, 10, shade(p["body"])))
    if p.get("belly"):
        parts.append(ellipse(bx + 2, by + 4, 11 * long_body, 4.5, p["belly"], None, opacity=0.9))
    if p.get("mane"):
        parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (bx + 4, by - 9, bx + 12, by - 16, bx + 18, by - 6, bx + 14, by + 4,
                                                               bx + 6, by - 2), shade(p["mane"])))
    hx, hy = bx + 17, by - 7
    parts.append(ellipse(hx, hy, 10, 8.5, shade(p["body"])))
    snout = p.get("snout", 9)
    parts.append(ellipse(hx + snout * 0.8, hy + 3, snout * 0.7, 4.6, shade(lighten(p["body"], 0.1))))
    parts.append(circle(hx + snout * 1.35, hy + 1.5, 2, INK, None))
    if p.get("ears", True):
        parts.append(poly([(hx - 6, hy - 5), (hx - 4, hy - 16), (hx + 1, hy - 7)], shade(p["body"])))
        parts.append(poly([(hx - 1, hy - 6), (hx + 3, hy - 15), (hx + 5, hy - 5)], shade(p["body"])))
    if p.get("tusks"):
        parts.append(path("M%g %g Q%g %g %g %g" % (hx + snout, hy + 6, hx + snout + 4, hy + 4, hx + snout + 3, hy - 1), None, "#fff7e0", 2.4))
    parts.append(eyes(hx - 1, hy - 2, 0.7, INK, p.get("glow")))
    if attack == 1:
        parts.append(path("M%g %g L%g %g L%g %g" % (hx + snout - 2, hy + 6, hx + snout + 3, hy + 10, hx + snout + 6, hy + 6), "#ffffff", INK, 1.2))
    if p.get("flame"):
        for i in range(3):
            fx = bx - 10 + i * 10
            parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (fx - 4, by - 8, fx - 2, by - 20 - 3 * math.sin(t * 6 + i),
                                                                   fx + 1, by - 24, fx + 4, by - 14, fx + 4, by - 8), shade("#ff8a1c"), INK, 1.5))
    return ellipse(0, 0, 22 * long_body, 3.5, "#000000", None, opacity=0.2) + "".join(parts)


def golem(p, t, attack):
    swing = math.sin(t * 2 * math.pi) if attack is None else 0
    arm_a = 20 * swing if attack is None else (-150, 40, 70)[attack]
    bob = -1.5 * abs(math.cos(t * 2 * math.pi)) if attack is None else (0, 2, 1)[attack]
    c = p["body"]
    parts = [ellipse(0, 0, 22, 4, "#000000", None, opacity=0.22)]
    parts.append(g([rect(-4, 0, 10, 16, shade(darken(c, 0.15)), rx=3)], tr(-6, -16 + bob, -16 * swing)))
    parts.append(g([rect(-4, 0, 10, 16, shade(c), rx=3)], tr(6, -16 + bob, 16 * swing)))
    parts.append(g([rect(-5, 0, 10, 22, shade(darken(c, 0.18)), rx=4), circle(0, 24, 7, shade(darken(c, 0.18)))], tr(-12, -44 + bob, 10 - swing * 10)))
    parts.append(path(svg.rounded_poly_path([(-18, -18 + bob), (-20, -46 + bob), (-8, -54 + bob), (12, -52 + bob), (20, -40 + bob),
                                             (16, -16 + bob)], 6), shade(c)))
    parts.append(path(svg.rounded_poly_path([(-2, -52 + bob), (-4, -68 + bob), (10, -72 + bob), (16, -60 + bob), (12, -50 + bob)], 4), shade(c)))
    for cx, cy in ((-8, -36), (6, -28), (-2, -44)):
        parts.append(path("M%g %g l4 3 l-2 5" % (cx, cy + bob), None, p.get("crack", darken(c, 0.35)), 1.6))
    glow = p.get("glow", "#ffe066")
    parts += [circle(6, -62 + bob, 2.4, glow, INK, 1), circle(12, -61 + bob, 2.1, glow, INK, 1)]
    if p.get("moss"):
        parts.append(path("M-18 -46 Q-10 -52 0 -50 Q8 -54 14 -50 L12 -46 Q0 -48 -16 -42 Z", shade(p["moss"]), INK, 1.5))
    if p.get("crystal"):
        parts += [poly([(-12, -52 + bob), (-10, -64 + bob), (-6, -52 + bob)], shade(p["crystal"])),
                  poly([(-4, -53 + bob), (0, -70 + bob), (3, -53 + bob)], shade(p["crystal"]))]
    parts.append(g([rect(-5, 0, 10, 22, shade(c), rx=4), circle(0, 24, 7.5, shade(c))], tr(14, -44 + bob, -arm_a)))
    return "".join(parts)


def ghost(p, t, attack):
    y = -34 + 3 * math.sin(t * 2 * math.pi)
    dash = 0 if attack is None else (-3, 7, 3)[attack]
    c = p["body"]
    hem = " ".join("L%g %g" % (dash + 12 - i * 6, y + (26 if i % 2 else 20)) for i in range(1, 5))
    body = path("M%g %g Q%g %g %g %g Q%g %g %g %g L%g %g %s Z" % (dash - 14, y + 20, dash - 16, y - 18, dash, y - 18, dash + 16, y - 18,
                                                              dash + 14, y + 20, dash + 12, y + 22, hem), shade(c, 0.3, 0.2), opacity=0.92)
    arm_y = 0 if attack is None else (-6, 4, 2)[attack]
    parts = [ellipse(0, 0, 10, 2.5, "#000000", None, opacity=0.12), body,
             ellipse(dash + 3, y - 4, 3, 4.2, INK, None), ellipse(dash + 10, y - 4, 2.7, 3.8, INK, None),
             ellipse(dash + 7, y + 5, 3, 3.8 if attack == 1 else 2, INK, None),
             path("M%g %g Q%g %g %g %g" % (dash + 12, y + 2 + arm_y, dash + 22, y + arm_y, dash + 24, y - 4 + arm_y), None, INK, 5),
             path("M%g %g Q%g %g %g %g" % (dash + 12, y + 2 + arm_y, dash + 22, y + arm_y, dash + 24, y - 4 + arm_y), None, c, 3)]
    return "".join(parts)


def plant(p, t, attack):
    kind = p["plant"]
    sway = 3 * math.sin(t * 2 * math.pi)
    lean = 0 if attack is None else (-4, 8, 4)[attack]
    parts = [ellipse(0, 0, 16, 3.5, "#000000", None, opacity=0.2)]
    if kind == "mushroom":
        hop = -3 * abs(math.sin(t * 2 * math.pi)) if attack is None else (0, -6, -2)[attack]
        parts += [rect(-9, -20 + hop, 18, 20, shade(p["stem"]), rx=7),
                  path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (-20 + lean, -18 + hop, -18 + lean, -42 + hop, 2 + lean, -42 + hop,
                                                            22 + lean, -42 + hop, 20 + lean, -18 + hop), shade(p["cap"])),
                  circle(-8 + lean, -30 + hop, 3.5, "#ffffff", INK, 1.2), circle(6 + lean, -34 + hop, 4, "#ffffff", INK, 1.2),
                  circle(13 + lean, -24 + hop, 2.6, "#ffffff", INK, 1.2), eyes(-1, -10 + hop, 0.8)]
    elif kind == "cactus":
        parts += [rect(-9, -44, 18, 44, shade(p["body"]), rx=9),
                  g([path("M0 0 L-10 0 Q-14 0 -14 -6 L-14 -14", None, INK, 9), path("M0 0 L-10 0 Q-14 0 -14 -6 L-14 -14", None, p["body"], 6)],
                    tr(-6, -22, sway)),
                  g([path("M0 0 L10 0 Q14 0 14 -6 L14 -18", None, INK, 9), path("M0 0 L10 0 Q14 0 14 -6 L14 -18", None, p["body"], 6)],
                    tr(6, -26, -lean * 2)),
                  circle(0, -46, 5, shade(p.get("flower", "#ff6fa0")), INK, 1.5), eyes(-3, -30, 0.8)]
        for yy in range(-40, -4, 8):
            parts.append(path("M-9 %g l-3 -1 M9 %g l3 -1" % (yy, yy + 4), None, INK, 1))
    elif kind == "flytrap":
        parts += [path("M-2 0 Q-6 -14 0 -24", None, INK, 6), path("M-2 0 Q-6 -14 0 -24", None, p["stem"], 3.5),
                  ellipse(-10, -6, 9, 3.5, shade(p["stem"]), rot=-20), ellipse(8, -8, 9, 3.5, shade(p["stem"]), rot=20)]
        open_a = 18 + 6 * math.sin(t * 2 * math.pi) if attack is None else (40, 5, 20)[attack]
        hx, hy = 2 + lean, -30
        parts += [g([path("M0 0 Q12 -14 24 -4 Z", shade(p["head"])), path("M4 -4 L7 -1 M10 -6 L13 -2 M16 -6 L18 -3", None, "#ffffff", 1.6)],
                    tr(hx, hy, -open_a)),
                  g([path("M0 0 Q12 14 24 4 Z", shade(darken(p["head"], 0.1))), path("M4 4 L7 1 M10 6 L13 2 M16 6 L18 3", None, "#ffffff", 1.6)],
                    tr(hx, hy, open_a * 0.6)),
                  circle(hx + 2, hy - 6, 2, "#ffe066", INK, 1)]
    elif kind == "treant":
        parts += [path("M-14 0 Q-10 -20 -12 -38 L12 -38 Q10 -20 14 0 Z", shade(p["bark"])),
                  path("M-6 -6 Q-4 -18 -6 -30 M4 -4 Q6 -16 4 -28", None, darken(p["bark"], 0.3), 1.4),
                  circle(-8 + sway * 0.3, -46, 12, shade(p["leaf"])), circle(8 + sway * 0.3, -48, 13, shade(p["leaf"])),
                  circle(0 + sway * 0.3, -58, 12, shade(lighten(p["leaf"], 0.1))),
                  eyes(-2, -24, 0.9, INK, "#ffe066")]
        arm_a = 15 * math.sin(t * 2 * math.pi) if attack is None else (-120, 50, 80)[attack]
        parts.append(g([path("M0 0 Q10 8 18 4", None, INK, 7), path("M0 0 Q10 8 18 4", None, p["bark"], 4.5),
                        path("M16 4 L22 0 M16 4 L22 8", None, INK, 2.5)], tr(10, -30, -arm_a * 0.5)))
    return "".join(parts)


def bug(p, t, attack):
    kind = p["bug"]
    step = math.sin(t * 2 * math.pi)
    strike = 0 if attack is None else (-3, 7, 3)[attack]
    parts = [ellipse(0, 0, 20, 3.5, "#000000", None, opacity=0.2)]
    c = p["body"]
    for i in range(4):
        lx = -12 + i * 8 + strike
        a = (10 if i % 2 else -10) * step
        parts.append(g([path("M0 0 Q6 -8 10 0 L12 8", None, INK, 4.5), path("M0 0 Q6 -8 10 0 L12 8", None, darken(c, 0.2), 2.5)],
                       tr(lx, -8, a)))
    if kind == "spider":
        parts += [ellipse(-8 + strike, -14, 13, 11, shade(c)), circle(8 + strike, -12, 8, shade(c)),
                  path("M-14 -18 Q-8 -22 -2 -18", None, p.get("mark", "#e84f4f"), 2.5)]
        for e in range(3):
            parts.append(circle(8 + strike + e * 2.4, -15 + (e % 2), 1.6, "#ff3b3b", None))
        parts.append(path("M%g -7 L%g -3 M%g -7 L%g -3" % (13 + strike, 16 + strike, 10 + strike, 12 + strike), None, INK, 2))
    elif kind == "scorpion":
        tail_a = 0 if attack is None else (-30, 40, 20)[attack]
        parts += [ellipse(-4 + strike, -10, 16, 8, shade(c)),
                  g([path("M0 0 Q-10 -20 4 -30 Q14 -32 14 -22", None, INK, 7.5), path("M0 0 Q-10 -20 4 -30 Q14 -32 14 -22", None, c, 5),
                     poly([(12, -22), (18, -18), (13, -16)], shade("#3a2a20"), INK, 1.2)], tr(-16 + strike, -12, tail_a)),
                  circle(12 + strike, -10, 6, shade(c)),
                  path("M%g -10 Q%g -16 %g -10" % (16 + strike, 24 + strike, 26 + strike), None, INK, 5),
                  path("M%g -10 Q%g -16 %g -10" % (16 + strike, 24 + strike, 26 + strike), None, c, 3),
                  eyes(10 + strike, -13, 0.55)]
    else:  # beetle
        parts += [ellipse(-4 + strike, -14, 16, 12, shade(c)), path("M%g -26 L%g -2" % (-4 + strike, -4 + strike), None, INK, 1.5),
                  ellipse(-8 + strike, -18, 5, 3, "#ffffff", None, opacity=0.35), circle(12 + strike, -12, 6.5, shade(darken(c, 0.3))),
                  path("M%g -14 Q%g -26 %g -24" % (16 + strike, 24 + strike, 26 + strike), None, INK, 3),
                  eyes(11 + strike, -14, 0.55, INK, "#ffe066")]
    return "".join(parts)


def worm(p, t, attack):
    c = p["body"]
    rise = 0 if attack is None else (4, 16, 8)[attack]
    parts = [ellipse(0, 0, 22, 4, darken(p.get("sand", "#d9b36a"), 0.15), INK, 2)]
    segments = 5
    for i in range(segments):
        a = i / (segments - 1)
        x = -14 + a * 22 + 2 * math.sin(t * 2 * math.pi + i)
        y = -4 - a * (22 + rise) - 4 * math.sin(a * math.pi)
        parts.append(circle(x, y, 9 - a * 1.5, shade(c if i % 2 else darken(c, 0.1))))
    hx, hy = 8 + 2 * math.sin(t * 2 * math.pi + 4), -26 - rise - 4 * math.sin(math.pi)
    mouth = 3 if attack != 1 else 7
    parts += [circle(hx + 4, hy, 9, shade(c)), ellipse(hx + 10, hy + 1, 3.5, mouth, "#5a1a2a", INK, 1.5),
              poly([(hx + 8, hy - mouth + 1), (hx + 10, hy - mouth + 4), (hx + 12, hy - mouth + 1)], "#ffffff", None),
              eyes(hx, hy - 5, 0.6, INK, "#ffe066")]
    return "".join(parts)


def snowman(p, t, attack):
    hop = -3 * abs(math.sin(t * 2 * math.pi)) if attack is None else (0, -4, -1)[attack]
    throw = 20 * math.sin(t * 2 * math.pi) if attack is None else (-130, 40, 70)[attack]
    parts = [ellipse(0, 0, 16, 3.5, "#000000", None, opacity=0.2),
             circle(0, -13 + hop, 14, shade("#f4fbff", 0.1, 0.22)), circle(1, -35 + hop, 11, shade("#f4fbff", 0.1, 0.22)),
             circle(2, -51 + hop, 9, shade("#f4fbff", 0.1, 0.22)),
             poly([(6, -51 + hop), (15, -49 + hop), (6, -47 + hop)], "#ff8a1c", INK, 1.2),
             eyes(-1, -54 + hop, 0.6),
             circle(3, -38 + hop, 1.6, INK, None), circle(3, -31 + hop, 1.6, INK, None),
             path("M-8 %g Q2 %g 10 %g L9 %g Q2 %g -7 %g Z" % (-44 + hop, -40 + hop, -44 + hop, -40 + hop, -37 + hop, -40 + hop),
                  shade(p.get("scarf", "#e84f4f")), INK, 1.5),
             rect(-6, -66 + hop, 16, 8, shade("#3a3548"), rx=2), rect(-9, -59 + hop, 22, 3, shade("#3a3548"), rx=1.5)]
    parts.append(g([path("M0 0 L14 0 M10 0 L14 -4 M10 0 L14 4", None, INK, 3), path("M0 0 L14 0", None, "#8a5a32", 1.6)]
                   + ([circle(16, 0, 5, shade("#eaf6ff"), INK, 1.5)] if attack in (0, None) else []), tr(8, -36 + hop, -throw * 0.4)))
    return "".join(parts)


def chest(p, t, attack):
    bob = -2 * abs(math.sin(t * 2 * math.pi)) if attack is None else 0
    lid = 12 * abs(math.sin(t * 2 * math.pi)) if attack is None else (30, 55, 20)[attack]
    parts = [ellipse(0, 0, 18, 3.5, "#000000", None, opacity=0.22),
             rect(-18, -20 + bob, 36, 20, shade("#a0622e"), rx=3), rect(-18, -20 + bob, 36, 20, None, "#e8c04a", 2, rx=3),
             rect(-3, -14 + bob, 6, 7, shade("#e8c04a"), rx=1.5, sw=1.5),
             g([path("M0 0 L36 0 L36 -8 Q18 -18 0 -8 Z", shade("#b8733a")), path("M0 0 L36 0", None, "#e8c04a", 2),
                path("M4 0 L7 5 L10 0 L13 5 L16 0 L19 5 L22 0 L25 5 L28 0 L31 5 L34 0", "#ffffff", INK, 1)], tr(-18, -20 + bob, -lid))]
    parts.append(path("M-14 -20 L-11 -25 L-8 -20 L-5 -25 L-2 -20 L1 -25 L4 -20 L7 -25 L10 -20 L13 -25 L16 -20", "#ffffff", INK, 1))
    if lid > 15:
        parts += [ellipse(0, -22 + bob, 12, 3, "#6a1a2a", None), path("M-4 -22 Q4 -32 12 -26", None, "#e84f4f", 3.5),
                  circle(-7, -30 + bob, 2.2, "#ffe066", INK, 1), circle(1, -31 + bob, 2.2, "#ffe066", INK, 1)]
    return "".join(parts)


PLANS = {"slime": slime, "bat": bat, "beast": beast, "golem": golem, "ghost": ghost, "plant": plant, "bug": bug,
         "worm": worm, "snowman": snowman, "chest": chest}


def biped(spec, t, attack):
    return humanoid.figure(spec, walk=t, attack=attack)


# Drawing scale by plan, so every monster stands about 55 to 80 pixels tall.
PLAN_SCALE = {"biped": 1.1, "slime": 1.55, "bat": 1.5, "beast": 1.35, "golem": 1.0, "ghost": 1.35, "plant": 1.35,
              "bug": 1.6, "worm": 1.35, "snowman": 1.15, "chest": 1.5}


def draw(monster, t, attack=None):
    scale = monster.get("scale", PLAN_SCALE[monster["plan"]])
    if monster["plan"] == "biped":
        body = g([humanoid.shadow(28), biped(monster["spec"], t, attack)])
    else:
        body = PLANS[monster["plan"]](monster, t, attack)
    return g(body, tr(0, 0, 0, scale))


def _bi(head, skin, weapon, body="tunic", body_colour="#7a5a3a", **extra):
    colours = extra.pop("colours", {})
    spec = {"head": head, "skin": skin, "weapon": weapon, "body": body, "body_colour": body_colour,
            "sleeve": extra.pop("sleeve", body_colour), "legs": extra.pop("legs", darken(body_colour, 0.2)),
            "boots": extra.pop("boots", "#4a3424"), "colours": colours}
    spec.update(extra)
    return {"plan": "biped", "spec": spec}


# Six looks per tower theme; names are the sprite names' stems ("mon_<name>_walk_0").
THEMES = ["castle", "forest", "ice", "desert", "volcano", "shadow"]
MONSTERS = {
    # castle: the first tower, grey stone and blue sky
    "slime_green": {"plan": "slime", "body": "#6fd36a"},
    "bat_brown": {"plan": "bat", "body": "#8a5a4a", "wing": "#6b4a4a"},
    "goblin": _bi("goblin", "#8fcf5a", "club", body_colour="#8a6a3a", colours={"wood": "#7a4a2a"}),
    "mushroom": {"plan": "plant", "plant": "mushroom", "cap": "#e84f4f", "stem": "#f4e6c8"},
    "wolf_grey": {"plan": "beast", "body": "#8c8f9c", "belly": "#d8dae2"},
    "orc": _bi("orc", "#7aa55a", "axe", body_colour="#6b4a3a", bulk=1.15, hair="#2f2a2a", colours={"metal": "#b8bec8"}),
    # forest
    "treant": {"plan": "plant", "plant": "treant", "bark": "#8a5a32", "leaf": "#5fb84a", "scale": 1.1},
    "spider": {"plan": "bug", "bug": "spider", "body": "#4a3a5a", "mark": "#ffd34d"},
    "boar": {"plan": "beast", "body": "#7a5234", "tusks": True, "snout": 10, "tail": "thin", "mane": "#4a3020"},
    "golem_moss": {"plan": "golem", "body": "#8a9a7a", "moss": "#5fb84a", "glow": "#b6ff5a"},
    "flytrap": {"plan": "plant", "plant": "flytrap", "head": "#7cc84a", "stem": "#4f8a3a", "scale": 1.6},
    "orc_forest": _bi("orc", "#5e9a4a", "spear", body_colour="#4f6a3a", hair="#3a2a20", colours={"metal": "#c8c0a8"}),
    # ice
    "snowman": {"plan": "snowman", "scarf": "#3d8fe0"},
    "bat_ice": {"plan": "bat", "body": "#8fc8e8", "wing": "#5f9ac8", "glow": "#ffffff"},
    "yeti_cub": _bi("yeti", "#eef6fb", "claws", body="bare", body_colour="#eef6fb", legs="#dce8f0", boots="#9fc7e0",
                    colours={"belt": "#9fc7e0"}),
    "slime_ice": {"plan": "slime", "body": "#8fe0ff"},
    "wolf_frost": {"plan": "beast", "body": "#d8ecf8", "belly": "#ffffff", "glow": "#5fd0ff"},
    "golem_ice": {"plan": "golem", "body": "#9fc7e0", "crystal": "#dff6ff", "glow": "#5fd0ff"},
    # desert
    "scorpion": {"plan": "bug", "bug": "scorpion", "body": "#c8783a"},
    "mummy": _bi("mummy", "#e8dcc0", "claws", body="tunic", body_colour="#e8dcc0", legs="#d8ccb0", boots="#c8bca0",
                 colours={"belt": "#c8a040"}),
    "cactus": {"plan": "plant", "plant": "cactus", "body": "#5fae5a", "scale": 1.2},
    "sandworm": {"plan": "worm", "body": "#d89a5a"},
    "jackal": _bi("jackal", "#3a3040", "spear", body_colour="#e8c04a", legs="#f2eee0", boots="#8a6a3a",
                  colours={"metal": "#ffd34d", "wood": "#3a3040"}),
    "golem_rock": {"plan": "golem", "body": "#a8886a"},
    # volcano
    "imp": _bi("imp", "#e8503a", "trident", body="bare", body_colour="#e8503a", legs="#3a2a30", boots="#2a1e22",
               colours={"metal": "#3a3548", "belt": "#3a2a30"}),
    "slime_lava": {"plan": "slime", "body": "#ff8a3a", "drip": True},
    "salamander": {"plan": "beast", "body": "#e85a3a", "belly": "#ffd34d", "ears": False, "long": 1.25, "tail": "thin", "snout": 7},
    "gargoyle_red": _bi("gargoyle", "#b85a5a", "claws", body="bare", body_colour="#b85a5a", legs="#8a4040", boots="#5a3030",
                        colours={"belt": "#5a3030"}, wings="#7a3030"),
    "golem_magma": {"plan": "golem", "body": "#4a3a40", "crack": "#ff8a1c", "glow": "#ff8a1c"},
    "hellhound": {"plan": "beast", "body": "#3a2a30", "belly": "#5a3a40", "glow": "#ff5a1c", "flame": True},
    # shadow
    "skeleton_warrior": _bi("skull", "#efe6d0", "sword", body="bones", body_colour="#efe6d0", sleeve="#efe6d0", legs="#efe6d0",
                            boots="#b8ae98", offhand="buckler", colours={"metal": "#a8b0b8", "shield": "#5a4a5a"}),
    "ghost": {"plan": "ghost", "body": "#c8d8ff"},
    "zombie": _bi("zombie", "#9ab88a", "claws", body_colour="#5a6a7a", hair="#3a3040", legs="#4a4a5a"),
    "dark_knight": _bi("darkknight", "#3a3548", "greatsword", body="plate", body_colour="#5a2a3a", sleeve="#3a3548",
                       legs="#2a2530", boots="#1e1a22", glove="#3a3548", colours={"metal": "#4a4558", "accent": "#b02030"}),
    "bat_vampire": {"plan": "bat", "body": "#3a2a40", "wing": "#6a1a2a", "glow": "#ff3b3b"},
    "acolyte_dark": _bi("acolyte", "#3a3548", "staff", body="robe", body_colour="#3a2a4f", sleeve="#3a2a4f",
                        colours={"cloth": "#4a3a63", "orb": "#b6ff5a", "ornament": "skull", "accent": "#8a5ab8"}),
}
THEME_MONSTERS = {
    "castle": ["slime_green", "bat_brown", "goblin", "mushroom", "wolf_grey", "orc"],
    "forest": ["treant", "spider", "boar", "golem_moss", "flytrap", "orc_forest"],
    "ice": ["snowman", "bat_ice", "yeti_cub", "slime_ice", "wolf_frost", "golem_ice"],
    "desert": ["scorpion", "mummy", "cactus", "sandworm", "jackal", "golem_rock"],
    "volcano": ["imp", "slime_lava", "salamander", "gargoyle_red", "golem_magma", "hellhound"],
    "shadow": ["skeleton_warrior", "ghost", "zombie", "dark_knight", "bat_vampire", "acolyte_dark"],
}
CHEST = {"plan": "chest"}
