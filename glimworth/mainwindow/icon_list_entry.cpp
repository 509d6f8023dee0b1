/*
 * Lays out the image list as a strip of entries stacked top to bottom, each MaxY + 40 pixels tall,
 * and paints one entry at a time into a 256-pixel-wide image. IconEntryTops and GetIconListHeight
 * walk the same heights, so an entry's top plus its height is the next entry's top.
 * ScrollValueShowing and DelayBoxTop work from those tops. PaintIconEntry draws the pixels first
 * and then the texts from IconEntryTexts, which are placed below the picture's MaxY.
 */
#include "glimworth/mainwindow/icon_list_entry.h"

#include <algorithm>

#include <QPainter>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
constexpr int PictureTop = 2;

QColor ToQColor(int32_t color) { return QColor(GetRed(color), GetGreen(color), GetBlue(color)); }
} // namespace

// An image with MaxY 32 gives an entry 72 pixels tall.
int IconEntryHeight(const IconImageInfo& info) { return info.MaxY + 40; }

int GetIconListHeight(const IconDocument& document)
{
    int height = 0;
    for (int i = 0; i < document.ImageCount(); ++i)
        height += IconEntryHeight(document.Info(i));
    return height;
}

std::vector<int> IconEntryTops(const IconDocument& document)
{
    std::vector<int> tops;
    int top = 0;
    for (int i = 0; i < document.ImageCount(); ++i) {
        tops.push_back(top);
        top += IconEntryHeight(document.Info(i));
    }
    return tops;
}

std::optional<int> ScrollValueShowing(int top, int bottom, int offset, int view, int maximum)
{
    // Example with top 250, bottom 322, offset 100 and view 200: the top shows, but 322 > 300, so
    // the entry is not fully in view. value is 10, topmost 25 and bottommost 13, so the result is
    // 13, which scrolls to 130 and shows 130..330.
    if (top >= offset && (bottom <= offset + view || top == offset))
        return std::nullopt;
    const int step = IconListScrollStep;
    // The current offset is rounded to the nearest step: offset 104 gives 10, and 105 gives 11.
    const int value = (offset + step / 2) / step;
    // The last value that keeps the top in view, and the first that shows the bottom.
    const int topmost = top / step;
    // bottommost is the smallest step whose view reaches the entry's bottom, rounded up. The min
    // caps it at topmost, so an entry taller than the view shows its top.
    const int bottommost = std::min(topmost, (bottom - view + step - 1) / step);
    const int showing = value > topmost ? topmost : std::max(value, bottommost);
    return std::clamp(showing, 0, maximum);
}

// The box's bottom sits 2 pixels above the entry's bottom.
int DelayBoxTop(int entryTop, int entryHeight) { return entryTop + entryHeight - DelayBoxHeight - 2; }

std::string IconListCaption(int imageCount, bool aniMode)
{
    return std::string(aniMode ? "Frame List (" : "Icon List (") + std::to_string(imageCount) + "):";
}

std::vector<EntryText> IconEntryTexts(const IconDocument& document, int index, bool aniMode)
{
    if (!document.HasImage(index))
        return {};
    const IconImageInfo& info = document.Info(index);
    if (aniMode)
        return {{GetLangString("Constants", "Frame", "Frame") + " " + std::to_string(index + 1), info.MaxY + 5}};
    std::string depth = GetDepthName(info.BitDepth);
    if (info.Compressed == 1)
        depth += " - Compressed";
    return {{ImageSizeText(info), info.MaxY + 8},
            {depth, info.MaxY + 21}};
}

QImage PaintIconEntry(const IconDocument& document, int index, bool aniMode, EntryColors colors, const QFont& font)
{
    if (!document.HasImage(index))
        return {};
    const IconImageInfo& info = document.Info(index);
    const int height = IconEntryHeight(info);
    if (height < 1)
        return {};
    // RGB32 has no alpha, so the fill gives every pixel the background before any picture pixel is
    // drawn.
    QImage entry(IconEntryWidth, height, QImage::Format_RGB32);
    entry.fill(ToQColor(colors.Background));

    // Sides beyond MaxSide are cut, and rows also stop at the entry's height.
    const int width = std::min(info.Width(), IconDocument::MaxSide);
    const int rows = std::min(info.Height(), IconDocument::MaxSide);
    // Truncated toward zero: a 32-pixel image starts at column 112.
    const int originX = static_cast<int>(IconEntryWidth / 2.0 - info.MaxX / 2.0);
    const PixelSlab& slab = document.IconPixels[static_cast<std::size_t>(index)];
    for (int y = 0; y < rows && PictureTop + y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(entry.scanLine(PictureTop + y));
        for (int x = 0; x < width; ++x) {
            const int px = originX + x;
            if (px < 0 || px >= IconEntryWidth)
                continue;
            const int32_t color = slab.at(x, y, PixelSlab::ColourPlane);
            if (color == TransparentColor)
                continue;
            // Inverse pixels take the background's inverse; every other pixel is blended with the
            // background by its value in the transparency plane.
            const int32_t shown = color == InverseColor
                                      ? InvertColor(colors.Background)
                                      : BlendColors(color, colors.Background, slab.at(x, y, PixelSlab::TransparencyPlane));
            row[px] = ToQColor(shown).rgb();
        }
    }

    QPainter painter(&entry);
    painter.setFont(font);
    painter.setPen(ToQColor(colors.Text));
    // Each text box runs the full width, from the text's top down to the entry's bottom, so every
    // text is centred horizontally under the picture.
    for (const EntryText& line : IconEntryTexts(document, index, aniMode))
        painter.drawText(QRect(0, line.Top, IconEntryWidth, height - line.Top), Qt::AlignHCenter | Qt::AlignTop,
                         QString::fromStdString(line.Text));
    return entry;
}

} // namespace glimworth
