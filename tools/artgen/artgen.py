#!/usr/bin/env python3
"""Draws the game's art and writes it to content/art: atlases (PNG) and their sprite tables
(JSON). Everything is drawn from code with simple vector shapes, rendered by rsvg-convert
(Debian package librsvg2-bin); run it again after changing any drawing:

    tools/artgen/artgen.py [--out content/art] [--preview docs/art-sheet.png]

Scales: world art is 100 pixels per world unit (the main camera shows 12.8 units on the
1280-pixel design screen, so it is drawn 1:1); UI art is 1 pixel per unit (design pixels).
"""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bosses  # noqa: E402
import effects  # noqa: E402
import glyphs  # noqa: E402
import humanoid  # noqa: E402
import items  # noqa: E402
import monsters  # noqa: E402
import preview  # noqa: E402
import roster  # noqa: E402
import scenery  # noqa: E402
import svg  # noqa: E402
import ui  # noqa: E402
from atlas import Atlas, Sprite  # noqa: E402
from svg import g, tr  # noqa: E402

WALK_FRAMES, ATTACK_FRAMES = 4, 3


def add_unit(atlas, stem, w, h, feet, draw):
    """Four walking and three attacking poses of a unit, and their clips."""
    walk = []
    for k in range(WALK_FRAMES):
        name = "%s_walk_%d" % (stem, k)
        atlas.add(Sprite(name, w, h, g(draw(k / WALK_FRAMES, None), tr(feet[0], feet[1])), pivot=feet))
        walk.append(name)
    attack = []
    for k in range(ATTACK_FRAMES):
        name = "%s_attack_%d" % (stem, k)
        atlas.add(Sprite(name, w, h, g(draw(0.0, k), tr(feet[0], feet[1])), pivot=feet))
        attack.append(name)
    atlas.clip(stem + "_walk", walk, 8)
    atlas.clip(stem + "_attack", attack, 10, loop=False)


def unit_atlas():
    a = Atlas("units", ppu=200)  # unit templates draw at scale 2
    for i, spec in enumerate(roster.SOLDIERS):
        add_unit(a, "soldier_%d" % i, 150, 120, (55, 110),
                 lambda t, k, spec=spec: g([humanoid.shadow(), humanoid.figure(spec, walk=t, attack=k)], tr(0, 0, 0, 1.1)))
    for i, spec in enumerate(roster.HEROES):
        add_unit(a, "hero_%s" % roster.HERO_NAMES[i], 170, 140, (65, 128),
                 lambda t, k, spec=spec: g([humanoid.shadow(34), humanoid.figure(spec, walk=t, attack=k)], tr(0, 0, 0, 1.25)))
    return a


def monster_atlas():
    a = Atlas("monsters", ppu=200)  # monster templates draw at scale 2
    names = [n for theme in monsters.THEMES for n in monsters.THEME_MONSTERS[theme]]
    for name in names:
        add_unit(a, "mon_" + name, 150, 130, (65, 120), lambda t, k, m=monsters.MONSTERS[name]: monsters.draw(m, t, k))
    add_unit(a, "mon_chest_trap", 150, 130, (65, 120), lambda t, k: monsters.draw(monsters.CHEST, t, k))
    for theme in monsters.THEMES:
        a.sheet("monsters_" + theme, ["mon_%s_walk_0" % n for n in monsters.THEME_MONSTERS[theme]])
    return a


def boss_atlas():
    a = Atlas("bosses")
    for i, (name, _, _) in enumerate(bosses.BOSSES):
        add_unit(a, name, 300, 260, (130, 248), lambda t, k, i=i: bosses.draw(i, t, k))
    return a


def scenery_atlas():
    a = Atlas("scenery", opaque=True)
    for theme in scenery.THEME:
        for v in (0, 1):
            a.add(Sprite("floor_%s_%d" % (theme, v), scenery.FLOOR_W, scenery.FLOOR_H, scenery.floor_bg(theme, v),
                         pivot=scenery.FLOOR_PIVOT, bleed=2))
        a.add(Sprite("floor_%s_boss" % theme, scenery.FLOOR_W, scenery.FLOOR_H, scenery.boss_floor(theme), pivot=scenery.FLOOR_PIVOT, bleed=2))
        # 8 x 17 world units of sky from a small gradient: it is only ever seen stretched.
        a.add(Sprite("sky_" + theme, 80, 170, scenery.sky(theme), pivot=(40, 85), ppu=10, bleed=2))
        a.add(Sprite("ground_fill_" + theme, 16, 16, svg.rect(-4, -4, 24, 24, scenery.THEME[theme]["earth"], None), pivot=(8, 0), bleed=2))
    return a


