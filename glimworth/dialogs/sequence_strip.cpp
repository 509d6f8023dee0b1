/*
 * Keeps the sequence editor's strip as a vector of frame indices and turns drops at strip x
 * coordinates into inserts and moves. Load parses a stored sequence and Sequence writes it back.
 * DropCell and DropThumbnail cap x at EndX, then work through NearestCell, AddFrame and MoveIcon.
 * The scroll values come from the cell count and the pitch, and SequenceThumbnail paints one frame
 * for the strip.
 */
#include "glimworth/dialogs/sequence_strip.h"

#include <algorithm>
#include <cmath>

#include "glimworth/document/sequence_steps.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

void SequenceStrip::Load(const std::string& sequence, const IconDocument& document)
{
    cells_.clear();
    const int steps = CountSeqSteps(sequence);
    // The cap is part of the loop condition, so reading stops once 863 cells are kept, even if
    // steps remain.
    for (int step = 0; step < steps && Count() < MaxCells; ++step) {
        const int frame = GetSeqStep(sequence, step);
        if (document.HasImage(frame))
            cells_.push_back(frame);
    }
}

std::string SequenceStrip::Sequence() const
{
    std::string text;
    for (int frame : cells_)
        text += std::to_string(frame) + ",";
    return text;
}

bool SequenceStrip::AddFrame(int frame)
{
    if (Count() >= MaxCells)
        return false;
    cells_.push_back(frame);
    return true;
}

void SequenceStrip::MoveIcon(int from, int to)
{
    if (from < 0 || from >= Count() || to < 0 || to >= Count())
        return;
    const int kept = cells_[static_cast<std::size_t>(from)];
    // to was checked against the count before the erase. Inserting at it afterwards is still in
    // range, because the list is then one shorter and to may equal its new end.
    cells_.erase(cells_.begin() + from);
    cells_.insert(cells_.begin() + to, kept);
}

void SequenceStrip::RemoveIcon(int index)
{
    if (index >= 0 && index < Count())
        cells_.erase(cells_.begin() + index);
}

// x / 38 rounded halves to even: x 57 gives 1.5, which rounds to 2; x 19 gives 0.5, which rounds
// to 0.
int SequenceStrip::NearestCell(int x) { return RoundHalfEvenToInt(static_cast<double>(x) / Pitch); }

bool SequenceStrip::DropCell(int cell, int x)
{
    // The gap number minus one is the target position. Example: x 80 gives 2.1, rounded to 2, so
    // the cell moves to position 1. A drop below x 19 gives -1, which MoveIcon ignores.
    MoveIcon(cell, NearestCell(std::min(x, EndX())) - 1);
    return true;
}

bool SequenceStrip::DropThumbnail(int frame, int x)
{
    x = std::min(x, EndX());
    if (!AddFrame(frame))
        return false;
    // (Count() - 1) * Pitch is where the appended cell starts, so a drop there or to its left
    // moves it. Example: 3 cells become 4, and the new last cell starts at 114; x 40 gives
    // position 1.
    if (x <= (Count() - 1) * Pitch)
        MoveIcon(Count() - 1, NearestCell(x));
    return true;
}

int SequenceStrip::ScrollMax() const
{
    // Example: 9 cells make the strip 380 wide, and (380 - 365) / 10 = 1.5, rounded down to 1.
    return static_cast<int>(std::floor(static_cast<double>(Width() - VisibleWidth) / ScrollStep));
}

int IconListScrollMax(int count, int innerWidth)
{
    const int overflow = count * SequenceStrip::Pitch - innerWidth;
    // Here the steps are rounded halves to even instead. Example: 10 frames in 365 pixels overflow
    // by 15, which gives 1.5, rounded to 2.
    return overflow > 0 ? RoundHalfEvenToInt(static_cast<double>(overflow) / SequenceStrip::ScrollStep) : 0;
}

QImage SequenceThumbnail(const IconDocument& document, int frame)
{
    constexpr int Side = 32;
    QImage thumbnail(Side, Side, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    const IconImageInfo& info = document.Info(frame);
    // Only pixels inside both the frame's MaxX/MaxY and the 32-pixel side are painted; the rest
    // stay white.
    for (int x = 0; x <= std::min<int>(info.MaxX, Side - 1); ++x)
        for (int y = 0; y <= std::min<int>(info.MaxY, Side - 1); ++y) {
            const int32_t color = document.Pixel(frame, x, y, PixelSlab::ColourPlane);
            if (color == TransparentColor)
                continue;
            const int32_t shown = color == InverseColor
                                      ? RGB(0, 0, 0)
                                      : BlendColors(color, White, document.Pixel(frame, x, y, PixelSlab::TransparencyPlane));
            thumbnail.setPixel(x, y, ToQRgb(shown));
        }
    return thumbnail;
}

} // namespace glimworth
