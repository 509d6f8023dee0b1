/*
 * Builds the colour strip's pictures and reads picks from them. Each PaletteKind picture is
 * painted once: a transparent checkerboard in columns 0-15 and an inverse one in 16-31, then the
 * columns for its kind. The Alpha picture starts its spectrum at column 16 instead of painting the
 * inverse cell. StripColour answers picks in the two cell ranges with special colours and
 * otherwise returns the cached picture's pixel, so the painted colours are the palette itself.
 */
#include "glimworth/canvas/colours/palette_strip.h"

#include <array>

#include "glimworth/document/drawing_state.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

constexpr int CellColumns = 16; // the transparent and the inverse cell
constexpr int SpectrumEnd = 240;

// The 4-bit strip's cells, 14 columns each from column 32: darker before
// lighter, unlike the palette's stored order.
constexpr int32_t StripSixteenColors[] = {
    RGB(0, 0, 0),   RGB(255, 255, 255), RGB(128, 128, 128), RGB(192, 192, 192), RGB(128, 0, 0),   RGB(255, 0, 0),
    RGB(128, 128, 0), RGB(255, 255, 0), RGB(0, 128, 0),     RGB(0, 255, 0),     RGB(0, 128, 128), RGB(0, 255, 255),
    RGB(0, 0, 128), RGB(0, 0, 255),     RGB(128, 0, 128),   RGB(255, 0, 255),
};

// Checkerboard of 4 x 4 squares, first at the top-left.
void PaintCell(QImage& picture, int left, int32_t first, int32_t second)
{
    // Pixel (x, y) takes first when x / 4 + y / 4 is even; for example (5, 2) gives 1, so it takes
    // second.
    for (int y = 0; y < PaletteStripHeight; ++y)
        for (int x = 0; x < CellColumns; ++x)
            picture.setPixel(left + x, y, ToQRgb(((x / 4 + y / 4) % 2 == 0) ? first : second));
}

void PaintColumns(QImage& picture, int left, int right, int32_t color)
{
    for (int y = 0; y < PaletteStripHeight; ++y)
        for (int x = left; x <= right; ++x)
            picture.setPixel(x, y, ToQRgb(color));
}

// The pure hue at position u of 0..1529: red, yellow, green, cyan, blue,
// magenta and back toward red, 255 steps between neighbours.
int32_t Hue(int u)
{
    // Six segments of 255 steps make 1530 positions; u / 255 picks the segment and u % 255 the
    // step within it, so u = 300 gives segment 1, step 45, RGB(210, 255, 0).
    const int step = u % 255;
    switch (u / 255) {
    case 0: return RGB(255, step, 0);
    case 1: return RGB(255 - step, 255, 0);
    case 2: return RGB(0, 255, step);
    case 3: return RGB(0, 255 - step, 255);
    case 4: return RGB(step, 0, 255);
    default: return RGB(255, 0, 255 - step);
    }
}

// Down a column: white, eight tints growing toward the hue by 32 of 255 a
// row, six shades from 238/255 of the hue down to 79/255, black.
int32_t SpectrumRow(int32_t hue, int row)
{
    if (row == 0)
        return RGB(255, 255, 255);
    if (row == PaletteStripHeight - 1)
        return RGB(0, 0, 0);
    // Tints move the channel from 255 toward its value by 16/255 at row 1 up to 240/255 at row 8
    // (a channel of 0 gives 239, then 15); shades scale the value by 238/255 at row 9 down to
    // 79/255 at row 14.
    const auto channel = [&](int value) {
        if (row <= 8)
            return 255 + RoundHalfEvenToInt((value - 255) * (32.0 * row - 16) / 255);
        return RoundHalfEvenToInt(value * (238 - 31.8 * (row - 9)) / 255);
    };
    return RGB(channel(GetRed(hue)), channel(GetGreen(hue)), channel(GetBlue(hue)));
}

