"""Sprites and atlases: every sprite of an atlas is drawn into one staging sheet (one SVG,
rendered by rsvg-convert), cut out, trimmed to its drawn pixels, packed and written as the
atlas PNG with its JSON sprite table (the format of src/engine/render/SpriteCatalog.h)."""

import json
import os
import subprocess

import png
import svg

PADDING = 2
MAX_SIZE = 2048


class Sprite:
    """A drawing on a canvas of w x h pixels. `pivot` is in canvas pixels from the top-left (the
    point that sits at the object's position). `trim` cuts away transparent margins; `border`
    (left, bottom, right, top) marks a 9-slice sprite; `bleed` pixels of drawing around an
    opaque sprite go into the padding, so tiles show no seams when scaled."""

    def __init__(self, name, w, h, body, pivot=None, border=None, ppu=None, bleed=0, trim=True):
        self.name, self.w, self.h, self.body = name, int(w), int(h), body
        self.pivot = pivot if pivot is not None else (w / 2.0, h / 2.0)
        self.border, self.ppu, self.bleed = border, ppu, bleed
        self.trim = trim and border is None and bleed == 0
        self.image = None
        self.x = self.y = 0


class Atlas:
    def __init__(self, name, ppu=100, opaque=False):
        self.name, self.ppu, self.opaque = name, ppu, opaque
        self.sprites, self.sheets, self.clips = [], {}, {}

    def add(self, sprite):
        if any(s.name == sprite.name for s in self.sprites):
            raise ValueError("sprite %s added twice" % sprite.name)
        self.sprites.append(sprite)
        return sprite

    def sheet(self, name, names):
        self.sheets[name] = list(names)

    def clip(self, name, frames, fps, loop=True):
        self.clips[name] = {"frames": list(frames), "fps": fps, "loop": loop}

    # -- drawing --------------------------------------------------------------------------------

    def _stage(self, workdir):
        """Draws every sprite in a grid cell of one sheet and cuts them out again."""
        cells = []
        x = y = row_h = 0
        sheet_w = 0
        for s in self.sprites:
            cw, ch = s.w + 2 * s.bleed + 4, s.h + 2 * s.bleed + 4
            if x + cw > MAX_SIZE:
                x, y, row_h = 0, y + row_h, 0
            cells.append((s, x + 2, y + 2))
            x += cw
            row_h = max(row_h, ch)
            sheet_w = max(sheet_w, x)
        sheet_h = y + row_h
        parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (sheet_w, sheet_h), svg.DEFS.xml()]
        for s, cx, cy in cells:
            b = s.bleed
            parts.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="%d %d %d %d" overflow="hidden">%s</svg>'
                         % (cx, cy, s.w + 2 * b, s.h + 2 * b, -b, -b, s.w + 2 * b, s.h + 2 * b, s.body))
        parts.append("</svg>")
        svg_file = os.path.join(workdir, self.name + "_stage.svg")
        png_file = os.path.join(workdir, self.name + "_stage.png")
        with open(svg_file, "w", encoding="utf-8") as f:
            f.write("".join(parts))
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_file, svg_file], check=True)
        sheet = png.read(png_file)
        for s, cx, cy in cells:
            b = s.bleed
            s.image = sheet.crop(cx, cy, s.w + 2 * b, s.h + 2 * b)
            if s.trim:
                bounds = s.image.alpha_bounds() or (0, 0, 1, 1)
                x0, y0, x1, y1 = bounds
                s.image = s.image.crop(x0, y0, x1 - x0, y1 - y0)
                s.pivot = (s.pivot[0] - x0, s.pivot[1] - y0)
                s.w, s.h = x1 - x0, y1 - y0

    def _pack(self):
        """Shelf packing, tallest first, in the narrowest power-of-two width that keeps the atlas
        no taller than it is wide."""
        area = sum((s.w + 2 * s.bleed + PADDING) * (s.h + 2 * s.bleed + PADDING) for s in self.sprites)
        width = 256
        while width < MAX_SIZE and width * width < area * 1.15:
            width *= 2
        width = max(width, max(s.w + 2 * s.bleed + PADDING for s in self.sprites))
        order = sorted(self.sprites, key=lambda s: (-(s.h + 2 * s.bleed), -s.w, s.name))
        x = y = shelf = 0
        for s in order:
            w, h = s.w + 2 * s.bleed + PADDING, s.h + 2 * s.bleed + PADDING
            if x + w > width:
                x, y, shelf = 0, y + shelf, 0
            s.x, s.y = x + s.bleed + PADDING // 2, y + s.bleed + PADDING // 2
            x += w
            shelf = max(shelf, h)
        height = (y + shelf + 3) // 4 * 4
        if height > MAX_SIZE:
            raise ValueError("atlas %s needs %d rows; split it" % (self.name, height))
        return width, height

    def table(self):
        sprites = {}
        for s in sorted(self.sprites, key=lambda s: s.name):
            entry = {"rect": [s.x, s.y, s.w, s.h],
                     "pivot": [round(s.pivot[0] / s.w, 4), round(1.0 - s.pivot[1] / s.h, 4)]}
            if s.border:
                entry["border"] = list(s.border)
            if s.ppu is not None:
                entry["pixelsPerUnit"] = s.ppu
            sprites[s.name] = entry
        table = {"atlas": self.name + ".png", "pixelsPerUnit": self.ppu, "opaque": self.opaque, "sprites": sprites}
        if self.sheets:
            table["sheets"] = self.sheets
        if self.clips:
            table["clips"] = self.clips
        return table

    def build(self, outdir, workdir):
        self._stage(workdir)
        width, height = self._pack()
        atlas = png.Image(width, height)
        for s in self.sprites:
            atlas.paste(s.image, s.x - s.bleed, s.y - s.bleed)
        png.write(os.path.join(outdir, self.name + ".png"), atlas)
        with open(os.path.join(outdir, self.name + ".json"), "w", encoding="utf-8") as f:
            json.dump(self.table(), f, indent=1, sort_keys=True)
            f.write("\n")
        return width, height
