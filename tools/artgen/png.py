"""Reading and writing 8-bit RGBA PNG files with the standard library only (the generator
trims sprites to their drawn pixels and packs them into atlases)."""

import struct
import zlib


def _paeth_row(raw, prev, bpp):
    out = bytearray(raw)
    n = len(out)
    for i in range(n):
        a = out[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        if pa <= pb and pa <= pc:
            pred = a
        elif pb <= pc:
            pred = b
        else:
            pred = c
        out[i] = (out[i] + pred) & 0xFF
    return out


def _unfilter(kind, raw, prev, bpp):
    if kind == 0:
        return bytearray(raw)
    if kind == 1:
        out = bytearray(raw)
        for i in range(bpp, len(out)):
            out[i] = (out[i] + out[i - bpp]) & 0xFF
        return out
    if kind == 2:
        return bytearray((x + y) & 0xFF for x, y in zip(raw, prev))
    if kind == 3:
        out = bytearray(raw)
        for i in range(len(out)):
            left = out[i - bpp] if i >= bpp else 0
            out[i] = (out[i] + ((left + prev[i]) >> 1)) & 0xFF
        return out
    if kind == 4:
        return _paeth_row(raw, prev, bpp)
    raise ValueError("bad PNG filter %d" % kind)


class Image:
    """RGBA pixels, rows top to bottom, 4 bytes a pixel."""

    def __init__(self, w, h, data=None):
        self.w, self.h = w, h
        self.data = data if data is not None else bytearray(w * h * 4)

    def crop(self, x, y, w, h):
        out = Image(w, h)
        for row in range(h):
            src = ((y + row) * self.w + x) * 4
            out.data[row * w * 4:(row + 1) * w * 4] = self.data[src:src + w * 4]
        return out

    def paste(self, img, x, y):
        for row in range(img.h):
            dst = ((y + row) * self.w + x) * 4
            self.data[dst:dst + img.w * 4] = img.data[row * img.w * 4:(row + 1) * img.w * 4]

    def alpha_bounds(self):
        """(x0, y0, x1, y1) of the pixels that are not fully transparent; None when all are."""
        alpha = self.data[3::4]
        w = self.w
        rows = [r for r in range(self.h) if any(alpha[r * w:(r + 1) * w])]
        if not rows:
            return None
        x0, x1 = w, 0
        for r in rows:
            line = alpha[r * w:(r + 1) * w]
            first = next(i for i, a in enumerate(line) if a)
            last = w - 1 - next(i for i, a in enumerate(reversed(line)) if a)
            x0, x1 = min(x0, first), max(x1, last)
        return x0, rows[0], x1 + 1, rows[-1] + 1


def read(path):
    with open(path, "rb") as f:
        blob = f.read()
    if blob[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    pos, idat, header = 8, [], None
    while pos < len(blob):
        length, kind = struct.unpack(">I4s", blob[pos:pos + 8])
        chunk = blob[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat.append(chunk)
        pos += 12 + length
    w, h, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace:
        raise ValueError("%s: only 8-bit RGBA, not interlaced" % path)
    raw = zlib.decompress(b"".join(idat))
    stride = w * 4
    data = bytearray(w * h * 4)
    prev = bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        row = _unfilter(raw[start], raw[start + 1:start + 1 + stride], prev, 4)
        data[y * stride:(y + 1) * stride] = row
        prev = row
    return Image(w, h, data)


def write(path, img):
    stride = img.w * 4
    raw = b"".join(b"\x00" + bytes(img.data[y * stride:(y + 1) * stride]) for y in range(img.h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", img.w, img.h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
