"""Writes zlib streams made by Python's zlib for the inflater tests.

Output: records of (u32 raw length, raw bytes, u32 stream length, stream),
little-endian, one record per (data, level, strategy) combination.
"""
import random
import struct
import sys
import zlib

random.seed(7)
random_data = bytes(random.getrandbits(8) for _ in range(40000))
# Filtered-image-like data: smooth gradients with noise and long runs.
image_data = bytearray()
for y in range(128):
    image_data.append(y % 5)
    for x in range(256):
        image_data += bytes(((x + y) & 255, (x * 3) & 255, (y * 7 + random.randrange(3)) & 255, 255))
text_data = b"".join(b"The quick brown fox %d jumps over the lazy dog. " % i for i in range(2000))
empty = b""

strategies = [zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED, zlib.Z_HUFFMAN_ONLY, zlib.Z_RLE, zlib.Z_FIXED]
with open(sys.argv[1], "wb") as out:
    for data in (random_data, bytes(image_data), text_data, empty):
        for level in range(10):
            for strategy in strategies:
                c = zlib.compressobj(level, zlib.DEFLATED, 15, 9, strategy)
                stream = c.compress(data) + c.flush()
                out.write(struct.pack("<I", len(data)) + data + struct.pack("<I", len(stream)) + stream)
