"""Writes the seed corpora of every fuzz target into the folder given, one
subfolder per target kind:

  icons/       icons from icotool (every depth, odd widths, a PNG entry), a
               multi-image icon of every depth, cursors, ImageMagick and Pillow
               icons, animated cursors, a file with images inside other data,
               a 175-image icon
  ico-import/  the small bitmap-form icons of icons/
  png/         the PNG table of the tests
  inflate/     zlib streams, two bytes of output size in front
  psd/         ImageMagick files of every colour mode (raw and RLE, layered),
               and hand-built raw and PackBits files with and without layers in
               greyscale, indexed colour, RGB and CMYK
  xml/         settings, messages and request documents as stored
  templates/   template files
  hive/        registry hives as the store writes them
  desktop-ini/ desktop.ini files in every encoding, a path-choosing byte in front
  sortlink/    Sortlink's lists, the commands naming the run's own editor
  icon-location/ stored icon locations and window metrics

Run with Debian's Python (Pillow), icotool and ImageMagick installed:
    /usr/bin/python3 fuzz/make_seeds.py fuzz/corpus
"""
import os
import random
import struct
import subprocess
import sys
import tempfile
import zlib

from PIL import Image

ROOT = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
random.seed(17)


def folder(name):
    path = os.path.join(ROOT, name)
    os.makedirs(path, exist_ok=True)
    return path


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def read(path):
    with open(path, "rb") as src:
        return src.read()


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# ---------------------------------------------------------------- icons

def picture(path, width, height, depth=32):
    """Random pixels that an icon of depth bits can hold: below 32 bits a few
    colours and alpha 0 or 255 only."""
    colours = [tuple(random.randrange(256) for _ in range(3)) for _ in range(min(2 ** depth - 1, 64))]
    image = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            alpha = random.choice([0, 255, 255, random.randrange(256)]) if depth == 32 else random.choice([0, 255, 255])
            image.putpixel((x, y), random.choice(colours) + (alpha,))
    image.save(path)
    return path


def icon_entries(data):
    """(entry bytes without offset, image data) of every image of an icon."""
    count = struct.unpack_from("<H", data, 4)[0]
    entries = []
    for k in range(count):
        entry = data[6 + 16 * k: 22 + 16 * k]
        size, offset = struct.unpack_from("<II", entry, 8)
        entries.append((entry[:8], data[offset:offset + size]))
    return entries


def icon_file(entries, kind=1):
    offset = 6 + 16 * len(entries)
    head = struct.pack("<HHH", 0, kind, len(entries))
    body = b""
    for fields, image in entries:
        head += fields + struct.pack("<II", len(image), offset + len(body))
        body += image
    return head + body


def riff_chunk(tag, data):
    return tag + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")


def animated_cursor(frames, rates=None, steps=None, info=True):
    chunks = b""
    if info:
        chunks += riff_chunk(b"LIST", b"INFO" + riff_chunk(b"INAM", b"Spinner\0") + riff_chunk(b"IART", b"Glimworth"))
    count = len(steps) if steps else len(frames)
    chunks += riff_chunk(b"anih", struct.pack("<9I", 36, len(frames), count, 0, 0, 0, 0, 6, 1 | (2 if steps else 0)))
    if rates:
        chunks += riff_chunk(b"rate", struct.pack("<%dI" % len(rates), *rates))
    if steps:
        chunks += riff_chunk(b"seq ", struct.pack("<%dI" % len(steps), *steps))
    chunks += riff_chunk(b"LIST", b"fram" + b"".join(riff_chunk(b"icon", f) for f in frames))
    return riff_chunk(b"RIFF", b"ACON" + chunks)


