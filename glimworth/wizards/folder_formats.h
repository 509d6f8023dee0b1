#pragma once
#include <array>
#include <string>

#include "glimworth/document/selection.h"
#include "glimworth/wizards/colour_key.h"

namespace glimworth {

// The nine formats of a folder icon: index = size index (0: 16 x 16,
// 1: 32 x 32, 2: 48 x 48) + 3 x depth index (0: 16 colours, 1: 256 colours,
// 2: alpha).
constexpr int FolderFormatCount = 9;
// The last column and row of a folder picture: at most 48 x 48 pixels.
constexpr int FolderPictureLimit = 47;
// The angle a format of 32 or 48 pixels gets when its picture is changed.
constexpr int ChangedPictureAngle = 337;

constexpr int FolderSizeIndex(int format) { return format % 3; }
constexpr int FolderDepthIndex(int format) { return format / 3; }
constexpr int FolderSide(int format) { return 16 * (FolderSizeIndex(format) + 1); }
constexpr int16_t FolderBitDepth(int format)
{
    constexpr int16_t depths[] = {4, 8, 32};
    return depths[FolderDepthIndex(format)];
}
// "16 x 16", "32 x 32" or "48 x 48".
std::string FolderSizeText(int format);
// "16 Colors", "256 Colors" or "Alpha" (also the key of its translation).
std::string FolderDepthText(int format);

// How the picture sits in one format, and the format's own copy of it.
struct FolderFormat {
    // Ranges of the adjust panel.
    static constexpr int MinSize = 0, MaxSize = 48;
    static constexpr int MinPosition = -48, MaxPosition = 48;
    static constexpr int MinAngle = 0, MaxAngle = 359;
    static constexpr int MinDensity = 0, MaxDensity = 255;

    int Width = 0;   // last column of the resized picture
    int Height = 0;  // last row
    int Left = 0;    // placement in units of 0.33 pixel
    int Top = 0;
    int Angle = 0;   // degrees
    int Density = 0; // added to the front flap's transparency
    // The picture with the mask colour already keyed out; its bounds are
    // the format's PictureMaxX and PictureMaxY.
    PixelBuffer Picture;
};
using FolderFormats = std::array<FolderFormat, FolderFormatCount>;

// The picture as a format keeps it: cells the key removes become
// TransparentColor at transparency 255.
PixelBuffer KeyedFolderPicture(const PixelBuffer& picture, const ColourKey& key);

// The default placement of a picture of the given last indexes in a format:
// fitted into the format's box and centred on its spot; angle for the 32-
// and 48-pixel formats (16-pixel formats are never turned); the front flap
// opaque for 16 colours and half see-through otherwise.
void PlaceDefault(FolderFormat& settings, int format, int pictureMaxX, int pictureMaxY, int angle);

// All nine formats laid out from one picture, unturned.
void LayOutAllFormats(FolderFormats& formats, const PixelBuffer& picture, const ColourKey& key);

// One format gets a new picture, laid out with ChangedPictureAngle.
void ChangeFormatPicture(FolderFormats& formats, int format, const PixelBuffer& picture, const ColourKey& key);

// The formats of the same size take this format's size, position, angle
// and density; their pictures stay their own.
void CopyToSameSize(FolderFormats& formats, int format);

} // namespace glimworth
