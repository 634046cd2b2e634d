"""Small SVG vocabulary for the art generator: colours, shaded fills, outlined shapes, groups.

Every sprite is a fragment of SVG in its own pixel coordinates (origin top-left, y down).
The house style: dark ink outlines, a soft top-left light (a diagonal gradient from a lighter
to a darker tone of each colour) and flat, saturated colours.
"""

import math

INK = "#2a1e2c"          # outline colour of every drawn shape
INK_WIDTH = 2.5


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(r, g, b):
    return "#%02x%02x%02x" % (int(round(clamp(r / 255) * 255)), int(round(clamp(g / 255) * 255)),
                              int(round(clamp(b / 255) * 255)))


def mix(a, b, t):
    ra, ga, ba = rgb(a)
    rb, gb, bb = rgb(b)
    return hexof(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def lighten(c, t=0.25):
    return mix(c, "#ffffff", t)


def darken(c, t=0.25):
    return mix(c, "#000000", t)


class Defs:
    """Gradients and other definitions shared by the sprites of one atlas."""

    def __init__(self):
        self.items = {}

    def add(self, key, xml):
        if key not in self.items:
            self.items[key] = xml
        return key

    def xml(self):
        return "<defs>" + "".join(self.items.values()) + "</defs>"


DEFS = Defs()


def shade(c, light=0.28, dark=0.22):
    """A fill that lights the top-left of a shape and darkens its bottom-right."""
    gid = "s%s_%d_%d" % (c.lstrip("#"), int(light * 100), int(dark * 100))
    DEFS.add(gid, '<linearGradient id="%s" x1="0.15" y1="0" x2="0.85" y2="1">'
                  '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
                  '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, lighten(c, light), c, darken(c, dark)))
    return "url(#%s)" % gid


def vgrad(stops, gid=None):
    """A vertical gradient from top to bottom; stops are (offset, colour[, opacity])."""
    gid = gid or "v" + "_".join("%s%s" % (s[1].lstrip("#"), int(s[0] * 100)) for s in stops)
    parts = []
    for s in stops:
        op = s[2] if len(s) > 2 else 1
        parts.append('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (s[0], s[1], op))
    DEFS.add(gid, '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, "".join(parts)))
    return "url(#%s)" % gid


def rgrad(stops, gid=None):
    """A radial gradient from the centre outward; stops are (offset, colour[, opacity])."""
    gid = gid or "r" + "_".join("%s%s%s" % (s[1].lstrip("#"), int(s[0] * 100), int((s[2] if len(s) > 2 else 1) * 100))
                                for s in stops)
    parts = []
    for s in stops:
        op = s[2] if len(s) > 2 else 1
        parts.append('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (s[0], s[1], op))
    DEFS.add(gid, '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (gid, "".join(parts)))
    return "url(#%s)" % gid


def _style(fill, stroke, sw, opacity=None, extra=""):
    s = 'fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
    if opacity is not None and opacity < 1:
        s += ' opacity="%g"' % opacity
    return s + extra


def circle(cx, cy, r, fill, stroke=INK, sw=INK_WIDTH, opacity=None):
    return '<circle cx="%.2f" cy="%.2f" r="%.2f" %s/>' % (cx, cy, r, _style(fill, stroke, sw, opacity))


def ellipse(cx, cy, rx, ry, fill, stroke=INK, sw=INK_WIDTH, opacity=None, rot=0):
    t = ' transform="rotate(%.2f %.2f %.2f)"' % (rot, cx, cy) if rot else ""
    return '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" %s%s/>' % (cx, cy, rx, ry, _style(fill, stroke, sw, opacity), t)


def rect(x, y, w, h, fill, stroke=INK, sw=INK_WIDTH, rx=0, opacity=None):
    return '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" %s/>' % (x, y, w, h, rx, _style(fill, stroke, sw, opacity))


def path(d, fill, stroke=INK, sw=INK_WIDTH, opacity=None, extra=""):
    return '<path d="%s" %s/>' % (d, _style(fill, stroke, sw, opacity, extra))


def poly(points, fill, stroke=INK, sw=INK_WIDTH, opacity=None):
    pts = " ".join("%.2f,%.2f" % p for p in points)
    return '<polygon points="%s" %s/>' % (pts, _style(fill, stroke, sw, opacity))


def line(x1, y1, x2, y2, stroke=INK, sw=INK_WIDTH, opacity=None):
    return '<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" %s/>' % (x1, y1, x2, y2, _style(None, stroke, sw, opacity))


def polyline(points, stroke=INK, sw=INK_WIDTH, opacity=None):
    pts = " ".join("%.2f,%.2f" % p for p in points)
    return '<polyline points="%s" %s/>' % (pts, _style(None, stroke, sw, opacity))


def g(children, transform=None, opacity=None, extra=""):
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None and opacity < 1:
        attrs += ' opacity="%g"' % opacity
    return "<g%s%s>%s</g>" % (attrs, extra, body)


def tr(x, y, rot=0, sx=1, sy=None):
    sy = sx if sy is None else sy
    t = "translate(%.2f %.2f)" % (x, y)
    if rot:
        t += " rotate(%.2f)" % rot
    if sx != 1 or sy != 1:
        t += " scale(%.3f %.3f)" % (sx, sy)
    return t


def text(x, y, s, size, fill, stroke=None, sw=0, anchor="middle", weight="bold", family="Noto Sans", extra=""):
    st = ""
    if stroke:
        st = ' stroke="%s" stroke-width="%g" stroke-linejoin="round" paint-order="stroke"' % (stroke, sw)
    esc = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return ('<text x="%.2f" y="%.2f" font-family="%s" font-weight="%s" font-size="%g" text-anchor="%s" fill="%s"%s%s>%s</text>'
            % (x, y, family, weight, size, anchor, fill, st, extra, esc))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def arc_path(cx, cy, r, a0, a1):
    x0, y0 = polar(cx, cy, r, a0)
    x1, y1 = polar(cx, cy, r, a1)
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return "M%.2f %.2f A%.2f %.2f 0 %d %d %.2f %.2f" % (x0, y0, r, r, large, sweep, x1, y1)


def rounded_poly_path(points, radius):
    """A closed path through the points with rounded corners."""
    n = len(points)
    d = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1) or 1
        l2 = math.hypot(*v2) or 1
        r = min(radius, l1 / 2, l2 / 2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + "%.2f %.2f" % a)
        d.append("Q%.2f %.2f %.2f %.2f" % (p1[0], p1[1], b[0], b[1]))
    return " ".join(d) + " Z"