def make_icons(work):
    out = folder("icons")
    singles = {}
    for depth in (1, 4, 8, 24, 32):
        for width, height in ((16, 16), (5, 3), (15, 7)):
            png = picture(os.path.join(work, "p%dx%d.png" % (width, height)), width, height, depth)
            path = os.path.join(out, "icotool_%d_%dx%d.ico" % (depth, width, height))
            run("icotool", "-c", "-b", str(depth), "-o", path, png)
            singles[(depth, width)] = read(path)
    raw = picture(os.path.join(work, "raw.png"), 24, 24)
    run("icotool", "-c", "-r", raw, "-o", os.path.join(out, "icotool_png.ico"))
    run("icotool", "-c", "-b", "8", "-r", raw, picture(os.path.join(work, "b.png"), 16, 16, 8),
        "-o", os.path.join(out, "icotool_png_and_bitmap.ico"))

    # One directory of every depth, and a PNG entry in the middle.
    every = [icon_entries(singles[(d, w)])[0] for d, w in ((1, 16), (4, 15), (8, 5), (24, 15), (32, 16))]
    every.insert(2, icon_entries(read(os.path.join(out, "icotool_png.ico")))[0])
    write(os.path.join(out, "every_depth.ico"), icon_file(every))

    cursors = []
    for depth, (x, y) in ((1, (0, 0)), (32, (3, 4)), (8, (15, 15))):
        path = os.path.join(out, "cursor_%d.cur" % depth)
        run("icotool", "-c", "--cursor", "-X", str(x), "-Y", str(y), "-b", str(depth), "-o", path,
            picture(os.path.join(work, "c%d.png" % depth), 16, 16, depth))
        cursors.append(read(path))
    write(os.path.join(out, "three_images.cur"), icon_file([icon_entries(c)[0] for c in cursors], kind=2))

    write(os.path.join(out, "plain.ani"), animated_cursor(cursors[:2], info=False))
    write(os.path.join(out, "rates_and_steps.ani"), animated_cursor(cursors, rates=[5, 9, 12, 3], steps=[0, 1, 2, 1]))
    write(os.path.join(out, "rates.ani"), animated_cursor(cursors, rates=[4, 8, 16]))

    png = picture(os.path.join(work, "m.png"), 32, 32)
    run("convert", png, "-define", "icon:auto-resize=32,16", os.path.join(out, "magick.ico"))
    with Image.open(png) as image:
        image.save(os.path.join(out, "pillow_png.ico"), sizes=[(16, 16), (32, 32)])
        image.save(os.path.join(out, "pillow_bmp.ico"), sizes=[(16, 16), (32, 32)], bitmap_format="bmp")

    # Images inside other data, as in a program's resources.
    junk = lambda n: bytes(random.choice([0, 40, 1, random.randrange(256)]) for _ in range(n))
    embedded = junk(300)
    for depth, width in ((4, 16), (32, 5), (1, 15)):
        embedded += icon_entries(singles[(depth, width)])[0][1] + junk(97)
    write(os.path.join(out, "embedded.bin"), embedded)

    tiny = icon_entries(singles[(1, 5)])[0]
    write(os.path.join(out, "many_images.ico"), icon_file([tiny] * 175))
    return out


def make_icon_import(icons):
    out = folder("ico-import")
    for name in sorted(os.listdir(icons)):
        if name.endswith(".ico") and "png" not in name and name != "many_images.ico":
            write(os.path.join(out, name), read(os.path.join(icons, name)))


# ---------------------------------------------------------------- PNG and zlib

def make_png():
    run("/usr/bin/python3", os.path.join(HERE, "..", "tests", "imaging", "peers", "png_table.py"), folder("png"))


def make_inflate():
    out = folder("inflate")
    for i in range(40):
        data = bytes(random.choice([random.randrange(256), 7]) for _ in range(random.randrange(1, 3000)))
        packer = zlib.compressobj(i % 10, zlib.DEFLATED, 15, 9, i % 5)
        write(os.path.join(out, "seed%d" % i), struct.pack(">H", len(data)) + packer.compress(data) + packer.flush())


# ---------------------------------------------------------------- Photoshop

