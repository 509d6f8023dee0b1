#pragma once
// Icon, cursor and RIFF files built byte by byte, for the cases no peer tool
// makes: odd layouts, broken fields, animated cursors.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace glimworth::test {

struct ByteWriter {
    std::vector<uint8_t> Bytes;

    ByteWriter& u8(uint32_t v) { Bytes.push_back(static_cast<uint8_t>(v)); return *this; }
    ByteWriter& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    ByteWriter& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    ByteWriter& text(const std::string& s) { Bytes.insert(Bytes.end(), s.begin(), s.end()); return *this; }
    ByteWriter& bytes(const std::vector<uint8_t>& b) { Bytes.insert(Bytes.end(), b.begin(), b.end()); return *this; }
    void PadRowTo4(std::size_t rowStart) { while ((Bytes.size() - rowStart) % 4) u8(0); }
};

// One bitmap-form image: BITMAPINFOHEADER, palette (RGB values, stored blue,
// green, red, 0), colour rows and AND rows, both bottom-up and padded.
// value(x, y) gives a palette index for 1..8 bits, an RGB value for 24 bits
// and alpha << 24 | RGB for 32 bits; y counts from the top.
inline std::vector<uint8_t> BitmapImage(int width, int height, int bitCount, const std::vector<int32_t>& palette,
                                        const std::function<uint32_t(int, int)>& value,
                                        const std::function<bool(int, int)>& masked)
{
    ByteWriter w;
    w.u32(40).u32(static_cast<uint32_t>(width)).u32(static_cast<uint32_t>(2 * height)).u16(1).u16(bitCount);
    w.u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    // A palette shorter than the depth asks for is filled up with black.
    const std::size_t entries = bitCount <= 8 ? std::size_t{1} << bitCount : 0;
    for (std::size_t i = 0; i < entries; ++i) {
        const int32_t c = i < palette.size() ? palette[i] : 0;
        w.u8(c >> 16).u8(c >> 8).u8(c).u8(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = w.Bytes.size();
        if (bitCount >= 24) {
            for (int x = 0; x < width; ++x) {
                const uint32_t v = value(x, y);
                w.u8(v >> 16).u8(v >> 8).u8(v);
                if (bitCount == 32)
                    w.u8(v >> 24);
            }
        } else {
            uint32_t bits = 0;
            int filled = 0;
            for (int x = 0; x < width; ++x) {
                bits = bits << bitCount | value(x, y);
                filled += bitCount;
                if (filled == 8) {
                    w.u8(bits);
                    bits = 0;
                    filled = 0;
                }
            }
            if (filled)
                w.u8(bits << (8 - filled));
        }
        w.PadRowTo4(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = w.Bytes.size();
        for (int x = 0; x < width; x += 8) {
            uint32_t bits = 0;
            for (int b = 0; b < 8; ++b)
                bits = bits << 1 | (x + b < width && masked(x + b, y) ? 1 : 0);
            w.u8(bits);
        }
        w.PadRowTo4(row);
    }
    return w.Bytes;
}

struct DirectoryEntry {
    std::vector<uint8_t> Data; // the image: bitmap form or PNG
    uint8_t Width = 16;        // 0 = 256
    uint8_t Height = 16;
    uint16_t Planes = 1;       // a cursor's hotspot x
    uint16_t BitCount = 32;    // a cursor's hotspot y
    uint8_t Reserved = 0;
};

// An icon (type 1) or cursor (type 2) file with the images after the directory.
inline std::vector<uint8_t> IconFile(const std::vector<DirectoryEntry>& entries, uint16_t type = 1)
{
    ByteWriter w;
    w.u16(0).u16(type).u16(static_cast<uint32_t>(entries.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
    for (const DirectoryEntry& e : entries) {
        w.u8(e.Width).u8(e.Height).u8(0).u8(e.Reserved).u16(e.Planes).u16(e.BitCount);
        w.u32(static_cast<uint32_t>(e.Data.size())).u32(offset);
        offset += static_cast<uint32_t>(e.Data.size());
    }
    for (const DirectoryEntry& e : entries)
        w.bytes(e.Data);
    return w.Bytes;
}

// A RIFF chunk: tag, size, data and a pad byte after odd-sized data.
inline std::vector<uint8_t> Chunk(const std::string& tag, const std::vector<uint8_t>& data)
{
    ByteWriter w;
    w.text(tag).u32(static_cast<uint32_t>(data.size())).bytes(data);
    if (data.size() % 2)
        w.u8(0);
    return w.Bytes;
}

inline std::vector<uint8_t> Words(const std::vector<uint32_t>& values)
{
    ByteWriter w;
    for (const uint32_t v : values)
        w.u32(v);
    return w.Bytes;
}

// A one-image cursor file of a w x w 32-bit image in one colour.
inline std::vector<uint8_t> FrameCursor(int width, uint32_t colour, uint16_t hotspotX, uint16_t hotspotY)
{
    const auto image = BitmapImage(width, width, 32, {}, [=](int, int) { return colour; },
                                   [](int, int) { return false; });
    return IconFile({{image, static_cast<uint8_t>(width), static_cast<uint8_t>(width), hotspotX, hotspotY}}, 2);
}

// The parts of an animated cursor: RIFF "ACON", an optional LIST INFO chunk,
// the anih chunk, further chunks and the frame list.
struct AniParts {
    std::vector<uint8_t> Info; // a whole LIST INFO chunk, or nothing
    uint32_t Frames = 3;
    uint32_t Steps = 3;
    uint32_t DefaultRate = 10;
    std::vector<uint8_t> BetweenAnihAndFrames; // rate, seq, other chunks
    int FramesInList = 3;
    std::vector<std::vector<uint8_t>> Cursors{}; // the frames' cursor files; empty: FramesInList plain ones
};

inline std::vector<uint8_t> AniFile(const AniParts& parts)
{
    ByteWriter anih;
    anih.u32(36).u32(parts.Frames).u32(parts.Steps).u32(0).u32(0).u32(0).u32(0).u32(parts.DefaultRate).u32(1);
    ByteWriter frames;
    frames.text("fram");
    for (int f = 0; f < parts.FramesInList && parts.Cursors.empty(); ++f)
        frames.bytes(Chunk("icon", FrameCursor(4 + f, 0xFF000000u | uint32_t(f + 1), 2, 3)));
    for (const std::vector<uint8_t>& cursor : parts.Cursors)
        frames.bytes(Chunk("icon", cursor));
    ByteWriter body;
    body.text("ACON").bytes(parts.Info).bytes(Chunk("anih", anih.Bytes)).bytes(parts.BetweenAnihAndFrames);
    body.bytes(Chunk("LIST", frames.Bytes));
    ByteWriter file;
    file.text("RIFF").u32(static_cast<uint32_t>(body.Bytes.size())).bytes(body.Bytes);
    return file.Bytes;
}

} // namespace glimworth::test
