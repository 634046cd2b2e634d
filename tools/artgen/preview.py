"""Pictures of the art at work, drawn from the generated atlases: a slice of a tower in battle
placed as the game places things (floors 1.9 units apart, 100 pixels a unit), and a contact
sheet of the units. Written small, for docs/."""

import base64
import json
import os
import subprocess

import monsters as monsterlib
import svg

DESIGN_W, DESIGN_H, PPU = 720, 1280, 100.0


class Sheet:
    def __init__(self, art_dir):
        self.art_dir = art_dir
        self.sprites = {}
        for name in sorted(os.listdir(art_dir)):
            if name.endswith(".json"):
                with open(os.path.join(art_dir, name), encoding="utf-8") as f:
                    table = json.load(f)
                path = os.path.join(art_dir, table["atlas"])
                size = _png_size(path)
                with open(path, "rb") as png_file:
                    # embedded: rsvg-convert loads no files from outside the SVG's folder
                    image = "data:image/png;base64," + base64.b64encode(png_file.read()).decode("ascii")
                for sname, entry in table["sprites"].items():
                    self.sprites[sname] = (image, size, entry, entry.get("pixelsPerUnit", table["pixelsPerUnit"]))

    def image_id(self, image, w, h):
        key = "atlas%d" % (hash(image) & 0xffffff)
        svg.DEFS.add(key, '<image id="%s" href="%s" width="%d" height="%d"/>' % (key, image, w, h))
        return key

    def place(self, name, x, y, scale=1.0, flip=False, opacity=1.0, sx=None, sy=None):
        """The sprite with its pivot at screen point (x, y) (pixels, y down), at world scale."""
        image, (aw, ah), entry, ppu = self.sprites[name]
        rx, ry, w, h = entry["rect"]
        px, py = entry["pivot"]
        k = 1.0 if ppu == 1 else PPU / ppu  # UI art is in design pixels already
        sx = (sx if sx is not None else scale) * k
        sy = (sy if sy is not None else scale) * k
        dw, dh = w * sx, h * sy
        left = x - px * dw if not flip else x - (1 - px) * dw
        top = y - (1 - py) * dh
        inner = '<use href="#%s" x="%d" y="%d"/>' % (self.image_id(image, aw, ah), -rx, -ry)
        t = "translate(%.2f %.2f) scale(%.4f %.4f)" % (left + (dw if flip else 0), top, -sx if flip else sx, sy)
        op = ' opacity="%g"' % opacity if opacity < 1 else ""
        return '<g transform="%s"%s><svg width="%d" height="%d" overflow="hidden">%s</svg></g>' % (t, op, w, h, inner)


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def _world_to_screen(cam_y, x, y):
    return DESIGN_W / 2 + x * PPU, DESIGN_H / 2 - (y - cam_y) * PPU


