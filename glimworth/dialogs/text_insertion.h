#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// What the text dialog hands over on OK.
struct TextChoice {
    std::string Text;     // lines separated by "\n"
    std::string FontName;
    int Size = 8;         // points, 1..50
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool UseBackcolor = true; // fill the background with the back colour
};

// The font of a choice, its size held to 1..50: the rendering's, and the
// dialog's preview.
[[nodiscard]] QFont ChosenFont(const TextChoice& choice);

// The text in black on white, sized to its lines: the widest line's advance
// by the line height times the number of lines, at 96 dots per inch. A side
// is capped as imported pictures are. Null when the text has no width.
[[nodiscard]] QImage RenderText(const TextChoice& choice);

// The selection cells of a rendering, one per pixel: a pixel whose channel
// sum is 419 or less (average below 140) is text and gets the fore colour;
// the others get the back colour, or TransparentColor without it. Special
// colours are written as they are; every cell is opaque.
[[nodiscard]] PixelBuffer TextSelectionPixels(const QImage& rendering, int32_t foreColor, int32_t backColor,
                                              bool useBackcolor);

// OK of the text dialog: the rendering becomes a new floating selection at
// the image's top-left corner, exactly the rendering's size, TextOK is set
// and the view draws the selection. An empty text makes no selection and
// leaves TextOK off. Returns TextOK.
bool InsertText(EditorState& state, DocumentView& view, const TextChoice& choice);

// The colour the dialog's preview shows for a drawing colour: special colours
// are shown over the dialog's face colour (inverse as its inverse).
[[nodiscard]] int32_t TextPreviewColor(int32_t color, int32_t faceColor);

// The font the dialog starts with: "MS Sans Serif", Windows' dialog font,
// when the list has it (exact spelling); else the desktop's general font,
// which stands in for it; else the first entry.
[[nodiscard]] int DefaultFontIndex(const std::vector<std::string>& fonts, const std::string& generalFont);

} // namespace glimworth
