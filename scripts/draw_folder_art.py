#!/usr/bin/env python3
"""Draws the folder pictures of the folder-icon wizard into resources/folder_art.

Three sets (16 colours, 256 colours, alpha) of three sizes (16, 32, 48), each
the back of a folder and its front flap as a colour picture and a mask: 36
bitmaps, named <set>_<side>_<layer>.bmp. A mask pixel of pure red is not part
of its layer; any other mask pixel is grey, its red channel the layer's
transparency there (0 opaque, never 255). The 16-colour set uses only the
sixteen standard colours and hard-edged masks; the 256-colour set softens the
front flap's edge at 32 and 48 pixels; the alpha set softens every edge and
gives the folder a faint shadow.

Uses the standard library only. Run it from anywhere; the output is
committed, so the build does not need Python:  python3 scripts/draw_folder_art.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "folder_art")
RED = (255, 0, 0)
SAMPLES = 4  # supersampling per pixel side

# Shapes in a 48-unit square; (x, y) are continuous positions.
def in_polygon(x, y, points):
    inside = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            cross = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < cross:
                inside = not inside
    return inside

def in_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2

TAB = [(1.0, 9.0), (17.0, 9.0), (21.0, 13.5), (1.0, 13.5)]
def in_back(x, y):
    return in_round_rect(x, y, 0.0, 12.5, 46.0, 48.0, 2.0) or in_polygon(x, y, TAB)

FLAP = [(0.3, 24.5), (47.7, 18.0), (46.8, 47.6), (1.2, 47.6)]
def in_front(x, y):
    return in_polygon(x, y, FLAP)

def in_shadow(x, y):
    return in_back(x - 1.5, y - 1.0)

def coverage(shape, px, py, scale):
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) * scale
            y = (py + (sy + 0.5) / SAMPLES) * scale
            hits += shape(x, y)
    return hits / (SAMPLES * SAMPLES)

def edge_pixel(shape, px, py, side, scale):
    """A covered pixel with an uncovered neighbour."""
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        nx, ny = px + dx, py + dy
        if not (0 <= nx < side and 0 <= ny < side) or coverage(shape, nx, ny, scale) < 0.5:
            return True
    return False

def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))

# Colours. The 16-colour set keeps to the standard palette.
OLIVE, YELLOW, BLACK, WHITE, GREY = (128, 128, 0), (255, 255, 0), (0, 0, 0), (255, 255, 255), (128, 128, 128)
BACK_TOP, BACK_BOTTOM, BACK_EDGE = (236, 180, 60), (204, 142, 34), (138, 92, 18)
FRONT_TOP, FRONT_BOTTOM, FRONT_EDGE, FRONT_LIGHT = (255, 226, 128), (244, 188, 70), (160, 112, 24), (255, 244, 196)

def back_color(kind, py, side, edge):
    if kind == "16":
        return BLACK if edge else OLIVE
    if edge:
        return BACK_EDGE
    return mix(BACK_TOP, BACK_BOTTOM, py / (side - 1))

def front_color(kind, py, side, edge, top_edge):
    if kind == "16":
        if top_edge:
            return WHITE
        return OLIVE if edge else YELLOW
    if top_edge:
        return FRONT_LIGHT
    if edge:
        return FRONT_EDGE
    return mix(FRONT_TOP, FRONT_BOTTOM, py / (side - 1))

def transparency(cover):
    # Grey levels stop at 254: white never appears in a mask.
    return min(254, round(255 * (1 - cover)))

def draw(kind, side):
    scale = 48.0 / side
    soft_back = kind == "Alpha"
    soft_front = kind == "Alpha" or (kind == "256" and side > 16)
    back, back_mask, front, front_mask = [], [], [], []
    for py in range(side):
        for row in (back, back_mask, front, front_mask):
            row.append([])
        for px in range(side):
            # Back layer (with the alpha set's shadow under it).
            cover = coverage(in_back, px, py, scale)
            edge = cover > 0 and edge_pixel(in_back, px, py, side, scale)
            if cover >= (0.01 if soft_back else 0.5):
                back[-1].append(back_color(kind, py, side, edge))
                t = transparency(cover) if soft_back else 0
                back_mask[-1].append((t, t, t))
            elif soft_back and coverage(in_shadow, px, py, scale) > 0:
                shade = coverage(in_shadow, px, py, scale)
                back[-1].append(BLACK)
                t = transparency(shade * 0.3)
                back_mask[-1].append((t, t, t))
            else:
                back[-1].append(BLACK)
                back_mask[-1].append(RED)
            # Front flap; its upper edge catches the light.
            cover = coverage(in_front, px, py, scale)
            edge = cover > 0 and edge_pixel(in_front, px, py, side, scale)
            top_edge = edge and coverage(in_front, px, py - 1, scale) < 0.5 and py > 0 and 0 < px < side - 1
            if cover >= (0.01 if soft_front else 0.5):
                front[-1].append(front_color(kind, py, side, edge, top_edge))
                t = transparency(cover) if soft_front else 0
                front_mask[-1].append((t, t, t))
            else:
                front[-1].append(BLACK)
                front_mask[-1].append(RED)
    return back, back_mask, front, front_mask

def write_bmp(path, pixels, bits):
    """An indexed bitmap (4 or 8 bits) of the pixels' colours."""
    height, width = len(pixels), len(pixels[0])
    palette = []
    for row in pixels:
        for color in row:
            if color not in palette:
                palette.append(color)
    assert len(palette) <= (1 << bits), (path, len(palette))
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    index = {color: i for i, color in reversed(list(enumerate(palette)))}
    rows = []
    for row in reversed(pixels):  # bottom-up
        if bits == 8:
            data = bytes(index[c] for c in row)
        else:
            values = [index[c] for c in row] + [0]
            data = bytes((values[i] << 4) | values[i + 1] for i in range(0, width, 2))
        rows.append(data + b"\0" * ((-len(data)) % 4))
    image = b"".join(rows)
    colors = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colors)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(image), 2835, 2835, 1 << bits, 0)
    with open(path, "wb") as out:
        out.write(header + info + colors + image)

def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in ("16", "256", "Alpha"):
        for side in (16, 32, 48):
            layers = draw(kind, side)
            for name, pixels in zip(("Back", "BackMask", "Front", "FrontMask"), layers):
                colour_picture = not name.endswith("Mask")
                bits = 4 if kind == "16" and colour_picture else 8
                write_bmp(os.path.join(OUT, "%s_%d_%s.bmp" % (kind, side, name)), pixels, bits)

if __name__ == "__main__":
    main()
