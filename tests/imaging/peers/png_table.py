"""Writes a table of PNG files of every colour type, bit depth, interlace and
transparency into the folder given, each named after what it holds.

Most files are written by the small encoder below (Python's own zlib, so that
every combination exists); a few are written by Pillow and ImageMagick.
16-bit samples are 257 * v + d (d from 0 to 128 for colour, low byte mostly not the high one),
so that decoders that take the high byte, round or truncate all give v.
"""
import random
import struct
import subprocess
import sys
import zlib

from PIL import Image

out = sys.argv[1]
random.seed(11)
ADAM7 = [(0, 0, 8, 8), (0, 4, 8, 8), (4, 0, 8, 4), (0, 2, 4, 4), (2, 0, 4, 2), (0, 1, 2, 2), (1, 0, 2, 1)]
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
DEPTHS = {0: [1, 2, 4, 8, 16], 2: [8, 16], 3: [1, 2, 4, 8], 4: [8, 16], 6: [8, 16]}
SIZES = [(1, 1), (1, 9), (9, 1), (2, 3), (7, 5)]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def sample16(is_alpha):
    # ImageMagick scales colour down by truncating and alpha by rounding up:
    # alpha samples are exact multiples of 257 so both give v.
    v = random.randrange(256)
    d = 0 if is_alpha else random.randint(0, min(255 - v, 128))
    return 257 * v + d


def pack_row(samples, depth):
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return bytes(samples)
    bits = "".join(format(s, "0%db" % depth) for s in samples)
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def filtered(raw, bpp):
    # Cycles through the five filters so every one is exercised.
    out_rows, prior = b"", bytes(len(raw[0])) if raw else b""
    for n, row in enumerate(raw):
        f = n % 5
        res = bytearray()
        for i, x in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            if f == 0: p = 0
            elif f == 1: p = a
            elif f == 2: p = b
            elif f == 3: p = (a + b) // 2
            else:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                p = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            res.append((x - p) & 255)
        out_rows += bytes([f]) + bytes(res)
        prior = row
    return out_rows


def write(name, w, h, ctype, depth, interlace, pixels, extra=b""):
    bpp = max(1, CHANNELS[ctype] * depth // 8)
    def rows_of(cols, rows):
        return [pack_row([s for x in cols for s in pixels[y][x]], depth) for y in rows]
    if interlace:
        data = b""
        for sy, sx, dy, dx in ADAM7:
            cols, rows = list(range(sx, w, dx)), list(range(sy, h, dy))
            if cols and rows:
                data += filtered(rows_of(cols, rows), bpp)
    else:
        data = filtered(rows_of(range(w), range(h)), bpp)
    ihdr = struct.pack(">IIBBBBB", w, h, depth, ctype, 0, 0, interlace)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(data)) + chunk(b"IEND", b"")
    open("%s/%s.png" % (out, name), "wb").write(png)


for ctype, depths in DEPTHS.items():
    for depth in depths:
        for w, h in SIZES:
            for interlace in (0, 1):
                for trns in ((False, True) if ctype in (0, 2, 3) else (False,)):
                    top = (1 << depth) - 1
                    def sample(channel):
                        is_alpha = ctype in (4, 6) and channel == CHANNELS[ctype] - 1
                        return sample16(is_alpha) if depth == 16 else random.randrange(top + 1)
                    pixels = [[tuple(sample(c) for c in range(CHANNELS[ctype])) for _ in range(w)] for _ in range(h)]
                    extra = b""
                    if ctype == 3:
                        entries = 1 << depth
                        extra = chunk(b"PLTE", bytes(random.randrange(256) for _ in range(3 * entries)))
                        if trns:
                            extra += chunk(b"tRNS", bytes(random.randrange(256) for _ in range(max(1, entries // 2))))
                    elif trns:
                        key = pixels[random.randrange(h)][random.randrange(w)]
                        extra = chunk(b"tRNS", b"".join(struct.pack(">H", s) for s in key))
                    name = "raw_c%d_d%d_%dx%d_i%d_t%d" % (ctype, depth, w, h, interlace, trns)
                    write(name, w, h, ctype, depth, interlace, pixels, extra)

# Files from other encoders.
src = Image.new("RGBA", (13, 11))
src.putdata([(random.randrange(256), random.randrange(256), random.randrange(256), random.choice([0, 255, random.randrange(256)])) for _ in range(13 * 11)])
src.save(out + "/pillow_rgba.png")
src.convert("RGB").save(out + "/pillow_rgb.png")
src.convert("LA").save(out + "/pillow_la.png")
src.convert("L").save(out + "/pillow_l.png", transparency=17)
src.convert("1").save(out + "/pillow_1.png")
src.convert("RGB").quantize(12).save(out + "/pillow_p4.png", bits=4, transparency=3)
src.convert("RGB").quantize(200).save(out + "/pillow_p8.png", transparency=5)
subprocess.run(["/usr/bin/convert", out + "/pillow_rgba.png", "-interlace", "PNG", out + "/magick_rgba_interlaced.png"], check=True)
subprocess.run(["/usr/bin/convert", out + "/pillow_rgb.png", "-depth", "16", "-interlace", "PNG", "PNG48:" + out + "/magick_rgb16_interlaced.png"], check=True)
