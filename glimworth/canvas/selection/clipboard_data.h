#pragma once
#include <memory>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <QSize>

#include "glimworth/document/selection.h"

namespace glimworth {

// What Copy puts on the clipboard, as one item in two forms: the editor's own
// block, which carries the selection exactly (colours, transparency,
// transparent and inverse cells), and the selection composited over white as
// a PNG picture for every other program.
inline constexpr const char* SelectionMimeType = "application/x-glimworth-selection";

// The block: "GWSEL1", the width and height (32-bit little-endian), then the
// colour plane and the transparency plane row by row, 32-bit little-endian.
QByteArray EncodeSelectionBlock(const PixelBuffer& cells);
// The cells of a block, or nothing when its size or any value is not one a
// selection can hold.
std::optional<PixelBuffer> DecodeSelectionBlock(const QByteArray& block);

// Each cell's colour blended over white by its transparency; transparent and
// inverse cells white.
QImage CompositeOverWhite(const PixelBuffer& cells);

std::unique_ptr<QMimeData> SelectionMimeData(const PixelBuffer& cells);

// Whether the clipboard offers something to paste, judged by the formats it
// names alone (nothing is transferred).
bool ClipboardOffersPicture(const QMimeData* data);

// What a paste would take from the clipboard: the editor's own cells when a
// sound block is there, else a picture the toolkit can read, known by its
// size before its pixels are decoded.
class ClipboardPicture {
public:
    explicit ClipboardPicture(const QMimeData* data);

    bool Present() const { return own_.has_value() || size_.isValid(); }
    QSize Size() const { return own_ ? QSize(own_->MaxX() + 1, own_->MaxY() + 1) : size_; }
    // The cells to paste: the editor's own as they were copied; a foreign
    // picture opaque, composited over white. Nothing when the picture cannot
    // be decoded.
    std::optional<PixelBuffer> Cells() const;

private:
    std::optional<PixelBuffer> own_;
    QByteArray encoded_; // a foreign picture's file bytes
    QImage decoded_;     // or the picture itself, handed over within this program
    QSize size_;
};

} // namespace glimworth