def world_atlas():
    a = Atlas("world")
    a.add(Sprite("bg_seal", scenery.FLOOR_W, scenery.FLOOR_H, scenery.seal_overlay(), pivot=scenery.FLOOR_PIVOT, trim=False))
    a.add(Sprite("bg_lock", scenery.FLOOR_W, scenery.FLOOR_H, scenery.lock_overlay(), pivot=scenery.FLOOR_PIVOT, trim=False))
    for theme in scenery.THEME:
        for k in range(3):
            a.add(Sprite("cloud_%s_%d" % (theme, k), 256, 128, scenery.cloud(theme, k), pivot=(128, 64), ppu=256, trim=False))
        a.add(Sprite("ground_" + theme, 720, 280, scenery.ground(theme), pivot=(360, 80), trim=False))
        for active in (0, 1):
            a.add(Sprite("trap_%s_%d" % (theme, active), 120, 48, scenery.trap(theme, active), pivot=(60, 40)))
    a.add(Sprite("sky_sun", 120, 120, effects.glow(60, 60, 58, "#fff2a0", 0.9) + svg.circle(60, 60, 26, svg.shade("#fff2a0", 0.3, 0.1), None)))
    a.add(Sprite("sky_moon", 100, 100, effects.glow(50, 50, 48, "#dfe6ff", 0.5)
                 + svg.path("M58 24 Q30 28 32 54 Q36 78 64 76 Q44 64 58 24 Z", svg.shade("#fff8e0", 0.2, 0.1), None)))
    a.add(Sprite("sky_star", 16, 16, svg.poly(svg.star_points(8, 8, 7, 2.2, 4), "#ffffff", None)))
    for k in range(4):
        a.add(Sprite("drop_coin_0_spin_%d" % k, 24, 24, items.coin(24, k), pivot=(12, 22)))
        a.add(Sprite("drop_coin_1_spin_%d" % k, 32, 32, items.coin(32, k), pivot=(16, 30)))
        a.add(Sprite("drop_gem_sparkle_%d" % k, 32, 32, items.gem(32, k), pivot=(16, 30)))
        a.add(Sprite("fairy_%d" % k, 56, 56, items.fairy(k)))
    a.clip("drop_coin_0_spin", ["drop_coin_0_spin_%d" % k for k in range(4)], 10)
    a.clip("drop_coin_1_spin", ["drop_coin_1_spin_%d" % k for k in range(4)], 10)
    a.clip("drop_gem_sparkle", ["drop_gem_sparkle_%d" % k for k in range(4)], 8)
    a.clip("fairy_fly", ["fairy_%d" % k for k in range(4)], 12)
    a.add(Sprite("drop_coin_2", 40, 40, items.coin_stack(40), pivot=(20, 38)))
    a.add(Sprite("drop_coin_3", 48, 48, items.coin_bag(48), pivot=(24, 46)))
    for k in range(3):
        a.add(Sprite("tomb_%d" % k, 48, 56, items.tomb(k), pivot=(24, 53)))
    for k in range(2):
        a.add(Sprite("tomb_hero_%d" % k, 48, 56, items.tomb(3 + k), pivot=(24, 53)))
    for kind, (w, h) in items.BULLETS.items():
        a.add(Sprite("bullet_" + kind, w, h, items.bullet(kind)))
    for d in "0123456789":
        a.add(Sprite("num_10x16_" + d, 10, 16, items.digit(d, 10, 16, "#ffffff", "#2a1e2c"), trim=False))
    glyph_names = [(d, d) for d in "0123456789"] + [("K", "K"), ("M", "M"), ("Dot", ".")]
    for name, ch in glyph_names:
        a.add(Sprite("num_5x8_" + name, 12, 18, items.digit(ch, 12, 18, "#ffffff", "#2a1e2c"), trim=False))
        a.add(Sprite("numc_5x8_" + name, 14, 20, items.digit(ch, 14, 20, svg.vgrad([(0, "#fff6a0"), (1, "#ff8a1c")], "critdigit"),
                                                              "#5a1a0a"), trim=False))
    return a


