"""The screens' look: 9-slice panels, buttons, tabs and gauges, icons for soldiers, heroes,
skills, artifacts and shop slots, flags, speech bubbles, the logo and the tower-map towers.
UI sprites use one pixel per unit (the UI's units are design pixels)."""

import svg
import glyphs
import humanoid
import items
import roster
import scenery
from svg import INK, circle, darken, g, lighten, path, poly, rect, shade, text, tr

GOLD = "#e8c04a"
NAVY = "#263a66"


def panel(w, h, fill, trim, radius=18):
    return "".join([rect(2, 4, w - 4, h - 4, "#000000", None, rx=radius, opacity=0.3),
                     rect(2, 2, w - 4, h - 6, svg.vgrad([(0, lighten(fill, 0.12)), (1, darken(fill, 0.18))]), INK, 3, rx=radius),
                     rect(7, 7, w - 14, h - 16, None, trim, 2.5, rx=radius - 6),
                     rect(10, 9, w - 20, 6, "#ffffff", None, rx=3, opacity=0.12)])


def button(w, h, colour, pressed=False):
    drop = 0 if pressed else 5
    body = lighten(colour, 0.05) if not pressed else darken(colour, 0.1)
    return "".join([rect(2, 6, w - 4, h - 8, darken(colour, 0.45), INK, 2.5, rx=14),
                    rect(2, 2 + (5 - drop), w - 4, h - 8 - (5 - drop) + (0 if pressed else -2), svg.vgrad([(0, lighten(body, 0.25)), (1, body)]),
                         INK, 2.5, rx=14),
                    rect(10, 7 + (5 - drop), w - 20, 7, "#ffffff", None, rx=3.5, opacity=0.35)])


def tab(w, h, on):
    fill = "#3d5fa8" if on else "#1e2c4e"
    trim = GOLD if on else "#5a6a8a"
    return "".join([path("M2 %d L2 16 Q2 2 16 2 L%d 2 Q%d 2 %d 16 L%d %d Z" % (h, w - 16, w - 2, w - 2, w - 2, h),
                         svg.vgrad([(0, lighten(fill, 0.15)), (1, fill)]), INK, 2.5),
                     path("M8 %d L8 18 Q8 8 18 8 L%d 8 Q%d 8 %d 18 L%d %d" % (h, w - 18, w - 8, w - 8, w - 8, h), None, trim, 2)])


def gauge_bg(w, h):
    return rect(1.5, 1.5, w - 3, h - 3, "#141c30", INK, 2.5, rx=h / 2 - 1) + rect(4, 4, w - 8, 4, "#ffffff", None, rx=2, opacity=0.08)


def gauge_fill(w, h, colour):
    return (rect(0.5, 0.5, w - 1, h - 1, svg.vgrad([(0, lighten(colour, 0.35)), (0.5, colour), (1, darken(colour, 0.2))]), darken(colour, 0.4), 1.5,
                 rx=h / 2 - 1) + rect(4, 2.5, w - 8, 3, "#ffffff", None, rx=1.5, opacity=0.4))


def bubble(w, h, fill, tail_left):
    tx = 24 if tail_left else w - 40
    return "".join([rect(2, 2, w - 4, h - 20, fill, INK, 3, rx=18),
                    poly([(tx, h - 20), (tx + 8, h - 2), (tx + 18, h - 20)], fill, None),
                    path("M%d %d L%d %d L%d %d" % (tx, h - 19.5, tx + 8, h - 2, tx + 18, h - 19.5), None, INK, 3)])


def round_icon(w, bg, body, ring=GOLD):
    c = w / 2
    return "".join([circle(c, c, c - 3, svg.vgrad([(0, lighten(bg, 0.25)), (1, darken(bg, 0.2))]), INK, 3), body,
                    circle(c, c, c - 3, None, ring, 3), circle(c, c, c - 1.5, None, INK, 1.5)])


