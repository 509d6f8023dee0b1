// Whole-image effects of the image object.
#include <array>

#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

void c32bppDIB::EraseDIB()
{
    // Zeroing every byte gives transparent black, which is why the alpha flag is set.
    std::fill(pixels_.begin(), pixels_.end(), 0);
    imageType_ = BlankImage;
    alpha_ = true;
}

bool c32bppDIB::CreateCheckerBoard(int checkerSize, int32_t firstColor, int32_t secondColor)
{
    if (!HasImage() || checkerSize < 1)
        return false;
    // Squares of checkerSize pixels alternate: with size 8, pixel (9, 3) falls in column 1, row 0,
    // whose sum is odd, so it takes secondColor.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            (void)SetPixel(x, y, ((x / checkerSize + y / checkerSize) % 2 == 0) ? firstColor : secondColor, 255);
    // Every pixel is now opaque, so the alpha flag is cleared.
    alpha_ = false;
    imageType_ = CheckerBoard;
    return true;
}

bool c32bppDIB::MakeGrayScale(int formula)
{
    // Red, green and blue weights in thousandths.
    constexpr std::array<std::array<int, 3>, 3> Weights{{{333, 334, 333}, {299, 587, 114}, {213, 715, 72}}};
    if (!HasImage() || formula < 0 || formula >= static_cast<int>(Weights.size()))
        return false;
    const auto& w = Weights[formula];
    for (std::size_t at = 0; at < pixels_.size(); at += 4) {
        // Pixels are stored blue, green, red, alpha, and the +500 rounds to the nearest value.
        // With formula 1, red 200, green 100, blue 50 gives (59800 + 58700 + 5700 + 500) / 1000 =
        // 124.
        const auto grey = static_cast<uint8_t>((pixels_[at + 2] * w[0] + pixels_[at + 1] * w[1] + pixels_[at] * w[2] + 500) / 1000);
        // Fully transparent pixels keep their colour bytes.
        if (pixels_[at + 3] != 0)
            pixels_[at] = pixels_[at + 1] = pixels_[at + 2] = grey;
    }
    return true;
}

bool c32bppDIB::MakeImageInverse()
{
    if (!HasImage())
        return false;
    for (std::size_t at = 0; at < pixels_.size(); at += 4)
        if (pixels_[at + 3] != 0)
            for (int c = 0; c < 3; ++c)
                pixels_[at + c] = static_cast<uint8_t>(255 - pixels_[at + c]);
    return true;
}

bool c32bppDIB::MakeTransparent(int32_t transparentColor)
{
    if (!HasImage())
        return false;
    // Red is in the low byte. Only fully opaque pixels matching all three channels are turned into
    // all-zero pixels.
    const uint8_t red = transparentColor & 255, green = (transparentColor >> 8) & 255, blue = (transparentColor >> 16) & 255;
    for (std::size_t at = 0; at < pixels_.size(); at += 4)
        if (pixels_[at + 3] == 255 && pixels_[at] == blue && pixels_[at + 1] == green && pixels_[at + 2] == red) {
            std::fill_n(pixels_.begin() + static_cast<long>(at), 4, 0);
            alpha_ = true;
        }
    return true;
}

c32bppDIB c32bppDIB::CreateDropShadow(int blurDepth, int32_t color) const
{
    c32bppDIB shadow(options_);
    if (!HasImage())
        return shadow;
    // The blur is clamped to 0 to 10, and the shadow grows by that amount on each side so the
    // blurred edge fits.
    const int blur = std::clamp(blurDepth, 0, 10);
    (void)shadow.InitializeDIB(width_ + 2 * blur, height_ + 2 * blur);
    // Box blur of the alpha silhouette over a (2 x blur + 1)-wide square.
    const int span = 2 * blur + 1;
    for (int y = 0; y < shadow.height_; ++y)
        for (int x = 0; x < shadow.width_; ++x) {
            int sum = 0;
            for (int dy = -blur; dy <= blur; ++dy)
                for (int dx = -blur; dx <= blur; ++dx) {
                    const int sx = x - blur + dx, sy = y - blur + dy;
                    // Window pixels outside the source image count as alpha 0.
                    if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_)
                        sum += pixels_[Offset(sx, sy) + 3];
                }
            (void)shadow.SetPixel(x, y, color, sum / (span * span));
        }
    return shadow;
}

} // namespace glimworth
