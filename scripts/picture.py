#!/usr/bin/env python3
"""picture.py: draws a polygon cage and its tessellation side by side into a PNG file.

Usage: python3 scripts/picture.py CAGE.obj MESH.obj OUT.png [--size WxH] [--no-wire]

  CAGE.obj  the cage the demo read: v and f lines (faces of any corner count, corners in every
            OBJ form, negative numbers counted back from the last vertex), crease edges as
            't crease 2/1/0 a b sharpness' with 0-based vertex numbers (a sharpness above 0 is a
            crease); every other line is ignored.
  MESH.obj  the demo's output (orvalt_demo --out): v and vn lines and faces 'f a//a b//b c//c',
            a triangle mesh with one normal per vertex.
  OUT.png   the picture to write, 800 x 400 unless --size says otherwise.

The left half shows the cage as flat-shaded polygons with its visible edges drawn dark and its
crease edges red. The right half shows the tessellation, Gouraud-shaded from the normals the
library wrote (a zero normal shows as unlit), with its triangle edges drawn faintly (--no-wire
leaves them out). Both halves share one fixed camera, framed on the cage: z is up and the model
is seen from the front right and above, so the surface sits where it lies inside its cage.

Pure Python, no packages: a z-buffered triangle rasteriser at 2 x 2 supersampling, and zlib and
struct to write the PNG. scripts/picture.sh runs the demo on a cage and then this script; with
--readme it redraws docs/picture.png.
"""

import argparse
import math
import struct
import sys
import zlib

SUPERSAMPLE = 2
BACKGROUND = (0.97, 0.97, 0.96)
CAGE_COLOUR = (0.92, 0.84, 0.66)
SURFACE_COLOUR = (0.50, 0.65, 0.86)
EDGE_COLOUR = (0.20, 0.20, 0.22)
CREASE_COLOUR = (0.85, 0.12, 0.10)
WIRE_ALPHA = 0.22

# The fixed camera: the direction from the model towards the eye, by azimuth (from +x towards
# +y) and elevation (above the xy plane), and the eye's distance in bounding-sphere radii.
AZIMUTH_DEG = -58.0
ELEVATION_DEG = 28.0
DISTANCE = 3.2
MARGIN = 0.06  # of the panel, on every side


class ObjError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Reading OBJ files


def corner_index(text, count, what, line_no):
    """The 0-based number of an OBJ index as written ('7', '-1'); count is how many are known."""
    try:
        n = int(text)
    except ValueError:
        raise ObjError("line %d: unreadable %s '%s'" % (line_no, what, text))
    if n == 0:
        raise ObjError("line %d: %s 0 names nothing" % (line_no, what))
    return n - 1 if n > 0 else count + n


def read_obj(path):
    """Positions, normals, faces (lists of (vertex, normal or None)) and crease pairs."""
    pos, nrm, faces, creases = [], [], [], []
    try:
        f = open(path, "r", encoding="utf-8", errors="replace")
    except OSError as e:
        raise ObjError("cannot open: %s" % e.strerror)
    with f:
        for line_no, text in enumerate(f, 1):
            w = text.split("#", 1)[0].split()
            if not w:
                continue
            key = w[0]
            try:
                if key == "v":
                    pos.append(tuple(float(x) for x in w[1:4]))
                elif key == "vn":
                    nrm.append(tuple(float(x) for x in w[1:4]))
                elif key == "f":
                    face = []
                    for c in w[1:]:
                        parts = c.split("/")
                        v = corner_index(parts[0], len(pos), "face corner", line_no)
                        n = None
                        if len(parts) >= 3 and parts[2]:
                            n = corner_index(parts[2], len(nrm), "normal number", line_no)
                        face.append((v, n))
                    faces.append(face)
                elif key == "t" and len(w) == 6 and w[1] == "crease" and w[2] == "2/1/0":
                    if float(w[5]) > 0.0:
                        creases.append((int(w[3]), int(w[4])))
            except ValueError:
                raise ObjError("line %d: unreadable '%s' line" % (line_no, key))
    for face in faces:
        for v, n in face:
            if not 0 <= v < len(pos) or (n is not None and not 0 <= n < len(nrm)):
                raise ObjError("a face names a vertex or normal out of range")
    creases = [c for c in creases if 0 <= c[0] < len(pos) and 0 <= c[1] < len(pos)]
    if not faces:
        raise ObjError("no faces")
    return pos, nrm, faces, creases


