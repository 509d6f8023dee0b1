/*
 * Decodes a Photoshop file from a PhotoshopStream into the selection buffer. ReadHeader must run
 * first, because ReadImage and every step under it rely on the header's size, channel count and
 * colour mode. ReadImage reads the colour table and skips the image resources. It then takes
 * either the layer records with their channel data or the flattened image, and both paths end in
 * ComposePixels. Any size, count or length that cannot be right raises PhotoshopCorrupt through
 * Require, which ReadImage turns into Corrupt.
 */
#include "glimworth/document/imports/photoshop_decoder.h"

#include <algorithm>
#include <cstring>

#include "glimworth/document/imports/import_limits.h"
#include "glimworth/document/imports/packbits.h"
#include "glimworth/document/imports/photoshop_compose.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/colour_procedures.h"

namespace glimworth {

namespace {
constexpr char Signature[] = "8BPS";
constexpr int MaxChannels = 10;        // channels one layer may list
constexpr int32_t ColorTableLength = 768; // 256 red, 256 green, 256 blue bytes
// Edges stored above this value are read as negative; see ReadLayerEdge.
constexpr int32_t NegativeEdgeAbove = 32000;
constexpr int16_t TransparencyChannel = -1;
constexpr int HiddenFlag = 2; // of a layer record's flags byte

void Require(bool condition, const char* what)
{
    if (!condition)
        throw PhotoshopCorrupt(what);
}

// The mode's own channel count in a flattened image.
int ModeChannelCount(PhotoshopColorMode mode)
{
    switch (mode) {
    case PhotoshopColorMode::RGB: return 3;
    case PhotoshopColorMode::CMYK: return 4;
    default: return 1;
    }
}

// Sizes the buffer by its last column and row, then marks each colour cell empty so composition
// finds nothing below.
void FillTransparent(Selection& selection, int width, int height)
{
    selection.ResizeBuffer(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            selection.SelPixels.at(x, y, PixelSlab::ColourPlane) = TransparentColor;
}
} // namespace

PhotoshopOutcome PhotoshopDecoder::ReadHeader()
{
    try {
        uint8_t signature[4];
        stream_.ReadBytes(signature, sizeof signature);
        if (std::memcmp(signature, Signature, sizeof signature) != 0 || stream_.ReadPSDWord() != 1)
            return PhotoshopOutcome::NotSupported;
        // These are six reserved bytes.
        stream_.Skip(6);
        header_.Channels = static_cast<int>(stream_.ReadPSDWord());
        header_.Height = stream_.ReadPSDLong();
        header_.Width = stream_.ReadPSDLong();
        const uint32_t depth = stream_.ReadPSDWord();
        const uint32_t mode = stream_.ReadPSDWord();
        // Only 8 bits per channel and modes 1 to 4 pass, so the cast below always names an
        // enumerator.
        if (header_.Channels < 1 || header_.Channels > 5 || depth != 8 || mode < 1 || mode > 4)
            return PhotoshopOutcome::NotSupported;
        header_.ColorMode = static_cast<PhotoshopColorMode>(mode);
        return PhotoshopOutcome::Read;
    } catch (const PhotoshopCorrupt&) {
        // Too short to hold a header: not a Photoshop file.
        return PhotoshopOutcome::NotSupported;
    }
}

PhotoshopOutcome PhotoshopDecoder::ReadImage(Selection& selection)
{
    try {
        ReadColorTable();
        stream_.Skip(static_cast<std::size_t>(stream_.ReadPSDLong())); // image resources
        const auto layerAndMaskLength = static_cast<std::size_t>(stream_.ReadPSDLong());
        // A zero-length layer and mask section means the flattened image follows directly.
        if (layerAndMaskLength == 0) {
            ReadFlattenedImage(selection);
            return PhotoshopOutcome::Read;
        }
        // This is checked before sectionEnd is derived, so the later Seek to the flattened image
        // stays inside the data.
        Require(layerAndMaskLength <= stream_.Remaining(), "layer section longer than the file");
        const std::size_t sectionEnd = stream_.Position() + layerAndMaskLength;
        const auto layerInfoLength = static_cast<std::size_t>(stream_.ReadPSDLong());
        if (layerInfoLength == 0) {
            // A layer section without layers: the picture is the flattened image after it.
            stream_.Seek(sectionEnd);
            ReadFlattenedImage(selection);
            return PhotoshopOutcome::Read;
        }
        Require(layerInfoLength <= sectionEnd - stream_.Position(), "layer information longer than its section");
        ReadLayers(selection);
        return PhotoshopOutcome::Read;
    } catch (const PhotoshopCorrupt&) {
        return PhotoshopOutcome::Corrupt;
    } catch (const std::bad_alloc&) {
        return PhotoshopOutcome::Corrupt;
    }
}

void PhotoshopDecoder::ReadColorTable()
{
    const int32_t length = stream_.ReadPSDLong();
    if (length > 0) {
        // ReadPSDLong never yields a negative value, so any non-empty table must be exactly 768
        // bytes.
        Require(length == ColorTableLength, "colour table of an odd length");
        uint8_t channels[ColorTableLength];
        stream_.ReadBytes(channels, sizeof channels);
        colorTable_.resize(256);
        for (int i = 0; i < 256; ++i)
            colorTable_[i] = RGB(channels[i], channels[256 + i], channels[512 + i]);
    }
    // An indexed file needs the table, because ComposePixels looks up every pixel in it.
    Require(header_.ColorMode != PhotoshopColorMode::Indexed || !colorTable_.empty(), "indexed file without colours");
}

int PhotoshopDecoder::ColourChannelsUsed() const { return std::min(3, ModeChannelCount(header_.ColorMode)); }

int32_t PhotoshopDecoder::ReadLayerEdge()
{
    // The stored value loses its top bit; large values stand for negative ones.
    int64_t edge = stream_.ReadPSDLong();
    // For example, -10 is stored as 0xFFFFFFF6 and read as 0x7FFFFFF6 (2147483638); subtracting
    // 2^31 gives -10 again.
    if (edge > NegativeEdgeAbove)
        edge -= int64_t{1} << 31;
    Require(edge >= INT16_MIN && edge <= INT16_MAX, "layer edge outside the 16-bit range");
    return static_cast<int32_t>(edge);
}

PhotoshopDecoder::LayerRecord PhotoshopDecoder::ReadLayerRecord()
{
    LayerRecord layer;
    layer.Top = ReadLayerEdge();
    layer.Left = ReadLayerEdge();
    layer.Bottom = ReadLayerEdge();
    layer.Right = ReadLayerEdge();
    // A right edge left of the left edge, or a bottom above the top, would turn into huge sizes
    // when cast to size_t later.
    Require(layer.Width() >= 0 && layer.Height() >= 0, "layer with a negative size");
    const uint32_t channelCount = stream_.ReadPSDWord();
    Require(channelCount <= MaxChannels, "layer with too many channels");
    for (uint32_t i = 0; i < channelCount; ++i) {
        ChannelInfo channel;
        channel.Id = stream_.ReadSignedWord();
        channel.Length = stream_.ReadPSDLong();
        layer.Channels.push_back(channel);
    }
    stream_.Skip(8); // blend mode signature and key
    layer.Opacity = stream_.ReadPSDByte();
    stream_.Skip(1); // clipping
    layer.Hidden = (stream_.ReadPSDByte() & HiddenFlag) != 0;
    stream_.Skip(1); // filler
    stream_.Skip(static_cast<std::size_t>(stream_.ReadPSDLong())); // mask, blending ranges, name
    return layer;
}

void PhotoshopDecoder::ReadLayers(Selection& selection)
{
    // For example, a stored 65533 counts as 3 layers; a count of 0 still reads one record.
    const uint32_t storedCount = stream_.ReadPSDWord();
    // A negative count (the first alpha channel holds the merged transparency) counts by its magnitude.
    uint32_t count = storedCount > 32767 ? 65536 - storedCount : storedCount;
    if (count == 0)
        count = 1;
    // All records precede any channel data, so every record is read first and the channel data
    // afterwards, in record order.
    std::vector<LayerRecord> layers;
    // The buffer runs from the origin to the furthest right and bottom edges. Layers reaching left
    // of or above the origin do not move its start.
    int32_t right = 0;
    int32_t bottom = 0;
    for (uint32_t i = 0; i < count; ++i) {
        layers.push_back(ReadLayerRecord());
        right = std::max(right, layers.back().Right);
        bottom = std::max(bottom, layers.back().Bottom);
    }
    // Fails when the layers cover less than one pixel or more than the buffer allows.
    Require(FitsImportBuffer(right, bottom), "layers cover no picture of a size the buffer takes");
    FillTransparent(selection, right, bottom);
    // Layers are composed in file order, each one over what the earlier ones left.
    for (const LayerRecord& layer : layers)
        ReadLayerChannels(selection, layer);
}

void PhotoshopDecoder::ReadLayerChannels(Selection& selection, const LayerRecord& layer)
{
    const int colours = ColourChannelsUsed();
    const auto width = static_cast<std::size_t>(layer.Width());
    const auto height = static_cast<std::size_t>(layer.Height());
    // Only a visible layer that has every colour channel its mode needs is drawn.
    bool drawn = !layer.Hidden && width > 0 && height > 0;
    // The loop stops at the first colour id no channel carries. For example, an RGB layer with
    // channels -1, 0 and 1 is not drawn.
    for (int id = 0; id < colours && drawn; ++id)
        drawn = std::any_of(layer.Channels.begin(), layer.Channels.end(),
                            [id](const ChannelInfo& channel) { return channel.Id == id; });
    Require(!drawn || static_cast<int64_t>(width * height) <= MaxImportPixels, "layer larger than the buffer allows");

    std::array<std::vector<uint8_t>, 3> colourPlanes;
    std::vector<uint8_t> alphaPlane;
    Planes planes;
    for (const ChannelInfo& channel : layer.Channels) {
        const std::size_t start = stream_.Position();
        // Confines reads to this channel's recorded length; a length past the enclosing limit
        // throws.
        const std::size_t fileLimit = stream_.NarrowTo(static_cast<std::size_t>(channel.Length));
        if (drawn && channel.Id >= 0 && channel.Id < colours) {
            ReadChannel(colourPlanes[channel.Id], width, height);
            planes.Colour[channel.Id] = colourPlanes[channel.Id].data();
        } else if (drawn && channel.Id == TransparencyChannel) {
            ReadChannel(alphaPlane, width, height);
            planes.Alpha = alphaPlane.data();
        }
        stream_.RestoreLimit(fileLimit);
        // Restoring the limit and seeking to the recorded end skips channels that are not read,
        // such as masks and channels of undrawn layers, plus any unread rest of a read channel.
        stream_.Seek(start + static_cast<std::size_t>(channel.Length));
    }
    if (drawn)
        ComposePixels(selection.SelPixels, planes, layer.Left, layer.Top, layer.Width(), layer.Height(), layer.Opacity);
}

void PhotoshopDecoder::ReadChannel(std::vector<uint8_t>& plane, std::size_t width, std::size_t height)
{
    // Compression 0 is raw; any other value is read as PackBits.
    if (stream_.ReadPSDWord() == 0) {
        Require(stream_.Remaining() >= width * height, "channel shorter than its plane");
        plane.resize(width * height);
        stream_.ReadBytes(plane.data(), plane.size());
        return;
    }
    // This is tested before DecodePackBits allocates the plane; Remaining is bounded by the
    // channel's NarrowTo limit.
    Require(stream_.Remaining() >= MinimumPackBitsLength(width, height), "channel shorter than its rows");
    DecodePackBits(stream_, plane, width, height, view_);
}

void PhotoshopDecoder::ReadFlattenedImage(Selection& selection)
{
    const int32_t width = header_.Width;
    const int32_t height = header_.Height;
    const int modeChannels = ModeChannelCount(header_.ColorMode);
    Require(FitsImportBuffer(width, height), "picture of a size the buffer does not take");
    // Makes sure every colour plane that the composition reads is present.
    Require(header_.Channels >= modeChannels, "fewer channels than the colour mode has");
    FillTransparent(selection, width, height);

    // FitsImportBuffer keeps both factors below 32768, so the product fits.
    const auto planeSize = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto channels = static_cast<std::size_t>(header_.Channels);
    std::vector<uint8_t> data;
    // One compression word covers every channel of the flattened image.
    if (stream_.ReadPSDWord() == 0) {
        Require(stream_.Remaining() >= channels * planeSize, "image data too short");
        data.resize(channels * planeSize);
        stream_.ReadBytes(data.data(), data.size());
    } else {
        // One run of row counts for every row of every channel, then the rows channel after channel.
        Require(stream_.Remaining() >= MinimumPackBitsLength(width, channels * height), "image data too short");
        // The data is decoded as one plane of channels * height rows, so channel c starts at c *
        // planeSize.
        DecodePackBits(stream_, data, width, channels * height, view_);
    }
    Planes planes;
    // For CMYK only cyan, magenta and yellow are taken, standing in for red, green and blue.
    for (int i = 0; i < ColourChannelsUsed(); ++i)
        planes.Colour[i] = data.data() + i * planeSize;
    // The first channel after the mode's own is the transparency.
    if (header_.Channels > modeChannels)
        planes.Alpha = data.data() + modeChannels * planeSize;
    ComposePixels(selection.SelPixels, planes, 0, 0, width, height, 255);
}

void PhotoshopDecoder::ComposePixels(PixelBuffer& buffer, const Planes& planes, int left, int top, int width,
                                     int height, int opacity) const
{
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // i indexes the layer's own planes; x and y may be negative, and Compose drops such
            // pixels.
            const std::size_t i = static_cast<std::size_t>(width) * row + column;
            const int x = left + column;
            const int y = top + row;
            if (header_.ColorMode == PhotoshopColorMode::Indexed) {
                // The colour table's pixels take their transparency as it is, without the opacity.
                const int32_t color = colorTable_[planes.Colour[0][i]];
                // With a transparency channel, PutImportPixel makes opaque white empty. Without
                // one, the pixel is stored opaque, white included.
                if (planes.Alpha)
                    PutImportPixel(buffer, x, y, color, planes.Alpha[i]);
                else
                    PutImportPixelRGB(buffer, x, y, GetRed(color), GetGreen(color), GetBlue(color), 255);
                continue;
            }
            // The layer opacity caps each pixel's alpha. For example, alpha 200 in a layer of
            // opacity 128 is composed at 128.
            const int alpha = planes.Alpha ? std::min<int>(planes.Alpha[i], opacity) : opacity;
            if (header_.ColorMode == PhotoshopColorMode::Greyscale) {
                const int grey = planes.Colour[0][i];
                PutImportPixelRGB(buffer, x, y, grey, grey, grey, alpha);
            } else {
                PutImportPixelRGB(buffer, x, y, planes.Colour[0][i], planes.Colour[1][i], planes.Colour[2][i], alpha);
            }
        }
    }
}

} // namespace glimworth
