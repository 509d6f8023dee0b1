/*
 * Builds the strings and small pictures of the properties dialog from an IconDocument.
 * DocumentTexts walks every image and adds up a file size, a play time and a star per compressed
 * image. ImageTexts sizes one image as if it stood alone in a file. Numbers pass through
 * PropertiesRound and then PropertiesNumber, so fractions use the locale's decimal sign but never
 * grouping. ImagePictures paints the selected image onto two opaque boxes filled with the dialog's
 * background.
 */
#include "glimworth/dialogs/document_properties_texts.h"

#include <cmath>

#include "glimworth/document/depth_name.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"

namespace glimworth {
namespace {

// Bytes of the file's header and of each image's directory entry, added to the image bytes to give
// a file size.
constexpr int IconDirectoryHeader = 6;
constexpr int IconDirectoryEntry = 16;
// Rates are counted in jiffies, sixty to the second.
constexpr double JiffiesPerSecond = 60;

// Example: 4286 bytes is 4.1855 KB, which rounds to one decimal and becomes "4.2 KB".
std::string KilobyteText(double bytes, const QLocale& locale)
{
    return PropertiesNumber(PropertiesRound(bytes / 1024, 1), locale) + " KB";
}

std::string SecondsText(double seconds, const QLocale& locale)
{
    return PropertiesNumber(PropertiesRound(seconds, 2), locale) + " " +
           GetLangString("Constants", "Seconds", "seconds");
}

// RGB32 keeps the box opaque, so background and drawn pixels need no alpha.
QImage FilledBox(int side, int32_t background)
{
    QImage box(side, side, QImage::Format_RGB32);
    box.fill(ToQRgb(background));
    return box;
}

// Writes outside the box are dropped. This lets larger images be cut off at the 48 box's edges and
// beyond 32 in the animated-cursor box.
void SetBoxPixel(QImage& box, int x, int y, int32_t color)
{
    if (x >= 0 && y >= 0 && x < box.width() && y < box.height())
        box.setPixel(x, y, ToQRgb(color));
}

} // namespace

// Any depth other than 1, 4, 8, 24 or 32 gives an empty string.
std::string NumberColors(int depth)
{
    const std::string colors = GetLangString("Constants", "Colors", "Colors");
    switch (depth) {
    case 1: return "2 " + colors;
    case 4: return "16 " + colors;
    case 8: return "256 " + colors;
    case 24: return "24 bit";
    case 32: return "32 bit";
    default: return {};
    }
}

int32_t PropRBytes(const IconDocument& document, int index) { return GetImageEntrySize(document.Info(index)); }

// Example with 1 decimal: 4.1855 prints as "4.1855", so separator is 2 and 8 - 2 = 6 > 1, and the
// value is rounded to 4.2. 1234567.89 gives separator 8, 0 <= 1, and the value comes back
// unrounded.
double PropertiesRound(double value, int decimals)
{
    const QString text = QString::number(value, 'g', 15);
    const qsizetype separator = text.indexOf('.') + 1; // 1-based, 0 when whole
    if (8 - separator <= decimals)
        return value;
    const double scale = std::pow(10.0, decimals);
    // Adding ±0.5 before trunc rounds half away from zero: 0.125 at 2 decimals gives trunc(13) /
    // 100 = 0.13, and -0.125 gives -0.13.
    return std::trunc(value * scale + (value < 0 ? -0.5 : 0.5)) / scale;
}

std::string PropertiesNumber(double value, const QLocale& locale)
{
    // Works on a copy, so the caller's locale keeps its options. Without OmitGroupSeparator, 12345
    // would read "12,345" in an English locale.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 15 digits drops trailing zeros, so 4.20 prints as "4.2".
    return plain.toString(value, 'g', 15).toStdString();
}

std::string ByteSizeText(int32_t bytes, const QLocale& locale)
{
    // Byte counts use std::to_string, so they never take the locale's grouping.
    return std::to_string(bytes) + " bytes (" + KilobyteText(bytes, locale) + ")";
}

DocumentPropertiesTexts DocumentTexts(const IconDocument& document, const QLocale& locale)
{
    DocumentPropertiesTexts texts;
    double total = 0;
    double milliseconds = 0;
    std::string stars;
    // LastIcon is an index, so the loop includes it.
    for (int image = 0; image <= document.LastIcon; ++image) {
        const IconImageInfo& info = document.Info(image);
        texts.Entries.push_back(ImageSizeText(info) + "   " + GetDepthName(info.BitDepth));
        // Each image adds its bytes and one directory entry. The header is added once after the
        // loop. Two 4264-byte images give 2 * (4264 + 16) + 6 = 8566 bytes, which reads "8.4 KB".
        total += PropRBytes(document, image) + IconDirectoryEntry;
        // Summed as a double in milliseconds, so fractions survive. Rate 10 adds 166.67 ms.
        milliseconds += info.Rate / JiffiesPerSecond * 1000;
        // Only the value 1 counts as compressed.
        if (info.Compressed == 1) {
            texts.ShowCompressionNote = true;
            stars += "*";
        }
    }
    total += IconDirectoryHeader;
    // The stars mark a total that counts compressed images at their bitmap size.
    texts.TotalSize = KilobyteText(total, locale) + stars;
    // LastIcon 0 means exactly one image, which chooses the singular word.
    texts.Icons = document.LastIcon == 0
                      ? "1 " + GetLangString("Constants", "Icon", "Icon")
                      : std::to_string(document.ImageCount()) + " " + GetLangString("Constants", "Icons", "Icons");
    texts.Duration = SecondsText(milliseconds / 1000, locale);
    texts.FileName = document.FileNamed ? GetFileName(document.FileName)
                                        : GetLangString("Constants", "Untitled", "untitled");
    return texts;
}

ImagePropertiesTexts ImageTexts(const IconDocument& document, int index, const QLocale& locale)
{
    const IconImageInfo& info = document.Info(index);
    // One image alone in a file: 4264 image bytes + 6 + 16 = 4286, which reads "4286 bytes (4.2
    // KB)".
    const int32_t size = PropRBytes(document, index) + IconDirectoryHeader + IconDirectoryEntry;
    ImagePropertiesTexts texts;
    texts.SizeANI = ByteSizeText(size, locale);
    texts.Size = texts.SizeANI + (info.Compressed == 1 ? "*" : "");
    texts.Palette = NumberColors(info.BitDepth);
    texts.Rate = std::to_string(info.Rate) + " " + GetLangString("Constants", "Jiffies", "jiffies") + "  (" +
                 SecondsText(info.Rate / JiffiesPerSecond, locale) + ")";
    return texts;
}

PropertiesPictures ImagePictures(const IconDocument& document, int index, int32_t background)
{
    constexpr int IconSide = 48;
    constexpr int FrameSide = 32;
    PropertiesPictures pictures{FilledBox(IconSide, background), FilledBox(FrameSide, background)};
    const IconImageInfo& info = document.Info(index);
    // MaxX is the last index, so a 32-wide image (MaxX 31) starts at floor(17 / 2) = 8. A 256-wide
    // image starts at -104 and shows only its middle 48 columns.
    const int offsetX = static_cast<int>(std::floor((IconSide - info.MaxX) / 2.0));
    const int offsetY = static_cast<int>(std::floor((IconSide - info.MaxY) / 2.0));
    for (int x = 0; x <= info.MaxX; ++x)
        for (int y = 0; y <= info.MaxY; ++y) {
            const int32_t color = document.Pixel(index, x, y, PixelSlab::ColourPlane);
            // Transparent pixels leave the background that FilledBox put in both boxes.
            if (color == TransparentColor)
                continue;
            // The 32 box is not written here and keeps its fill.
            if (color == InverseColor) {
                SetBoxPixel(pictures.Icon, offsetX + x, offsetY + y, background);
                continue;
            }
            const int32_t shown = BlendColors(color, background, document.Pixel(index, x, y, PixelSlab::TransparencyPlane));
            SetBoxPixel(pictures.Icon, offsetX + x, offsetY + y, shown);
            // No offset, so only x and y below 32 land in the animated-cursor box.
            SetBoxPixel(pictures.IconANI, x, y, shown);
        }
    return pictures;
}

} // namespace glimworth