def packbits_rows(rows):
    """Row byte counts, then the rows as PackBits packets."""
    packed = []
    for row in rows:
        out = b""
        i = 0
        while i < len(row):
            run_length = 1
            while i + run_length < len(row) and run_length < 128 and row[i + run_length] == row[i]:
                run_length += 1
            if run_length > 1:
                out += bytes([257 - run_length, row[i]])
                i += run_length
            else:
                literal = row[i:i + 1]
                i += 1
                while i < len(row) and len(literal) < 128 and (i + 1 >= len(row) or row[i + 1] != row[i]):
                    literal += row[i:i + 1]
                    i += 1
                out += bytes([len(literal) - 1]) + literal
        packed.append(out)
    return b"".join(struct.pack(">H", len(p)) for p in packed) + b"".join(packed)


def plane_rows(plane, width):
    return [plane[i:i + width] for i in range(0, len(plane), width)]


def channel_data(plane, width, rle):
    return struct.pack(">H", 1) + packbits_rows(plane_rows(plane, width)) if rle else struct.pack(">H", 0) + plane


def random_plane(width, height, values=256):
    return bytes(random.choice([random.randrange(values), 0, values - 1]) for _ in range(width * height))


def colour_table():
    return bytes(random.randrange(256) for _ in range(768))


def psd(mode, channels, width, height, colour_data=b"", layer_section=b"", image_data=b""):
    out = b"8BPS" + struct.pack(">H", 1) + bytes(6) + struct.pack(">HIIHH", channels, height, width, 8, mode)
    out += struct.pack(">I", len(colour_data)) + colour_data + struct.pack(">I", 0)
    if layer_section:
        info = struct.pack(">I", len(layer_section)) + layer_section
        out += struct.pack(">I", len(info) + 4) + info + struct.pack(">I", 0)
    else:
        out += struct.pack(">I", 0)
    return out + image_data


def layer_section(layers):
    """layers: (top, left, bottom, right, opacity, [(id, stored channel data)])"""
    records = struct.pack(">H", len(layers))
    data = b""
    for top, left, bottom, right, opacity, channels in layers:
        records += struct.pack(">iiiiH", top, left, bottom, right, len(channels))
        for channel_id, stored in channels:
            records += struct.pack(">hI", channel_id, len(stored))
            data += stored
        records += b"8BIMnorm" + bytes([opacity, 0, 0, 0]) + struct.pack(">I", 0)
    return records + data


# Channel identifiers of a layer with n channels in each mode; -1 is the transparency.
LAYER_CHANNELS = {
    1: {1: [0], 2: [-1, 0], 3: [-2, 0, -1]},
    2: {1: [0], 2: [0, -1]},
    3: {3: [0, 1, 2], 4: [-1, 0, 1, 2], 5: [-2, 0, 1, 2, -1]},
    4: {3: [0, 1, 2], 4: [-1, 0, 1, 2], 5: [0, 1, 2, -1, -2]},
}


