#pragma once
#include <string>
#include <vector>

#include <QImage>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The sequence editor's film strip: the frame index of each cell, in play
// order. Cells sit at a pitch of 38 pixels; the strip is one cell wider than
// its cells, so that a drop behind the last one has room.
class SequenceStrip {
public:
    static constexpr int Pitch = 38;
    // Cell 862 starts at 32756; the next would pass a 16-bit coordinate.
    static constexpr int MaxCells = 863;
    static constexpr int VisibleWidth = 365;
    static constexpr int ScrollStep = 10;
    static constexpr int StripLeft = 5;

    // The stored order: each entry that names a frame of the document, up to
    // the cap; entries that name no frame or are no number are skipped.
    void Load(const std::string& sequence, const IconDocument& document);
    // Each cell's frame index followed by ",".
    [[nodiscard]] std::string Sequence() const;

    const std::vector<int>& Cells() const { return cells_; }
    int Count() const { return static_cast<int>(cells_.size()); }

    // Appends a cell; false, changing nothing, when the strip is full.
    bool AddFrame(int frame);
    // Moves cell from to position to, shifting the cells between.
    void MoveIcon(int from, int to);
    void RemoveIcon(int index);

    // A drop at strip x: a dragged cell moves to the gap it was dropped
    // behind (or stays); a dragged thumbnail is inserted before the cell it
    // lands on, behind the gap it lands in, or appended. False when a
    // thumbnail would pass the cap.
    bool DropCell(int cell, int x);
    bool DropThumbnail(int frame, int x);
    // The drop position that stands for "behind the last cell".
    int EndX() const { return Count() * Pitch; }

    // The strip's width, its scroll bar and its left edge at a scroll value.
    int Width() const { return (Count() + 1) * Pitch; }
    bool ScrollEnabled() const { return Width() >= VisibleWidth; }
    int ScrollMax() const;
    static int StripLeftAt(int scrollValue) { return StripLeft - scrollValue * ScrollStep; }

private:
    static int NearestCell(int x);
    std::vector<int> cells_;
};

// The icon list's scroll bar for a document of count frames in a list of
// the given inner width: 0 while all fit, else how far (in steps of 10
// pixels) the thumbnails move left at most.
[[nodiscard]] int IconListScrollMax(int count, int innerWidth);

// A frame's 32 x 32 thumbnail: its top-left pixels faded toward white by
// their transparency, screen-inverse pixels black, transparent ones white.
[[nodiscard]] QImage SequenceThumbnail(const IconDocument& document, int frame);

} // namespace glimworth
