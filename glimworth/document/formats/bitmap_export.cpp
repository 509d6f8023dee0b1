/*
 * Turns one icon image into a plain picture and then into BMP bytes, for export where transparency
 * cannot be stored.
 */
#include "glimworth/document/formats/bitmap_export.h"

#include <QBuffer>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {

QImage ExportBitmapPicture(const IconDocument& document, int index, int32_t backColor)
{
    // A missing image gives a null QImage, which BitmapFileBytes turns into empty bytes.
    if (!document.HasImage(index))
        return {};
    const IconImageInfo& info = document.Info(index);
    QImage picture(info.Width(), info.Height(), QImage::Format_RGB32);
    for (int x = 0; x <= info.MaxX; ++x)
        for (int y = 0; y <= info.MaxY; ++y) {
            const int32_t color = document.Pixel(index, x, y, PixelSlab::ColourPlane);
            const int32_t transparency = document.Pixel(index, x, y, PixelSlab::TransparencyPlane);
            // The two marker colours are tested first, so they are never passed to BlendColors.
            const int32_t shown = color == TransparentColor ? backColor
                                  : color == InverseColor   ? InvertColor(backColor)
                                                            : BlendColors(color, backColor, transparency);
            picture.setPixel(x, y, ToQRgb(shown));
        }
    return picture;
}

std::vector<uint8_t> BitmapFileBytes(const QImage& picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The result is also empty when the BMP encoder fails. The buffer is opened first so that save
    // has a device to write to.
    if (picture.isNull() || !picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return {};
    const QByteArray& bytes = buffer.data();
    return {bytes.begin(), bytes.end()};
}

} // namespace glimworth