EFFECTS = [
    # name, frames, canvas, pivot, drawer
    ("heal", 4, (96, 96), (48, 90), lambda f: effects.heal(f)),
    ("lifeup", 4, (80, 80), (40, 40), lambda f: effects.lifeup(f)),
    ("levelup", 4, (120, 200), (60, 190), lambda f: effects.levelup(f)),
    ("seal", 4, (200, 200), (100, 100), lambda f: effects.seal_fx(f)),
    ("unlock", 4, (160, 160), (80, 80), lambda f: effects.unlock_fx(f)),
    ("critical", 3, (110, 110), (55, 55), lambda f: effects.critical(f)),
    ("warp_out", 4, (120, 120), (60, 106), lambda f: effects.warp(f)),
    ("warp_in", 4, (120, 120), (60, 106), lambda f: effects.warp(f, inward=True)),
    ("trap_warp", 4, (120, 120), (60, 106), lambda f: effects.warp(f, colour="#b878ff")),
    ("boss_appear", 4, (240, 240), (120, 210), lambda f: effects.boss_appear(f)),
    ("boss_clear", 4, (240, 240), (120, 120), lambda f: effects.boss_clear(f)),
    ("thunder", 3, (140, 420), (70, 400), lambda f: effects.thunder(f)),
    ("burn", 3, (100, 90), (50, 86), lambda f: effects.flames(f)),
    ("death_field", 2, (240, 80), (120, 60), lambda f: effects.death_field(f)),
    ("dragon_breath", 3, (220, 100), (6, 50), lambda f: effects.dragon_breath(f)),
    ("electric", 3, (90, 90), (45, 45), lambda f: effects.electric(f)),
    ("stump", 3, (200, 70), (100, 56), lambda f: effects.stump(f)),
    ("hit", 3, (64, 64), (32, 32), lambda f: effects.hit(f)),
    ("slash", 3, (120, 120), (60, 60), lambda f: effects.slash(f)),
    ("explosion", 4, (140, 140), (70, 70), lambda f: effects.explosion(f)),
    ("ice", 3, (100, 100), (50, 50), lambda f: effects.ice(f)),
    ("holy", 4, (120, 220), (60, 206), lambda f: effects.holy(f)),
    ("poison", 3, (110, 110), (55, 80), lambda f: effects.poison(f)),
    ("tornado", 4, (110, 180), (55, 166), lambda f: effects.tornado(f)),
    ("aura_power", 2, (110, 110), (55, 96), lambda f: effects.aura(f)),
    ("aura_heal", 2, (110, 110), (55, 96), lambda f: effects.aura(f, colour="#6cf05a")),
    ("shield", 2, (110, 110), (55, 80), lambda f: effects.shield_bubble(f)),
    ("buff", 3, (90, 90), (45, 80), lambda f: effects.buff(f)),
    ("wisp", 4, (64, 64), (32, 56), lambda f: effects.wisp(f)),
    ("jinny", 4, (90, 120), (45, 112), lambda f: effects.jinny(f)),
    ("artifact", 4, (200, 200), (100, 100), lambda f: effects.artifact_glow(f)),
]


def effect_atlas():
    a = Atlas("effects")
    for name, frames, (w, h), pivot, draw in EFFECTS:
        names = []
        for f in range(frames):
            sprite = "eft_%s_%d" % (name, f)
            a.add(Sprite(sprite, w, h, draw(f), pivot=pivot))
            names.append(sprite)
        looping = name in ("aura_power", "aura_heal", "shield", "wisp", "jinny", "death_field", "tornado", "burn")
        a.clip("eft_" + name, names, 12, loop=looping)
    return a