def make_psd(work):
    out = folder("psd")
    pictures = {
        "rgb": "-seed 4 -size 7x5 plasma:fractal",
        "rgba": "-seed 5 -size 7x5 plasma:fractal -alpha set -channel A -fx 'i/w' +channel",
        "grey": "-size 7x5 gradient:black-white -colorspace gray",
        "indexed": "-seed 6 -size 7x5 plasma:fractal -colors 5 -type palette",
        "cmyk": "-seed 7 -size 6x4 plasma:fractal -colorspace cmyk",
        "layers": "-seed 8 -size 9x7 plasma:fractal \\( -size 9x7 plasma:fractal -repage +0+0 \\) "
                  "\\( -size 3x2 xc:red -repage +2+1 \\) \\( -size 3x3 xc:'rgba(0,0,255,0.5)' -repage -2+4 \\)",
    }
    for name, arguments in pictures.items():
        for compression in ("None", "RLE"):
            target = os.path.join(out, "magick_%s_%s.psd" % (name, compression))
            subprocess.run("convert %s -depth 8 -compress %s '%s'" % (arguments, compression, target),
                           shell=True, check=True)

    width, height = 5, 3
    for rle in (False, True):
        kind = "rle" if rle else "raw"
        for mode, counts in LAYER_CHANNELS.items():
            colours = colour_table() if mode == 2 else b""
            for count, ids in counts.items():
                channels = [(i, channel_data(random_plane(width, height), width, rle)) for i in ids]
                layers = [(0, 0, height, width, 255, channels),
                          (1, -1, height + 1, width - 1, 128, [(i, channel_data(random_plane(width, height), width, rle)) for i in ids])]
                write(os.path.join(out, "layers_%d_%dch_%s.psd" % (mode, count, kind)),
                      psd(mode, min(count, 5), width, height, colours, layer_section(layers)))
        # Files without a layer section: one compression word, then every channel.
        for mode, count in ((3, 3), (3, 4), (2, 1), (2, 2), (1, 1), (1, 2), (4, 4)):
            planes = [random_plane(width, height) for _ in range(count)]
            if rle:
                data = struct.pack(">H", 1) + packbits_rows([r for p in planes for r in plane_rows(p, width)])
            else:
                data = struct.pack(">H", 0) + b"".join(planes)
            colours = colour_table() if mode == 2 else b""
            write(os.path.join(out, "flat_%d_%dch_%s.psd" % (mode, count, kind)),
                  psd(mode, count, width, height, colours, image_data=data))


# ---------------------------------------------------------------- XML and templates

def stored_xml(document):
    """The file form: a line break before every tag that follows a tag, and one at the end."""
    return document.replace("><", ">\r\n<").encode("latin-1") + b"\r\n"


def make_xml():
    out = folder("xml")
    documents = {
        "settings": "<XML><Settings><Grid>True</Grid><Zoom>8</Zoom><State>2</State><Width>9000</Width>"
                    "<RecentFile1>/home/user/icons/a &amp; b.ico</RecentFile1><RecentFile2/>"
                    "<BlankIcon>32x32x32</BlankIcon><_256Compression>1</_256Compression></Settings></XML>",
        "messages": "<XML><Messages><DeleteIcon>True</DeleteIcon><ImportPicture>False</ImportPicture>"
                    "<Bad16Icons>True</Bad16Icons></Messages></XML>",
        "request": "<XML><Format>GWAPI</Format><Version>1</Version><DisplayName>Some &quot;App&quot;</DisplayName>"
                   "<Request><Request>Icon</Request><Filename>file:///tmp/out.ico</Filename></Request></XML>",
        "odd": "<?xml version=\"1.0\"?><xml a='1'><Settings ><Grid >x &lt;y&gt; &apos;z&apos;</Grid>"
               "<Empty /></Settings><!-- note --></xml>trailing",
    }
    for name, document in documents.items():
        write(os.path.join(out, name + ".xml"), stored_xml(document))


def make_templates():
    out = folder("templates")
    templates = {
        "Windows": "16,16,2,0\r\n32,32,2,0\r\n48,48,4,0\r\n256,256,4,1\r\n",
        "Odd lines": "24, 24, 3, 0\n\n16,32,1,0\nx,1,2,3\n1,1,1\n300,1,0,0\n64,64,4,1,9\n-1,2,0,0\n",
    }
    for name, text in templates.items():
        write(os.path.join(out, name + ".ini"), text.encode())


# ---------------------------------------------------------------- the companion programs' stores

def hive_quote(data):
    out = '"'
    for byte in data:
        if byte in b'\\"':
            out += "\\" + chr(byte)
        elif byte < 0x20 or byte == 0x7F:
            out += "\\x%02X" % byte
        else:
            out += chr(byte)
    return out + '"'