# ---------------------------------------------------------------------------------------------
# Vector helpers


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n) if n > 0.0 else (0.0, 0.0, 0.0)


def newell_normal(points):
    """The unit normal of a polygon (zero for a degenerate one), by Newell's sums."""
    nx = ny = nz = 0.0
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        nx += (p[1] - q[1]) * (p[2] + q[2])
        ny += (p[2] - q[2]) * (p[0] + q[0])
        nz += (p[0] - q[0]) * (p[1] + q[1])
    return unit((nx, ny, nz))


# ---------------------------------------------------------------------------------------------
# Camera and shading


class Camera:
    """A fixed perspective camera framed on a set of points; screen y runs downwards."""

    def __init__(self, points, width, height):
        lo = [min(p[k] for p in points) for k in range(3)]
        hi = [max(p[k] for p in points) for k in range(3)]
        self.centre = tuple((lo[k] + hi[k]) * 0.5 for k in range(3))
        radius = max(math.sqrt(dot(sub(p, self.centre), sub(p, self.centre))) for p in points)
        radius = radius if radius > 0.0 else 1.0
        az, el = math.radians(AZIMUTH_DEG), math.radians(ELEVATION_DEG)
        toward_eye = (math.cos(el) * math.cos(az), math.cos(el) * math.sin(az), math.sin(el))
        self.forward = tuple(-x for x in toward_eye)
        self.right = unit(cross(self.forward, (0.0, 0.0, 1.0)))
        self.up = cross(self.right, self.forward)
        self.distance = DISTANCE * radius
        # A key light from the upper left, in front of the model, and a weaker fill light from
        # the right; the viewer for highlights.
        self.light = unit(tuple(-0.35 * r + 0.55 * u - 0.75 * f for r, u, f in
                                zip(self.right, self.up, self.forward)))
        self.fill = unit(tuple(0.8 * r + 0.1 * u - 0.6 * f for r, u, f in
                               zip(self.right, self.up, self.forward)))
        self.view = toward_eye
        self.half = unit(tuple(a + b for a, b in zip(self.light, self.view)))
        # Scale and offset that fit the projected points into the panel.
        proj = [self._project(p) for p in points]
        x0, x1 = min(p[0] for p in proj), max(p[0] for p in proj)
        y0, y1 = min(p[1] for p in proj), max(p[1] for p in proj)
        span_x, span_y = max(x1 - x0, 1e-12), max(y1 - y0, 1e-12)
        self.scale = min(width * (1 - 2 * MARGIN) / span_x, height * (1 - 2 * MARGIN) / span_y)
        self.offset_x = width * 0.5 - self.scale * (x0 + x1) * 0.5
        self.offset_y = height * 0.5 + self.scale * (y0 + y1) * 0.5

    def _project(self, p):
        d = sub(p, self.centre)
        depth = self.distance + dot(d, self.forward)
        return (dot(d, self.right) / depth, dot(d, self.up) / depth, 1.0 / depth)

    def screen(self, p):
        """Pixel x, pixel y and 1/depth (larger is nearer)."""
        x, y, w = self._project(p)
        return (self.offset_x + self.scale * x, self.offset_y - self.scale * y, w)

    def shade(self, base, n, two_sided=False):
        ndl = dot(n, self.light)
        if two_sided and dot(n, self.view) < 0.0:
            ndl = -ndl
            n = tuple(-x for x in n)
        if n == (0.0, 0.0, 0.0):
            return tuple(0.25 * c for c in base)
        diffuse = 0.75 * max(ndl, 0.0) + 0.25 * max(dot(n, self.fill), 0.0)
        shine = max(dot(n, self.half), 0.0) ** 40 if ndl > 0.0 else 0.0
        return tuple(min(1.0, c * (0.3 + 0.75 * diffuse) + 0.2 * shine) for c in base)


# ---------------------------------------------------------------------------------------------
# Rasteriser


