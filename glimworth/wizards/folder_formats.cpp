/*
 * Works out the default layout of a picture in each of the nine folder formats and keeps those
 * layouts in step. Pictures are keyed first, with their masked cells turned transparent, and
 * PlaceDefault then sizes and centres them in a per-size box from Spots. LayOutAllFormats does
 * this for all nine formats from one picture and ChangeFormatPicture for a single one.
 * CopyToSameSize spreads one format's placement to the other two depths of its size.
 */
#include "glimworth/wizards/folder_formats.h"

#include <cmath>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/scale_to_fit.h"

namespace glimworth {
namespace {

// The box a picture is fitted into, and the spot the box stands on, by size.
struct DefaultSpot {
    int Box;
    int Left;
    int Top;
};
// Indexed by size index: 16, 32 and 48 pixels.
constexpr DefaultSpot Spots[] = {{11, 3, 0}, {22, 7, 1}, {32, 11, 1}};

} // namespace

std::string FolderSizeText(int format)
{
    const std::string side = std::to_string(FolderSide(format));
    return side + " x " + side;
}

std::string FolderDepthText(int format)
{
    constexpr const char* texts[] = {"16 Colors", "256 Colors", "Alpha"};
    return texts[FolderDepthIndex(format)];
}

PixelBuffer KeyedFolderPicture(const PixelBuffer& picture, const ColourKey& key)
{
    PixelBuffer keyed = picture;
    for (int y = 0; y <= keyed.MaxY(); ++y)
        for (int x = 0; x <= keyed.MaxX(); ++x)
            if (key.KeysOut(keyed.at(x, y, PixelSlab::ColourPlane))) {
                keyed.at(x, y, PixelSlab::ColourPlane) = TransparentColor;
                // Transparency 255 makes keyed cells fully transparent, so the drawing passes them
                // over.
                keyed.at(x, y, PixelSlab::TransparencyPlane) = 255;
            }
    return keyed;
}

void PlaceDefault(FolderFormat& settings, int format, int pictureMaxX, int pictureMaxY, int angle)
{
    const DefaultSpot& spot = Spots[FolderSizeIndex(format)];
    settings.Width = ScaleWidthToFit(pictureMaxX, pictureMaxY, spot.Box);
    settings.Height = ScaleHeightToFit(pictureMaxX, pictureMaxY, spot.Box);
    // A 32-pixel format (box 22, left 7) with Width 15 gives floor(3.5 + 7) = 10; with Width 22 it
    // gives 7.
    settings.Left = static_cast<int>(std::floor((spot.Box - settings.Width) / 2.0 + spot.Left));
    settings.Top = static_cast<int>(std::floor((spot.Box - settings.Height) / 2.0 + spot.Top));
    // 16-pixel formats get 0 whatever angle is passed.
    settings.Angle = FolderSizeIndex(format) == 0 ? 0 : angle;
    settings.Density = FolderDepthIndex(format) == 0 ? 0 : 128;
}

void LayOutAllFormats(FolderFormats& formats, const PixelBuffer& picture, const ColourKey& key)
{
    // Keyed once and copied into every format; the placement uses only the bounds, which keying
    // leaves unchanged.
    const PixelBuffer keyed = KeyedFolderPicture(picture, key);
    for (int format = 0; format < FolderFormatCount; ++format) {
        FolderFormat& settings = formats[static_cast<std::size_t>(format)];
        PlaceDefault(settings, format, picture.MaxX(), picture.MaxY(), 0);
        settings.Picture = keyed;
    }
}

void ChangeFormatPicture(FolderFormats& formats, int format, const PixelBuffer& picture, const ColourKey& key)
{
    FolderFormat& settings = formats[static_cast<std::size_t>(format)];
    // ChangedPictureAngle reaches only the 32- and 48-pixel formats, since PlaceDefault zeroes the
    // angle of 16-pixel ones.
    PlaceDefault(settings, format, picture.MaxX(), picture.MaxY(), ChangedPictureAngle);
    settings.Picture = KeyedFolderPicture(picture, key);
}

void CopyToSameSize(FolderFormats& formats, int format)
{
    const FolderFormat& source = formats[static_cast<std::size_t>(format)];
    // Same size index, stepping over the depths: format 4 visits 1, 4 and 7 and skips itself.
    for (int other = FolderSizeIndex(format); other < FolderFormatCount; other += 3) {
        FolderFormat& target = formats[static_cast<std::size_t>(other)];
        if (&target == &source)
            continue;
        target.Width = source.Width;
        target.Height = source.Height;
        target.Left = source.Left;
        target.Top = source.Top;
        target.Angle = source.Angle;
        target.Density = source.Density;
    }
}

} // namespace glimworth