def hive(keys):
    """keys: (path, [(name, type word, bytes or number)]), every key after its parent."""
    lines = ["Glimworth registry hive 1"]
    for path, values in keys:
        lines.append("key " + hive_quote(path.encode()))
        for name, kind, data in values:
            text = str(data) if kind == "number" else hive_quote(data)
            lines.append("value %s %s %s" % (hive_quote(name.encode()), kind, text))
    return ("\n".join(lines) + "\n").encode("latin-1")


def key_chain(path, values):
    """Every key of the path from the root down, the values on the last."""
    parts = path.split("\\")
    return [("\\".join(parts[:k]), []) for k in range(1, len(parts))] + [(path, values)]


def make_hives():
    out = folder("hive")
    classes = [("", [])] + key_chain("Software\\Classes", [])
    for extension, progid, name in ((".ico", "Tarnwick.Glimworth.Icon", "Icon"),
                                    (".cur", "Tarnwick.Glimworth.Cursor", "Cursor"),
                                    (".ani", "Tarnwick.Glimworth.AnimatedCursor", "Animated Cursor")):
        classes += [("Software\\Classes\\" + extension, [("", "string", progid.encode() + b"\0")])]
        classes += [("Software\\Classes\\" + progid, [("", "string", name.encode() + b"\0")]),
                    ("Software\\Classes\\%s\\DefaultIcon" % progid, [("", "expand", b"%1\0")]),
                    ("Software\\Classes\\%s\\Shell" % progid, []),
                    ("Software\\Classes\\%s\\Shell\\Open" % progid, []),
                    ("Software\\Classes\\%s\\Shell\\Open\\Command" % progid,
                     [("", "string", b'"/opt/glimworth/glimworth" "%1"\0')])]
    write(os.path.join(out, "associations.hive"), hive(classes))

    icons = [("", [])] + key_chain("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Icons",
                                   [(str(i), "string", b"/home/user/Icons/%d.ico,0\0" % i) for i in (3, 4, 19, 43)])
    icons += key_chain("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\CLSID\\"
                       "{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\DefaultIcon", [("", "string", b"explorer.exe,0")])[-2:]
    icons += key_chain("Control Panel\\Desktop\\WindowMetrics",
                       [("Shell Icon BPP", "string", b"32\0"), ("Shell Icon Size", "string", b"32")])
    write(os.path.join(out, "shell_icons.hive"), hive(icons))

    odd = [("", [("", "number", 0), ("N", "number", 4294967295), ("bytes", "string", bytes(range(40))),
                 ("quote \" and \\", "expand", b'\\"\x7f\xff')])]
    odd += [("\u00c4pfel", [("gro\u00df", "string", b"")]), ("\u00e4PFEL", [("GROSS", "number", 7)]),
            ("k", []), ("k\\k", []), ("k\\k\\k", [("x", "string", b"deep")])]
    write(os.path.join(out, "odd.hive"), hive(odd))
    write(os.path.join(out, "empty.hive"), b"Glimworth registry hive 1\n")


def utf16(text, big_endian=False):
    return (b"\xfe\xff" + text.encode("utf-16-be")) if big_endian else (b"\xff\xfe" + text.encode("utf-16-le"))


def make_desktop_ini():
    out = folder("desktop-ini")
    texts = {
        "windows": "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\system32\\imageres.dll,-3\r\n"
                   "IconFile=folder.ico\r\nIconIndex=0\r\nInfoTip=Mine\r\n[ViewState]\r\nMode=\r\nVid=\r\n",
        "other_sections": "[LocalizedFileNames]\r\na.lnk=@shell32.dll,-21\r\n[ViewState]\r\nFolderType=Pictures\r\n",
        "odd": "  [.shellclassinfo]  \n  iconfile = old.ico\rICONINDEX=2\n\n[Other]\nIconFile=keep\n",
        "no_section": "; a comment\r\nIconFile=top.ico\r\n\r\n[A]\r\nx=1\r\n",
    }
    for name, text in texts.items():
        for k, (kind, data) in enumerate((("8bit", text.encode("latin-1")),
                                          ("utf8bom", b"\xef\xbb\xbf" + text.encode()),
                                          ("utf16le", utf16(text)), ("utf16be", utf16(text, True)))):
            write(os.path.join(out, "%s_%s.ini" % (name, kind)), bytes([k]) + data)
    unicode = "[.ShellClassInfo]\r\nIconFile=/f/\u20ac.ico\r\nIconIndex=0\r\nInfoTip=Caf\u00e9 \U0001F600\r\n"
    write(os.path.join(out, "unicode_utf16.ini"), b"\x02" + utf16(unicode))
    write(os.path.join(out, "unicode_utf8.ini"), b"\x83" + unicode.encode())
    write(os.path.join(out, "latin1_like_utf8.ini"), b"\x01[.ShellClassInfo]\r\nIconFile=\xe9\r\nInfoTip=\xc3\xa9\r\n")
    write(os.path.join(out, "empty.ini"), b"\x04")