class Canvas:
    """One panel at supersampled size: colour, depth (1/depth, 0 = empty) and a line layer."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.colour = [BACKGROUND] * (width * height)
        self.depth = [0.0] * (width * height)
        self.lines = {}  # pixel -> (alpha, colour), the strongest line over the pixel

    def triangle(self, p0, p1, p2, c0, c1, c2):
        """Fills a screen triangle, colours interpolated across it, behind the depth test."""
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = p0, p1, p2
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-12:
            return
        inv = 1.0 / area
        xmin = max(int(math.floor(min(x0, x1, x2))), 0)
        xmax = min(int(math.ceil(max(x0, x1, x2))), self.w - 1)
        ymin = max(int(math.floor(min(y0, y1, y2))), 0)
        ymax = min(int(math.ceil(max(y0, y1, y2))), self.h - 1)
        if xmin > xmax or ymin > ymax:
            return
        # Barycentric weights of vertices 0 and 1 at a pixel centre, and their steps along x.
        a0, b0 = (y1 - y2) * inv, (x2 - x1) * inv
        a1, b1 = (y2 - y0) * inv, (x0 - x2) * inv
        flat = c0 == c1 == c2
        depth, colour, width = self.depth, self.colour, self.w
        for py in range(ymin, ymax + 1):
            sx, sy = xmin + 0.5, py + 0.5
            w0 = ((x1 - sx) * (y2 - sy) - (x2 - sx) * (y1 - sy)) * inv
            w1 = ((x2 - sx) * (y0 - sy) - (x0 - sx) * (y2 - sy)) * inv
            row = py * width
            for px in range(xmin, xmax + 1):
                w2 = 1.0 - w0 - w1
                if w0 >= 0.0 and w1 >= 0.0 and w2 >= 0.0:
                    z = w0 * z0 + w1 * z1 + w2 * z2
                    i = row + px
                    if z > depth[i]:
                        depth[i] = z
                        if flat:
                            colour[i] = c0
                        else:
                            colour[i] = (w0 * c0[0] + w1 * c1[0] + w2 * c2[0],
                                         w0 * c0[1] + w1 * c1[1] + w2 * c2[1],
                                         w0 * c0[2] + w1 * c1[2] + w2 * c2[2])
                w0 += a0
                w1 += a1

    def line(self, p, q, colour, alpha, radius):
        """A segment of the given half width, drawn where it is not behind a filled surface."""
        (x0, y0, z0), (x1, y1, z1) = p, q
        steps = max(1, int(math.hypot(x1 - x0, y1 - y0) * 2.0))
        r = int(math.ceil(radius))
        for k in range(steps + 1):
            t = k / steps
            x, y, z = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, z0 + (z1 - z0) * t
            for dy in range(-r, r + 1):
                py = int(y + dy)
                if not 0 <= py < self.h:
                    continue
                for dx in range(-r, r + 1):
                    px = int(x + dx)
                    if not 0 <= px < self.w:
                        continue
                    if (px + 0.5 - x) ** 2 + (py + 0.5 - y) ** 2 > radius * radius:
                        continue
                    i = py * self.w + px
                    # A line on a surface lies at that surface's depth: allow a little slack.
                    if z < self.depth[i] * (1.0 - 0.004):
                        continue
                    old = self.lines.get(i)
                    if old is None or old[0] <= alpha:
                        self.lines[i] = (alpha, colour)

    def finish(self):
        """The panel at output size: lines composited, then every 2 x 2 block averaged."""
        colour = list(self.colour)
        for i, (a, c) in self.lines.items():
            b = colour[i]
            colour[i] = tuple(b[k] * (1.0 - a) + c[k] * a for k in range(3))
        s, w = SUPERSAMPLE, self.w
        out = []
        for oy in range(self.h // s):
            row = []
            for ox in range(w // s):
                r = g = b = 0.0
                for dy in range(s):
                    base = (oy * s + dy) * w + ox * s
                    for dx in range(s):
                        c = colour[base + dx]
                        r, g, b = r + c[0], g + c[1], b + c[2]
                n = float(s * s)
                row.append((r / n, g / n, b / n))
            out.append(row)
        return out


# ---------------------------------------------------------------------------------------------
# The two panels


def draw_cage(canvas, camera, pos, faces, creases):
    screen = [camera.screen(p) for p in pos]
    edges = set()
    for face in faces:
        vs = [v for v, _ in face]
        pts = [pos[v] for v in vs]
        shade = camera.shade(CAGE_COLOUR, newell_normal(pts), two_sided=True)
        # A fan around the centroid, so that any star-shaped face is filled correctly.
        centre = tuple(sum(p[k] for p in pts) / len(pts) for k in range(3))
        c = camera.screen(centre)
        for i in range(len(vs)):
            a, b = vs[i], vs[(i + 1) % len(vs)]
            canvas.triangle(c, screen[a], screen[b], shade, shade, shade)
            if a != b:
                edges.add((min(a, b), max(a, b)))
    width = 1.5 * SUPERSAMPLE * 0.5
    for a, b in sorted(edges):
        canvas.line(screen[a], screen[b], EDGE_COLOUR, 0.9, width)
    for a, b in creases:
        canvas.line(screen[a], screen[b], CREASE_COLOUR, 1.0, width * 1.5)


def draw_mesh(canvas, camera, pos, nrm, faces, wire):
    screen = [camera.screen(p) for p in pos]
    lit = {}

    def corner_colour(v, n):
        key = (v, n)
        if key not in lit:
            normal = unit(nrm[n]) if n is not None else (0.0, 0.0, 0.0)
            lit[key] = camera.shade(SURFACE_COLOUR, normal)
        return lit[key]

    edges = set()
    for face in faces:
        if any(n is None for _, n in face):
            # Without normals the face is shaded flat.
            flat = camera.shade(SURFACE_COLOUR, newell_normal([pos[v] for v, _ in face]))
            colours = [flat] * len(face)
        else:
            colours = [corner_colour(v, n) for v, n in face]
        for i in range(1, len(face) - 1):
            canvas.triangle(screen[face[0][0]], screen[face[i][0]], screen[face[i + 1][0]],
                            colours[0], colours[i], colours[i + 1])
        for i in range(len(face)):
            a, b = face[i][0], face[(i + 1) % len(face)][0]
            if a != b:
                edges.add((min(a, b), max(a, b)))
    if wire:
        for a, b in sorted(edges):
            canvas.line(screen[a], screen[b], EDGE_COLOUR, WIRE_ALPHA, 0.5 * SUPERSAMPLE * 0.5)


# ---------------------------------------------------------------------------------------------
# PNG output


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for c in row:
            raw.extend(max(0, min(255, int(round(x * 255.0)))) for x in c)

    def chunk(kind, data):
        body = kind + data
        crc = zlib.crc32(body) & 0xFFFFFFFF
        return struct.pack(">I", len(data)) + body + struct.pack(">I", crc)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main(argv):
    ap = argparse.ArgumentParser(description="Draws a cage and its tessellation side by side.")
    ap.add_argument("cage", help="the cage OBJ the demo read")
    ap.add_argument("mesh", help="the triangle mesh OBJ the demo wrote")
    ap.add_argument("out", help="the PNG file to write")
    ap.add_argument("--size", default="800x400", help="picture size WxH (default 800x400)")
    ap.add_argument("--no-wire", action="store_true", help="leave out the triangle edges")
    args = ap.parse_args(argv)
    try:
        width, height = (int(x) for x in args.size.lower().split("x"))
        if width < 2 or height < 1:
            raise ValueError
    except ValueError:
        ap.error("--size wants WxH, e.g. 800x400")

    inputs = {}
    for name, path in (("cage", args.cage), ("mesh", args.mesh)):
        try:
            inputs[name] = read_obj(path)
        except ObjError as e:
            print("picture.py: %s: %s" % (path, e), file=sys.stderr)
            return 1
    cage_pos, _, cage_faces, creases = inputs["cage"]
    mesh_pos, mesh_nrm, mesh_faces, _ = inputs["mesh"]

    panel_w, s = width // 2, SUPERSAMPLE
    camera = Camera(cage_pos + mesh_pos, panel_w * s, height * s)
    left, right = Canvas(panel_w * s, height * s), Canvas(panel_w * s, height * s)
    draw_cage(left, camera, cage_pos, cage_faces, creases)
    draw_mesh(right, camera, mesh_pos, mesh_nrm, mesh_faces, not args.no_wire)
    a, b = left.finish(), right.finish()
    rows = [ra + rb + ([BACKGROUND] if width % 2 else []) for ra, rb in zip(a, b)]
    write_png(args.out, rows)
    print("picture.py: wrote %s (%d x %d): %d cage faces, %d triangles"
          % (args.out, width, height, len(cage_faces), len(mesh_faces)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