def square_icon(w, bg, body, ring=GOLD):
    return "".join([rect(2, 2, w - 4, w - 4, svg.vgrad([(0, lighten(bg, 0.25)), (1, darken(bg, 0.2))]), INK, 3, rx=12), body,
                    rect(6, 6, w - 12, w - 12, None, ring, 2.5, rx=9)])


def bust(spec, w, scale):
    """The head and shoulders of a unit, for its icon."""
    clip_id = "bust%d" % w
    svg.DEFS.add(clip_id, '<clipPath id="%s"><rect x="5" y="5" width="%d" height="%d" rx="10"/></clipPath>' % (clip_id, w - 10, w - 10))
    fig = humanoid.figure(dict(spec, offhand=None, weapon="none", cape=None), walk=0.0)
    # the head (50 units above the feet) sits a little above the icon's centre
    return '<g clip-path="url(#%s)">%s</g>' % (clip_id, g(fig, tr(w / 2 - 2 * scale, w * 0.46 + 50 * scale, 0, scale)))


CLASS_BG = ["#4a6ab8", "#5a6a80", "#4a9a5a", "#b85a3a", "#c8a03a"]


def soldier_icon(i, w=96):
    return square_icon(w, CLASS_BG[i % 5], bust(roster.SOLDIERS[i], w, 1.9), [GOLD, "#cfd8e3", "#ff9ad0"][i // 5])


def hero_icon(i, w=96, disabled=False):
    spec = roster.HEROES[i]
    bg = roster.HERO_ACCENT[i]
    body = round_icon(w, darken(bg, 0.35), bust(spec, w, 1.8))
    if disabled:
        return g(body, None, extra=' filter="url(#greyscale)"') + circle(w / 2, w / 2, w / 2 - 3, "#000000", None, opacity=0.35)
    return body


def ensure_filters():
    svg.DEFS.add("greyscale", '<filter id="greyscale"><feColorMatrix type="saturate" values="0.1"/></filter>')


SKILL_GLYPHS = [
    ["sword", "fist", "shield", "crown", "star"],      # knight
    ["shield", "hammer", "heart", "arrow_up", "fist"],  # defender
    ["dagger", "eye", "moon", "drop", "wind"],          # assassin
    ["heart", "plus", "leaf", "sun", "feather"],        # healer
    ["bolt", "flame", "snowflake", "orb", "star"],      # mage
    ["cross", "sun", "hammer", "shield", "wing"],       # paladin
    ["target", "bolt", "clock", "boots", "flame"],      # gunner
    ["skull", "leaf", "wind", "totem", "orb"],          # shaman
]


def skill_icon(i, w=72):
    hero, slot = divmod(i, 5)
    bg = darken(roster.HERO_ACCENT[hero], 0.25 if slot else 0.45)
    return square_icon(w, bg, g(glyphs.draw(SKILL_GLYPHS[hero][slot]), tr(w / 2, w / 2, 0, w / 48)), GOLD if slot else "#cfd8e3")


# Artifact icons in the artifact table's icon order (iconIdx): sword, bronze shield, vitality,
# boots, eagle lens, axe, hourglass, merchant seal, twin banners, gauntlet, breastplate, heart,
# winged sandals, quill, phoenix ember, troll blood, coin purse, moonstone, tome, saints' tome,
# twilight cloak, titan belt, clover, warlord banner; the last six are spares.
ARTIFACT_GLYPHS = ["sword", "shield", "plus", "boots", "eye", "axe", "hourglass", "medal", "star", "fist",
                   "shield", "heart", "wing", "feather", "flame", "drop", "coin", "moon", "book", "cross",
                   "orb", "hammer", "leaf", "crown", "ring", "gem", "potion", "bolt", "snowflake", "skull"]
ARTIFACT_COLOURS = ["#cfd8e3", "#c8903a", "#ff6a8a", "#c8903a", "#5fd0ff", "#cfd8e3", "#dff6ff", "#ffc83a", "#ff5a5a", "#b0b8c8",
                    "#e9eef5", "#e84f4f", "#f2f6ff", "#f2f6ff", "#ff8a1c", "#6cc24a", "#ffc83a", "#c8d8ff", "#b85a3a", "#ffe066",
                    "#8a6ae8", "#c9a06a", "#6cc24a", "#ffd34d", "#ffd34d", "#ff5ab0", "#e84f4f", "#ffe066", "#bff0ff", "#efe6d0"]
RARITY = ["#7a8aa8", "#4a9a5a", "#3d6fb8", "#8a4ab8", "#c8903a"]


def artifact_icon(i, w=72):
    return square_icon(w, RARITY[i % 5], g(glyphs.draw(ARTIFACT_GLYPHS[i], ARTIFACT_COLOURS[i]), tr(w / 2, w / 2, 0, w / 46)), GOLD)


BETTER_GLYPHS = ["sword", "bolt", "shield", "heart", "crown", "coin", "star", "orb", "wing", "sun"]


def better_icon(i, w=72):
    body = g([circle(0, 0, 22, svg.rgrad([(0, "#fff6c8", 0.9), (1, "#ffe066", 0)]), None),
              g(glyphs.draw(BETTER_GLYPHS[i], "#ffd34d"), tr(0, 0, 0, 0.95))], tr(w / 2, w / 2, 0, w / 52))
    return square_icon(w, "#5a2a8a", body, "#ffd34d")


SHOP = {
    "shopIcon_buyGold": ("#c8903a", "coin"), "shopIcon_expBooster": ("#8a4ab8", "potion"),
    "shopIcon_timeBooster": ("#3d8fe0", "hourglass"), "shopIcon_autoFairy": ("#4a9a5a", "wing"),
    "shopIcon_ad": ("#e84f4f", "play"), "shopIcon_medal": ("#b85a3a", "medal"),
}


def shop_icon(name, w=96):
    bg, glyph = SHOP[name]
    if glyph == "play":
        body = g([rect(-22, -16, 44, 32, shade("#3a3548"), INK, 3, rx=5), poly([(-6, -9), (10, 0), (-6, 9)], shade("#ffffff"), INK, 2)],
                 tr(w / 2, w / 2))
    else:
        body = g(glyphs.draw(glyph, {"coin": "#ffc83a", "potion": "#b878ff", "hourglass": "#dff6ff", "wing": "#dff6ff",
                                     "medal": "#ffc83a"}[glyph]), tr(w / 2, w / 2, 0, 1.6))
    return square_icon(w, bg, body)


def gem_pile(n, w=96):
    """Gem packs of the shop, growing with n (1-6)."""
    parts = []
    spots = [(48, 52), (34, 60), (62, 60), (48, 36), (26, 44), (70, 44)]
    for k in range(n):
        x, y = spots[k]
        parts.append('<g transform="translate(%g %g)">%s</g>' % (x - 16, y - 16, items.gem(32, 1 if k == 0 else 0)))
    return square_icon(w, "#3a5aa8", "".join(parts))


FLAGS = ["ko", "en", "th", "ru", "de", "es", "id", "fr", "br"]


def flag(code, w=48, h=32):
    parts = []
    if code == "ko":
        parts += [rect(0, 0, w, h, "#ffffff", None), circle(24, 16, 8, "#cd2e3a", None),
                  path("M16 16 A8 8 0 0 0 32 16 A4 4 0 0 0 24 16 A4 4 0 0 1 16 16 Z", "#0047a0", None)]
        for (x, y, a) in ((9, 7, -56), (39, 7, 56), (9, 25, 56), (39, 25, -56)):
            parts.append(g([rect(-5, -3.5, 10, 1.6, INK, None), rect(-5, -0.8, 10, 1.6, INK, None), rect(-5, 1.9, 10, 1.6, INK, None)], tr(x, y, a)))
    elif code == "en":
        parts += [rect(0, 0, w, h, "#012169", None), path("M0 0 L48 32 M48 0 L0 32", None, "#ffffff", 6.4),
                  path("M0 0 L48 32 M48 0 L0 32", None, "#c8102e", 2.2), rect(19, 0, 10, 32, "#ffffff", None), rect(0, 11, 48, 10, "#ffffff", None),
                  rect(21, 0, 6, 32, "#c8102e", None), rect(0, 13, 48, 6, "#c8102e", None)]
    elif code == "th":
        for y, c, hh in ((0, "#a51931", 5.3), (5.3, "#f4f5f8", 5.3), (10.6, "#2d2a4a", 10.8), (21.4, "#f4f5f8", 5.3), (26.7, "#a51931", 5.3)):
            parts.append(rect(0, y, w, hh, c, None))
    elif code == "ru":
        parts += [rect(0, 0, w, 11, "#ffffff", None), rect(0, 10.7, w, 11, "#0039a6", None), rect(0, 21.3, w, 11, "#d52b1e", None)]
    elif code == "de":
        parts += [rect(0, 0, w, 11, "#000000", None), rect(0, 10.7, w, 11, "#dd0000", None), rect(0, 21.3, w, 11, "#ffce00", None)]
    elif code == "es":
        parts += [rect(0, 0, w, 8, "#aa151b", None), rect(0, 8, w, 16, "#f1bf00", None), rect(0, 24, w, 8, "#aa151b", None)]
    elif code == "id":
        parts += [rect(0, 0, w, 16, "#ce1126", None), rect(0, 16, w, 16, "#ffffff", None)]
    elif code == "fr":
        parts += [rect(0, 0, 16, h, "#0055a4", None), rect(16, 0, 16, h, "#ffffff", None), rect(32, 0, 16, h, "#ef4135", None)]
    elif code == "br":
        parts += [rect(0, 0, w, h, "#009c3b", None), poly([(24, 3), (45, 16), (24, 29), (3, 16)], "#ffdf00", None), circle(24, 16, 7.5, "#002776", None),
                  path("M16.8 14.5 Q24 13 31.2 17.5", None, "#ffffff", 1.4)]
    parts.append(rect(0.75, 0.75, w - 1.5, h - 1.5, None, INK, 1.5, rx=2))
    clip = "flagclip"
    svg.DEFS.add(clip, '<clipPath id="%s"><rect width="%d" height="%d" rx="3"/></clipPath>' % (clip, w, h))
    return '<g clip-path="url(#%s)">%s</g>' % (clip, "".join(parts))


def logo(title, subtitle, w=480, h=220):
    family = "Noto Sans CJK KR" if any(ord(ch) > 0x3000 for ch in title) else "Noto Sans"
    parts = [g([path("M-14 60 L-14 -10 L-22 -10 L0 -40 L22 -10 L14 -10 L14 60 Z", shade("#ffd34d"), INK, 3),
                rect(-6, 30, 12, 30, "#3a2a20", INK, 2, rx=5), circle(0, -5, 5, "#7fd0ff", INK, 2)], tr(w / 2, 70, 0, 1.0)),
             text(w / 2, 150, title, 64 if family == "Noto Sans" else 66, svg.vgrad([(0, "#fff6c8"), (0.5, "#ffd34d"), (1, "#c8903a")], "logogold"),
                  INK, 10, weight="900", family=family),
             text(w / 2, 196, subtitle, 22, "#ffffff", INK, 5, weight="bold", family=family)]
    return "".join(parts)


def tower(theme, w=120, h=260):
    t = scenery.THEME[theme]
    parts = [rect(24, 60, 72, 190, shade(t["wall"], 0.15, 0.3), INK, 3),
             poly([(16, 62), (60, 8), (104, 62)], shade(t["banner"]), INK, 3),
             rect(16, 56, 88, 10, shade(t["trim"]), INK, 2.5, rx=2)]
    for y in range(80, 240, 34):
        parts.append(path("M50 %d L50 %d Q60 %d 70 %d L70 %d Z" % (y + 22, y + 8, y - 2, y + 8, y + 22), shade(t["window"]), INK, 2))
    parts += [path("M48 250 L48 226 Q60 212 72 226 L72 250 Z", "#1a1420", INK, 2.5), svg.line(60, 8, 60, -2, INK, 2.5),
              poly([(60, -2), (76, 3), (60, 8)], shade(t["accent"]), INK, 1.6)]
    return "".join(parts)