# The run's own executable "glimworth" (fuzz_sortlink_list makes it).
FUZZ_EDITOR = "/tmp/glimworth-fuzz-sortlink/bin/glimworth"


def make_sortlink():
    out = folder("sortlink")
    root = '<XML Version="Tarnwick Glimworth">\r\n'

    def entry(name, value):
        return '<Param Name="%s" Value="%s"/>\r\n' % (name, value)

    lists = {
        "restore": root + "<Sortlink>\r\n" + entry("command", "1") + entry("icocommand", '"%s" "%%1"' % FUZZ_EDITOR) +
                   entry("ANICOMMAND", '"%s" %%1' % FUZZ_EDITOR) +
                   entry("curcommand", '"/tmp/glimworth-fuzz-sortlink/bin/../bin/glimworth"   %1  ') +
                   "</Sortlink>\r\n</XML>\r\n",
        "remove": root + "<Sortlink>\r\n" + entry("command", "") + "</Sortlink>\r\n</XML>\r\n",
        "nested": root + "  <Outer>\n    <Sortlink>\n      <Inner>\n" + entry("icocommand", "inner").rstrip() +
                  "\n      </Inner>\n" + entry("command", "1") + "    </Sortlink>\n  </Outer>\n</XML>\n",
        "bare": root + "Sortlink\n" + entry("command", '"quoted" "value"') + "<Param Name = \"curcommand\" Value =\"x\"/>\n"
                "<command>1</command>\n</XML>\n",
        "refused": root + "<Sortlink>\r\n" + entry("command", "1") +
                   entry("icocommand", '"%s" "%%1" & rm -rf ~' % FUZZ_EDITOR) +
                   entry("anicommand", '"/bin/ls" "%1"') + entry("curcommand", "glimworth %1") + "</Sortlink>\r\n</XML>\r\n",
    }
    for name, text in lists.items():
        write(os.path.join(out, name + ".xml"), text.encode())


def make_icon_locations():
    out = folder("icon-location")
    locations = ["shell32.dll,3", "explorer.exe,0", "/home/user/Icons/a,b.ico,0", "/home/user/Icons/plain.ico",
                 "C:\\Icons\\x.ico, -5 ", "a.ico,+7", "a.ico,9223372036854775807", "a.ico,-9223372036854775808",
                 "a.ico,99999999999999999999", ",", "a.ico,+-1", "32", " -1 "]
    for k, location in enumerate(locations):
        write(os.path.join(out, "location%d" % k), location.encode())


def main():
    with tempfile.TemporaryDirectory() as work:
        icons = make_icons(work)
        make_icon_import(icons)
        make_psd(work)
    make_png()
    make_inflate()
    make_xml()
    make_templates()
    make_hives()
    make_desktop_ini()
    make_sortlink()
    make_icon_locations()
    for name in sorted(os.listdir(ROOT)):
        sizes = [os.path.getsize(os.path.join(ROOT, name, f)) for f in os.listdir(os.path.join(ROOT, name))]
        print("%-14s %3d seeds, largest %6d bytes" % (name, len(sizes), max(sizes)))


main()