void PaintSpectrum(QImage& picture, int left)
{
    const int width = SpectrumEnd - left;
    for (int x = left; x < SpectrumEnd; ++x) {
        // Spreads the spectrum's columns evenly over 0..1529: with left 32 the width is 208,
        // column 136 gives u 765 (pure cyan), and the last column gives 1522, so u stays below
        // 1530.
        const int32_t hue = Hue((x - left) * 1530 / width);
        for (int y = 0; y < PaletteStripHeight; ++y)
            picture.setPixel(x, y, ToQRgb(SpectrumRow(hue, y)));
    }
}

void PaintWhiteOverBlack(QImage& picture)
{
    for (int y = 0; y < PaletteStripHeight; ++y)
        for (int x = SpectrumEnd; x < PaletteStripWidth; ++x)
            picture.setPixel(x, y, ToQRgb(y < 8 ? RGB(255, 255, 255) : RGB(0, 0, 0)));
}

QImage MakePicture(PaletteKind kind)
{
    QImage picture(PaletteStripWidth, PaletteStripHeight, QImage::Format_RGB32);
    PaintCell(picture, 0, DrawingState::GridColor1, DrawingState::GridColor2);
    // The Alpha picture skips the inverse cell because its spectrum starts at column 16, where
    // 32-bit images pick colours rather than InverseColor.
    if (kind != PaletteKind::Alpha)
        PaintCell(picture, CellColumns, DrawingState::InvGridColor1, DrawingState::InvGridColor2);
    switch (kind) {
    case PaletteKind::Monochrome:
        // Monochrome has no white-over-black block: black fills columns 32-143 and white fills
        // 144-255.
        PaintColumns(picture, 32, 143, RGB(0, 0, 0));
        PaintColumns(picture, 144, 255, RGB(255, 255, 255));
        break;
    case PaletteKind::SixteenColors:
        // Sixteen cells of 14 columns fill columns 32-255 exactly; the last cell spans 242-255.
        for (int k = 0; k < 16; ++k)
            PaintColumns(picture, 32 + 14 * k, 45 + 14 * k, StripSixteenColors[k]);
        break;
    case PaletteKind::Alpha:
        PaintSpectrum(picture, CellColumns);
        PaintWhiteOverBlack(picture);
        break;
    // Unchanged paints exactly like RGB.
    case PaletteKind::Unchanged:
    case PaletteKind::RGB:
        PaintSpectrum(picture, 2 * CellColumns);
        PaintWhiteOverBlack(picture);
        break;
    }
    return picture;
}

} // namespace

PaletteKind PaletteFor(int depth)
{
    switch (depth) {
    case 1: return PaletteKind::Monochrome;
    case 4: return PaletteKind::SixteenColors;
    case 8:
    case 24: return PaletteKind::RGB;
    case 32: return PaletteKind::Alpha;
    default: return PaletteKind::Unchanged;
    }
}

const QImage& PaletteStripPicture(PaletteKind kind)
{
    // Built once, on the first call; the array must follow PaletteKind's declared order, because
    // the enum's value is the index.
    static const std::array<QImage, 5> pictures = {
        MakePicture(PaletteKind::Unchanged), MakePicture(PaletteKind::Monochrome),
        MakePicture(PaletteKind::SixteenColors), MakePicture(PaletteKind::RGB), MakePicture(PaletteKind::Alpha)};
    return pictures[static_cast<std::size_t>(kind)];
}

std::optional<int32_t> StripColour(PaletteKind picture, int depth, int x, int y)
{
    if (x < 0 || y < 0 || x >= PaletteStripWidth || y >= PaletteStripHeight)
        return std::nullopt;
    // The cell ranges are tested before the picture, so on depth 32 columns 16-31 fall through to
    // the pixels there; any other depth returns InverseColor there, whatever picture is passed.
    if (x < CellColumns)
        return TransparentColor;
    if (x < 2 * CellColumns && depth != 32)
        return InverseColor;
    return FromQRgb(PaletteStripPicture(picture).pixel(x, y));
}

} // namespace glimworth
