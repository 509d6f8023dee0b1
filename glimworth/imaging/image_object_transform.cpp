// Size and orientation members of the image object.
#include <algorithm>

#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

// Computes a target size without changing the image. Mode 2 takes the destination size as is; mode
// 0 fits the image inside it keeping the aspect ratio, growing or shrinking; mode 1 only shrinks;
// other modes keep the current size. For 400x200 into 100x100 the ratio is min(0.25, 0.5), giving
// 100x50, while mode 1 into 800x800 keeps 400x200. Results are truncated and at least 1; with no
// image the outputs are left as they were.
void c32bppDIB::ScaleImage(int destWidth, int destHeight, int& newWidth, int& newHeight, int scaleMode) const
{
    if (!HasImage())
        return;
    newWidth = width_;
    newHeight = height_;
    if (scaleMode == 2) {
        newWidth = destWidth;
        newHeight = destHeight;
    } else if (scaleMode == 0 || scaleMode == 1) {
        const double ratio = std::min(double(destWidth) / width_, double(destHeight) / height_);
        if (scaleMode == 0 || ratio < 1) {
            newWidth = std::max(1, static_cast<int>(width_ * ratio));
            newHeight = std::max(1, static_cast<int>(height_ * ratio));
        }
    }
}

void c32bppDIB::CopyImageTo(c32bppDIB& target, int newWidth, int newHeight, bool copyOriginalFormat) const
{
    // The target is cleared and takes this object's options even when there is no image to copy.
    target.DestroyDIB();
    target.SetOptions(options_);
    target.SetHighQualityInterpolation(highQualityInterpolation_);
    if (!HasImage())
        return;
    // Zero keeps the current size; a negative size is scaled to its absolute value and then
    // mirrored on that axis, so -50 gives 50 columns flipped left to right.
    const int width = newWidth == 0 ? width_ : newWidth, height = newHeight == 0 ? height_ : newHeight;
    QImage copy = ToQImage();
    if (std::abs(width) != width_ || std::abs(height) != height_)
        copy = copy.scaled(std::abs(width), std::abs(height), Qt::IgnoreAspectRatio, highQualityInterpolation_ ? Qt::SmoothTransformation : Qt::FastTransformation);
    (void)target.FromQImage(copy.mirrored(width < 0, height < 0));
    // Set after FromQImage so the copy ends with this object's alpha flag and image type.
    target.SetAlpha(alpha_);
    target.SetImageType(imageType_);
    if (copyOriginalFormat)
        target.originalFormatBytes_ = originalFormatBytes_;
}

bool c32bppDIB::Resize(int newWidth, int newHeight)
{
    if (!HasImage() || newWidth < 1 || newHeight < 1)
        return false;
    if (newWidth == width_ && newHeight == height_)
        return true;
    c32bppDIB resized;
    // The original-format bytes travel with the resized copy, which then replaces this object.
    CopyImageTo(resized, newWidth, newHeight, true);
    *this = std::move(resized);
    return true;
}

bool c32bppDIB::TrimImage(bool updateDIB, int method, int& x, int& y, int& width, int& height)
{
    if (!HasImage() || !alpha_)
        return false;
    // method is a mask of sides to trim: 1 left, 2 top, 4 right, 8 bottom, with 0 meaning all
    // four. Untrimmed sides stay at the image edge, so visible columns 3 to 7 of 10 with method 1
    // give x 3 and width 7.
    const int sides = method == 0 ? 15 : method;
    QRect visible;
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column)
            if (pixels_[Offset(column, row) + 3] != 0)
                visible |= QRect(column, row, 1, 1);
    // A fully transparent image returns false with the outputs untouched.
    if (visible.isEmpty())
        return false;
    const int left = sides & 1 ? visible.left() : 0, top = sides & 2 ? visible.top() : 0;
    const int right = sides & 4 ? visible.right() : width_ - 1, bottom = sides & 8 ? visible.bottom() : height_ - 1;
    x = left;
    y = top;
    width = right - left + 1;
    height = bottom - top + 1;
    if (updateDIB && (width != width_ || height != height_)) {
        // Alpha flag, type and original bytes are saved around the rebuild so they survive it.
        const bool alpha = alpha_;
        const int type = imageType_;
        std::vector<uint8_t> kept = originalFormatBytes_;
        (void)FromQImage(ToQImage().copy(x, y, width, height));
        alpha_ = alpha;
        imageType_ = type;
        originalFormatBytes_ = std::move(kept);
    }
    return true;
}

bool c32bppDIB::MirrorImage(bool mirrorAxisX, bool mirrorAxisY)
{
    if (!HasImage())
        return false;
    if (!mirrorAxisX && !mirrorAxisY)
        return true;
    for (int row = 0; row < height_; ++row) {
        // mirrorAxisX flips rows top to bottom; mirrorAxisY flips columns left to right.
        const int toRow = mirrorAxisX ? height_ - 1 - row : row;
        for (int column = 0; column < width_; ++column) {
            const int toColumn = mirrorAxisY ? width_ - 1 - column : column;
            // Swap each pair once: visit a pixel only before its partner.
            if (std::pair(toRow, toColumn) <= std::pair(row, column))
                continue;
            std::swap_ranges(pixels_.begin() + static_cast<long>(Offset(column, row)), pixels_.begin() + static_cast<long>(Offset(column, row) + 4), pixels_.begin() + static_cast<long>(Offset(toColumn, toRow)));
        }
    }
    return true;
}

} // namespace glimworth