def battle(sheet):
    theme = "castle"
    cam_y = 1.6
    parts = [sheet.place("sky_" + theme, 360, 640, sx=1.0, sy=0.85)]
    parts.append(sheet.place("sky_sun", 560, 150))
    for (x, y, s, k) in ((-2.6, 5.2, 3.2, 0), (2.4, 3.0, 2.4, 1), (-3.0, 0.5, 2.8, 2), (3.2, -2.0, 3.6, 0)):
        sx, sy = _world_to_screen(cam_y, x, y)
        parts.append(sheet.place("cloud_%s_%d" % (theme, k), sx, sy, s))
    sx, sy = _world_to_screen(cam_y, 0, -5.05)
    parts.append(sheet.place("ground_" + theme, sx, sy))
    monsters = ["slime_green", "goblin", "wolf_grey", "mushroom", "orc", "bat_brown"]
    soldiers = [0, 2, 1, 4, 3, 7, 5, 12, 10]
    for f in range(1, 8):
        base = (f - 1) * 1.9 - 4.75
        bx, by = _world_to_screen(cam_y, 0, base + 1.1)
        parts.append(sheet.place("floor_%s_%d" % (theme, f % 2), bx, by))
        n = str(f)
        for k, d in enumerate(n):
            dx, dy = _world_to_screen(cam_y, -2.13 - 0.05 * len(n) + 0.1 * k, base + 1.1 + 0.26)
            parts.append(sheet.place("num_10x16_" + d, dx, dy))
        if f in (5, 10):
            tx, ty = _world_to_screen(cam_y, 0, base)
            parts.append(sheet.place("trap_%s_0" % theme, tx, ty))
        flip = f % 2 == 0
        if f <= 5:
            for i in range(3):
                x = (-1.6 + i * 0.9) * (-1 if flip else 1)
                sxp, syp = _world_to_screen(cam_y, x, base)
                parts.append(sheet.place("soldier_%d_walk_%d" % (soldiers[(f * 3 + i) % len(soldiers)], (i + f) % 4), sxp, syp, flip=flip))
            mx, my = _world_to_screen(cam_y, (1.6 if not flip else -1.6), base)
            parts.append(sheet.place("mon_%s_attack_%d" % (monsters[f % len(monsters)], f % 3), mx, my, flip=not flip))
            mx, my = _world_to_screen(cam_y, (2.3 if not flip else -2.3), base)
            parts.append(sheet.place("mon_%s_walk_1" % monsters[(f + 2) % len(monsters)], mx, my, flip=not flip))
            cx, cy = _world_to_screen(cam_y, (0.9 if not flip else -0.9), base)
            parts.append(sheet.place("drop_coin_1_spin_%d" % (f % 4), cx, cy))
        if f == 3:
            hx, hy = _world_to_screen(cam_y, 0.5, base)
            parts.append(sheet.place("hero_knight_attack_1", hx, hy, flip=True))
            ex, ey = _world_to_screen(cam_y, 1.5, base + 0.4)
            parts.append(sheet.place("eft_hit_1", ex, ey))
            for k, ch in enumerate(["1", "Dot", "2", "K"]):
                nx, ny = _world_to_screen(cam_y, 1.3 + 0.11 * k - (0.02 if k > 1 else 0), base + 1.0)
                parts.append(sheet.place("numc_5x8_" + ch, nx, ny))
        if f == 4:
            for k, ch in enumerate(["3", "4", "5"]):
                nx, ny = _world_to_screen(cam_y, -1.4 + 0.11 * k, base + 0.9)
                parts.append(sheet.place("num_5x8_" + ch, nx, ny))
            ex, ey = _world_to_screen(cam_y, -0.7, base)
            parts.append(sheet.place("eft_heal_1", ex, ey))
        if f == 6:
            parts.append(sheet.place("bg_lock", bx, by, opacity=0.92))
        if f == 7:
            parts.append(sheet.place("bg_lock", bx, by))
    fx, fy = _world_to_screen(cam_y, 1.2, 5.6)
    parts.append(sheet.place("fairy_1", fx, fy, 1.3))
    # a strip of the battle screen's frame on top
    parts.append(sheet.place("ui_panel", 360, 58, sx=7.4, sy=1.1))
    parts.append(sheet.place("coin", 80, 58))
    parts.append(svg.text(112, 72, "1.23M", 34, "#ffe066", svg.INK, 6, anchor="start"))
    parts.append(sheet.place("gem", 420, 58))
    parts.append(svg.text(452, 72, "1,250", 34, "#ff9ad0", svg.INK, 6, anchor="start"))
    parts.append(sheet.place("heroBtn_knight_normal", 650, 160))
    for i in range(4):
        parts.append(sheet.place("skill_icon_%d" % (i + 1), 80 + i * 84, 1210))
    return parts


def contact(sheet):
    parts = [svg.rect(0, 0, 1200, 760, "#6f9fc8", None)]
    for i in range(15):
        parts.append(sheet.place("soldier_%d_walk_0" % i, 50 + i * 74, 120))
    for i, name in enumerate(["knight", "defender", "assassin", "healer", "mage", "paladin", "gunner", "shaman"]):
        parts.append(sheet.place("hero_%s_attack_%d" % (name, 1 if i % 2 else 0), 60 + i * 140, 250))
    for t, theme in enumerate(monsterlib.THEMES):
        for k, m in enumerate(monsterlib.THEME_MONSTERS[theme]):
            parts.append(sheet.place("mon_%s_walk_0" % m, 50 + ((t % 2) * 6 + k) * 96, 370 + (t // 2) * 95))
    for i in range(6):
        parts.append(sheet.place("boss_%d_walk_0" % (i + 1), 110 + i * 190, 740, 0.8))
    return parts


def write(art_dir, out, workdir):
    sheet = Sheet(art_dir)
    docs = os.path.dirname(out)
    os.makedirs(docs, exist_ok=True)
    for name, parts, (w, h), zoom in (("battle-preview.png", battle(sheet), (DESIGN_W, DESIGN_H), 0.5),
                                      (os.path.basename(out), contact(sheet), (1200, 760), 0.75)):
        svg_file = os.path.join(workdir, name + ".svg")
        with open(svg_file, "w", encoding="utf-8") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s%s</svg>' % (w, h, svg.DEFS.xml(), "".join(parts)))
        subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", os.path.join(docs, name), svg_file], check=True)
