#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/imports/photoshop_stream.h"
#include "glimworth/document/selection.h"

namespace glimworth {

enum class PhotoshopColorMode : uint16_t { Greyscale = 1, Indexed = 2, RGB = 3, CMYK = 4 };

struct PhotoshopHeader {
    int Channels = 0;
    int32_t Height = 0; // of the flattened image
    int32_t Width = 0;
    PhotoshopColorMode ColorMode = PhotoshopColorMode::RGB;
};

enum class PhotoshopOutcome {
    Read,
    NotSupported, // not a Photoshop file, or one of a kind this reader does not take
    Corrupt,      // damaged: a size, count or length that cannot be right, or data that ends early
};

// Reads an Adobe Photoshop file (version 1, 8 bits per channel) into the
// selection buffer. A file with layers is composed layer by layer, bottom
// first, into a buffer that covers them all (pixels left of or above the
// origin are dropped; hidden layers are left out of the picture, not out of
// the buffer's size); a file without layers is read from its flattened
// image. Colours are taken over without colour management: CMYK channels
// stand in for red, green and blue.
class PhotoshopDecoder {
public:
    PhotoshopDecoder(const std::vector<uint8_t>& bytes, DocumentView& view) : stream_(bytes), view_(view) {}

    // Signature, version, channel count (1 to 5), depth (8) and colour mode
    // (1 to 4); NotSupported when any of them is not one this reader takes.
    [[nodiscard]] PhotoshopOutcome ReadHeader();
    const PhotoshopHeader& Header() const { return header_; }

    // The rest of the file, after a good ReadHeader. On Corrupt the buffer
    // may be partly filled.
    [[nodiscard]] PhotoshopOutcome ReadImage(Selection& selection);

private:
    struct ChannelInfo {
        int16_t Id = 0; // 0, 1, 2 ... colour; -1 transparency; -2, -3 masks
        int32_t Length = 0;
    };
    struct LayerRecord {
        int32_t Top = 0, Left = 0, Bottom = 0, Right = 0;
        int Opacity = 255;
        bool Hidden = false; // switched off in the file: not part of the picture
        std::vector<ChannelInfo> Channels;
        int32_t Width() const { return Right - Left; }
        int32_t Height() const { return Bottom - Top; }
    };
    // Byte planes of one picture, row after row; Alpha null when it has none.
    struct Planes {
        std::array<const uint8_t*, 3> Colour{};
        const uint8_t* Alpha = nullptr;
    };

    void ReadColorTable();
    void ReadLayers(Selection& selection);
    LayerRecord ReadLayerRecord();
    int32_t ReadLayerEdge();
    void ReadLayerChannels(Selection& selection, const LayerRecord& layer);
    void ReadChannel(std::vector<uint8_t>& plane, std::size_t width, std::size_t height);
    void ReadFlattenedImage(Selection& selection);
    void ComposePixels(PixelBuffer& buffer, const Planes& planes, int left, int top, int width, int height,
                       int opacity) const;
    // Colour channels the mode's pixels are made of (the first three of CMYK).
    int ColourChannelsUsed() const;

    PhotoshopStream stream_;
    DocumentView& view_;
    PhotoshopHeader header_;
    std::vector<int32_t> colorTable_; // 256 entries, or empty when the file has none
};

} // namespace glimworth
