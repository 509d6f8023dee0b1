// Drawing members of the image object, onto any Qt paint device.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

// Draws a source rectangle of the picture scaled into the destination, where a destination width
// or height of 0 takes the source's size. When Area refuses the source, nothing is drawn and false
// is returned. The painter's state is saved and restored around the drawing, so the opacity and
// smoothing set here never reach the caller.
bool c32bppDIB::Render(QPainter& painter, int destX, int destY, int destWidth, int destHeight, int srcX, int srcY, int srcWidth, int srcHeight, int opacity, bool grayScale) const
{
    const std::optional<QRect> source = Area(srcX, srcY, srcWidth, srcHeight);
    if (!source)
        return false;
    QImage picture = ToQImage().copy(*source);
    // Grey drawing converts a copy with formula 1 and leaves this image untouched.
    if (grayScale) {
        c32bppDIB grey;
        (void)grey.FromQImage(picture);
        (void)grey.MakeGrayScale(1);
        picture = grey.ToQImage();
    }
    painter.save();
    // Opacity is a percentage clamped to 0 to 100, so 50 becomes 0.5 and 150 becomes 1.0.
    painter.setOpacity(std::clamp(opacity, 0, 100) / 100.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, highQualityInterpolation_);
    painter.drawImage(QRect(destX, destY, destWidth == 0 ? source->width() : destWidth, destHeight == 0 ? source->height() : destHeight), picture);
    painter.restore();
    return true;
}

bool c32bppDIB::RotateAtTopLeft(QPainter& painter, double angle, int topX, int topY, int destWidth, int destHeight, int opacity) const
{
    if (!HasImage())
        return false;
    painter.save();
    // Translating before rotating turns the picture about (topX, topY), by the angle in degrees as
    // QPainter::rotate takes it.
    painter.translate(topX, topY);
    painter.rotate(angle);
    const bool drawn = Render(painter, 0, 0, destWidth, destHeight, 0, 0, 0, 0, opacity);
    painter.restore();
    return drawn;
}

bool c32bppDIB::RotateAtCenterPoint(QPainter& painter, double angle, int centerPointX, int centerPointY, int destWidth, int destHeight, int opacity) const
{
    if (!HasImage())
        return false;
    // The picture is centred on the rotated origin: a 100 x 60 picture is drawn from (-50, -30).
    const int width = destWidth == 0 ? width_ : destWidth, height = destHeight == 0 ? height_ : destHeight;
    painter.save();
    painter.translate(centerPointX, centerPointY);
    painter.rotate(angle);
    const bool drawn = Render(painter, -width / 2, -height / 2, width, height, 0, 0, 0, 0, opacity);
    painter.restore();
    return drawn;
}

bool c32bppDIB::RenderDropShadow_JIT(QPainter& painter, int x, int y, int blurDepth, int32_t color, int opacity) const
{
    // The shadow is built fresh on each call and drawn at its own size.
    return CreateDropShadow(blurDepth, color).Render(painter, x, y, 0, 0, 0, 0, 0, 0, opacity);
}

// Style 0 takes every pixel with any alpha, style 1 only fully opaque pixels, and style 2 the
// bounding rectangle of style 0's pixels. Each row is added as runs one pixel high, then shifted
// by the offsets.
QRegion c32bppDIB::CreateRegion(int style, int xOffset, int yOffset) const
{
    if (!HasImage() || style < 0 || style > 2)
        return {};
    QRegion region;
    for (int y = 0; y < height_; ++y) {
        int start = -1;
        // x runs one step past the width with alpha 0, so a run that reaches the right edge is
        // still closed.
        for (int x = 0; x <= width_; ++x) {
            const uint8_t alpha = x < width_ ? pixels_[Offset(x, y) + 3] : 0;
            const bool inside = style == 1 ? alpha == 255 : alpha != 0;
            if (inside && start < 0)
                start = x;
            if (!inside && start >= 0) {
                region += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    if (style == 2)
        region = region.boundingRect();
    return region.translated(xOffset, yOffset);
}

std::vector<std::string> c32bppDIB::GetDroppedFileNames(const QMimeData& data)
{
    std::vector<std::string> names;
    // Only local file URLs become names; any other URL is dropped.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            names.push_back(url.toLocalFile().toStdString());
    return names;
}

int c32bppDIB::GetPastedFileNames(std::vector<std::string>& listOfFiles)
{
    listOfFiles.clear();
    // Without a running QGuiApplication there is no clipboard, so the list stays empty and 0 is
    // returned.
    const QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr)
        listOfFiles = GetDroppedFileNames(*data);
    return static_cast<int>(listOfFiles.size());
}

} // namespace glimworth
