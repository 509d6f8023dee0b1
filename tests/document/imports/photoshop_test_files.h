/*
 * Builds small Photoshop files in memory so tests can describe a file as plain structs and turn it
 * into bytes with BuildPsd. A PsdFile holds the header fields, colour data, optional layers and
 * the flattened image. Each PsdLayer holds its bounds, opacity, flags and channels, and each
 * PsdChannel carries its bytes already prefixed with the compression word. PsdWriter appends
 * big-endian words and longs to one growing vector: LayerInfo uses it for the layer records and
 * channel data, and BuildPsd wraps that in the header and section lengths. Every field is written
 * as given, so a test can set counts and lengths that disagree with the data.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Small Photoshop files built byte by byte, for the cases no tool writes:
// channels in an unusual order, damaged lengths and counts, layer opacity.
namespace glimworth {

struct PsdChannel {
    // Written as a 16-bit word through a uint16_t cast, so an id of -1 is stored as 0xFFFF.
    int16_t Id = 0;
    std::vector<uint8_t> Data; // compression word and channel bytes, as stored
};

// A channel stored without compression.
inline PsdChannel RawChannel(int16_t id, std::vector<uint8_t> bytes)
{
    // Two zero bytes at the front form the compression word, and LayerInfo counts them in the
    // channel length, so four channel bytes are recorded as length 6.
    bytes.insert(bytes.begin(), 2, 0);
    return PsdChannel{id, std::move(bytes)};
}

struct PsdLayer {
    // Each bound is cast to uint32_t and written as a long, so a negative bound is stored in two's
    // complement.
    int32_t Top = 0, Left = 0, Bottom = 0, Right = 0;
    uint8_t Opacity = 255;
    std::vector<PsdChannel> Channels;
    uint8_t Flags = 0; // 2: hidden
};

// Nothing here is checked against Layers or ImageData, which is how a test builds a header that
// promises more than the file holds.
struct PsdFile {
    uint16_t Channels = 3;
    uint32_t Width = 1, Height = 1;
    uint16_t Depth = 8;
    uint16_t Mode = 3;
    std::vector<uint8_t> ColorData;
    bool HasLayerSection = true;
    std::vector<PsdLayer> Layers;
    std::vector<uint8_t> ImageData; // the flattened image: compression word and bytes
};

class PsdWriter {
public:
    // Writes the low 16 bits, high byte first, and drops any higher bits: Word(0x12345) appends 23
    // 45.
    void Word(uint32_t value)
    {
        bytes.push_back(static_cast<uint8_t>(value >> 8));
        bytes.push_back(static_cast<uint8_t>(value));
    }
    // Big-endian 32 bits: Long(0x01020304) appends 01 02 03 04.
    void Long(uint32_t value)
    {
        Word(value >> 16);
        Word(value & 0xFFFF);
    }
    void Append(const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void Text(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    std::vector<uint8_t> bytes;
};

inline std::vector<uint8_t> LayerInfo(const std::vector<PsdLayer>& layers)
{
    PsdWriter info;
    info.Word(static_cast<uint32_t>(layers.size()));
    for (const PsdLayer& layer : layers) {
        info.Long(static_cast<uint32_t>(layer.Top));
        info.Long(static_cast<uint32_t>(layer.Left));
        info.Long(static_cast<uint32_t>(layer.Bottom));
        info.Long(static_cast<uint32_t>(layer.Right));
        info.Word(static_cast<uint32_t>(layer.Channels.size()));
        for (const PsdChannel& channel : layer.Channels) {
            info.Word(static_cast<uint16_t>(channel.Id));
            // The length is Data.size() with the compression word included, so it matches exactly
            // what the loop at the end appends for this channel.
            info.Long(static_cast<uint32_t>(channel.Data.size()));
        }
        info.Text("8BIMnorm");
        info.bytes.push_back(layer.Opacity);
        info.Append({0, layer.Flags, 0}); // clipping, flags, filler
        // A zero extra-data length, so nothing else follows this layer's record.
        info.Long(0);
    }
    // Channel data follows all the records, layer by layer and channel by channel, in the same
    // order as the records list them.
    for (const PsdLayer& layer : layers)
        for (const PsdChannel& channel : layer.Channels)
            info.Append(channel.Data);
    return info.bytes;
}

inline std::vector<uint8_t> BuildPsd(const PsdFile& file)
{
    PsdWriter out;
    out.Text("8BPS");
    // Version 1, then six reserved zero bytes.
    out.Word(1);
    out.Append({0, 0, 0, 0, 0, 0});
    out.Word(file.Channels);
    // Height is written before width.
    out.Long(file.Height);
    out.Long(file.Width);
    out.Word(file.Depth);
    out.Word(file.Mode);
    out.Long(static_cast<uint32_t>(file.ColorData.size()));
    out.Append(file.ColorData);
    out.Long(0); // image resources
    if (file.HasLayerSection) {
        const std::vector<uint8_t> info = LayerInfo(file.Layers);
        // The section length adds 8 for the four-byte info length and the four-byte global mask
        // length that sit inside the section along with the info.
        out.Long(static_cast<uint32_t>(info.size() + 8));
        out.Long(static_cast<uint32_t>(info.size()));
        out.Append(info);
        out.Long(0); // global layer mask
    } else {
        // Without layers, the whole layer and mask section is a single zero length.
        out.Long(0);
    }
    // Appended as given, compression word included; nothing compares it with Channels, Width or
    // Height.
    out.Append(file.ImageData);
    return out.bytes;
}

} // namespace glimworth