def ui_atlas():
    ui.ensure_filters()
    a = Atlas("ui", ppu=1)

    def sliced(name, w, h, body, border):
        a.add(Sprite(name, w, h, body, border=border, trim=False))

    sliced("ui_panel", 96, 96, ui.panel(96, 96, ui.NAVY, ui.GOLD), (30, 30, 30, 30))
    sliced("ui_panel_light", 96, 96, ui.panel(96, 96, "#f2e4c4", "#b8864a"), (30, 30, 30, 30))
    sliced("ui_panel_dark", 96, 96, ui.panel(96, 96, "#18203a", "#5a6a8a"), (30, 30, 30, 30))
    sliced("ui_row", 96, 64, ui.panel(96, 64, "#32487a", "#4a6aa8", 12), (22, 22, 22, 22))
    sliced("ui_frame", 64, 64, svg.rect(3, 3, 58, 58, None, svg.INK, 5, rx=12) + svg.rect(3, 3, 58, 58, None, ui.GOLD, 2.5, rx=12),
           (20, 20, 20, 20))
    sliced("ui_slot", 88, 88, ui.panel(88, 88, "#1b2748", "#5a6a8a", 14), (26, 26, 26, 26))
    sliced("ui_tooltip", 64, 64, svg.rect(2, 2, 60, 60, "#101828", svg.INK, 3, rx=10, opacity=0.95)
           + svg.rect(5, 5, 54, 54, None, ui.GOLD, 1.6, rx=8), (18, 18, 18, 18))
    for colour_name, colour in (("green", "#4fb848"), ("blue", "#3d7fd8"), ("red", "#d84a4a"), ("yellow", "#f0b830"),
                                ("grey", "#8a90a0"), ("purple", "#8a4ab8")):
        sliced("ui_button_" + colour_name, 96, 64, ui.button(96, 64, colour), (26, 26, 26, 26))
        sliced("ui_button_%s_pressed" % colour_name, 96, 64, ui.button(96, 64, colour, True), (26, 26, 26, 26))
        sliced("ui_gauge_fill_" + colour_name, 48, 20, ui.gauge_fill(48, 20, colour), (10, 7, 10, 7))
    sliced("ui_gauge_fill_orange", 48, 20, ui.gauge_fill(48, 20, "#ff8a2a"), (10, 7, 10, 7))
    sliced("ui_gauge_bg", 48, 20, ui.gauge_bg(48, 20), (10, 7, 10, 7))
    sliced("ui_tab_on", 96, 64, ui.tab(96, 64, True), (24, 10, 24, 24))
    sliced("ui_tab_off", 96, 64, ui.tab(96, 64, False), (24, 10, 24, 24))
    sliced("ui_header", 200, 64, svg.path("M2 10 L30 2 L170 2 L198 10 L186 32 L198 54 L170 62 L30 62 L2 54 L14 32 Z",
                                          svg.vgrad([(0, "#e05a5a"), (1, "#a02a3a")]), svg.INK, 3)
           + svg.path("M34 10 L166 10", None, "#ffffff", 2, 0.4), (48, 20, 48, 20))
    sliced("ui_namebar", 200, 48, svg.rect(2, 2, 196, 44, svg.vgrad([(0, "#ffffff"), (1, "#d8d8e0")]), svg.INK, 3, rx=22), (40, 20, 40, 20))
    sliced("heroSay", 120, 90, ui.bubble(120, 90, "#ffffff", True), (34, 34, 34, 30))
    sliced("kingSay", 120, 90, ui.bubble(120, 90, "#fff4d0", False), (34, 34, 34, 30))
    sliced("ui_divider", 64, 8, svg.rect(0, 2, 64, 4, ui.GOLD, None, rx=2), (8, 0, 8, 0))
    sliced("ui_scrollbar", 16, 64, svg.rect(2, 2, 12, 60, "#8a9ac8", svg.INK, 2, rx=6), (0, 12, 0, 12))
    a.add(Sprite("white", 8, 8, svg.rect(-2, -2, 12, 12, "#ffffff", None), trim=False, bleed=2))
    a.add(Sprite("empty", 4, 4, "", trim=False))
    a.add(Sprite("ui_badge", 28, 28, svg.circle(14, 14, 11, svg.shade("#ff3b3b"), svg.INK, 2.5) + svg.text(14, 19, "!", 15, "#ffffff")))
    a.add(Sprite("ui_close", 56, 56, svg.circle(28, 28, 24, svg.shade("#d84a4a"), svg.INK, 3)
                 + svg.path("M19 19 L37 37 M37 19 L19 37", None, svg.INK, 9) + svg.path("M19 19 L37 37 M37 19 L19 37", None, "#ffffff", 5)))
    a.add(Sprite("ui_toggle_on", 64, 36, svg.rect(2, 2, 60, 32, svg.shade("#4fb848"), svg.INK, 3, rx=16)
                 + svg.circle(46, 18, 12, svg.shade("#ffffff"), svg.INK, 2.5), trim=False))
    a.add(Sprite("ui_toggle_off", 64, 36, svg.rect(2, 2, 60, 32, svg.shade("#5a6070"), svg.INK, 3, rx=16)
                 + svg.circle(18, 18, 12, svg.shade("#d8d8e0"), svg.INK, 2.5), trim=False))
    for name in ("coin", "gem"):
        body = g(glyphs.draw(name), tr(24, 24, 0, 1.1)) if name == "coin" else g(items.gem(44, 1), tr(2, 2))
        a.add(Sprite(name, 48, 48, body, trim=False))
    for name, glyph, colour in ICONS:
        a.add(Sprite(name, 48, 48, g(glyphs.draw(glyph, colour), tr(24, 24, 0, 1.05)), trim=False))
    for i in range(15):
        a.add(Sprite("soldierIcon_%d" % i, 96, 96, ui.soldier_icon(i), trim=False))
    for i, name in enumerate(roster.HERO_NAMES):
        a.add(Sprite("heroIcon_%d" % i, 96, 96, ui.hero_icon(i), trim=False))
        a.add(Sprite("heroBtn_%s_normal" % name, 96, 96, ui.hero_icon(i), trim=False))
        a.add(Sprite("heroBtn_%s_disable" % name, 96, 96, ui.hero_icon(i, disabled=True), trim=False))
    # Reward icons of the result screen: the heroes and artifacts towers hand out.
    for name in ("paladin", "gunner", "shaman"):
        a.add(Sprite("hero_" + name, 96, 96, ui.hero_icon(roster.HERO_NAMES.index(name)), trim=False))
    for name, index in (("bible", 19), ("cloak", 20), ("belt", 21)):
        a.add(Sprite("artifact_" + name, 72, 72, ui.artifact_icon(index), trim=False))
    for i in range(40):
        a.add(Sprite("skill_icon_%d" % i, 72, 72, ui.skill_icon(i), trim=False))
    for i in range(30):
        a.add(Sprite("artifact_icon_%d" % i, 72, 72, ui.artifact_icon(i), trim=False))
    for i in range(10):
        a.add(Sprite("better_icon_%d" % i, 72, 72, ui.better_icon(i), trim=False))
    for name in ui.SHOP:
        a.add(Sprite(name, 96, 96, ui.shop_icon(name), trim=False))
    for n in range(1, 7):
        a.add(Sprite("shopIcon_iap%d" % n, 96, 96, ui.gem_pile(n), trim=False))
    for code in ui.FLAGS:
        a.add(Sprite("flag_" + code, 48, 32, ui.flag(code), trim=False))
    a.add(Sprite("logo_en", 480, 220, ui.logo("Gilded Spires", "Tower Defence")))
    a.add(Sprite("logo_ko", 480, 220, ui.logo("황금 첨탑", "타워 디펜스")))
    for theme in scenery.THEME:
        a.add(Sprite("tower_" + theme, 120, 260, ui.tower(theme), pivot=(60, 250)))
    a.sheet("soldierIcon", ["soldierIcon_%d" % i for i in range(15)])
    a.sheet("heroIcon", ["heroIcon_%d" % i for i in range(8)])
    a.sheet("artifact_icon", ["artifact_icon_%d" % i for i in range(30)])
    a.sheet("UI/skill_icon", ["skill_icon_%d" % i for i in range(40)])
    a.sheet("better_icon", ["better_icon_%d" % i for i in range(10)])
    return a


ICONS = [
    ("icon_heal", "plus", "#6cf05a"), ("icon_DMG", "sword", "#ffffff"), ("icon_hp", "heart", "#ff5a6a"),
    ("icon_speed", "boots", "#c8903a"), ("icon_time", "clock", "#dff6ff"), ("icon_medal", "medal", "#ffc83a"),
    ("icon_lock", "lock", "#e8b83a"), ("icon_seal", "star", "#5f8fff"), ("icon_floor", "arrow_up", "#ffd34d"),
    ("icon_skull", "skull", "#efe6d0"), ("icon_crown", "crown", "#ffd34d"), ("icon_star", "star", "#ffd34d"),
    ("icon_exp", "potion", "#b878ff"), ("icon_fairy", "wing", "#dff6ff"), ("icon_gift", "gem", "#ff5ab0"),
    ("icon_book", "book", "#b85a3a"), ("icon_shield", "shield", "#90a1e8"), ("icon_bolt", "bolt", "#ffe066"),
    ("icon_check", "cross", "#6cf05a"), ("icon_trophy", "crown", "#ffc83a"), ("icon_target", "target", "#e84f4f"),
    ("icon_hourglass", "hourglass", "#dff6ff"), ("icon_eye", "eye", "#ffffff"), ("icon_moon", "moon", "#fff8e0"),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(root, "content", "art"))
    parser.add_argument("--preview", default=os.path.join(root, "docs", "art-sheet.png"))
    parser.add_argument("--only", help="build only this atlas")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    builders = [unit_atlas, monster_atlas, boss_atlas, scenery_atlas, world_atlas, effect_atlas, ui_atlas]
    with tempfile.TemporaryDirectory() as work:
        for build in builders:
            a = build()
            if args.only and a.name != args.only:
                continue
            w, h = a.build(args.out, work)
            print("%-9s %4d x %4d  %3d sprites" % (a.name, w, h, len(a.sprites)))
        if args.preview and not args.only:
            preview.write(args.out, args.preview, work)


if __name__ == "__main__":
    main()
