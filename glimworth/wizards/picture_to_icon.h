#pragma once
#include <functional>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/resampling/resampling.h"
#include "glimworth/document/resampling/work_surface.h"
#include "glimworth/services/template_table.h"
#include "glimworth/wizards/colour_key.h"
#include "glimworth/wizards/crop_rectangle.h"

namespace glimworth {

// Turning a picture into the formats of a template. The wizard keeps the
// picture, and the source prepared from it, in buffers of its own; the
// editor's selection is never touched.

// The largest last column and row of a picture in the wizard: 301 x 301.
constexpr int ConvertPictureLimit = 300;
// The side of the preview box.
constexpr int ConvertPreviewSide = 256;
// A cell that the mask colour keyed out: grey, fully transparent.
constexpr int32_t KeyedOutColor = RGB(128, 128, 128);

// Whether any cell is fully transparent (IsFullyTransparent): such a
// picture brings its own transparency and needs no mask colour.
bool HasFullyTransparentCell(const PixelBuffer& picture);

// The source of every format: the crop rectangle cut out of the picture (the
// whole picture without one), with each cell that the key removes made
// KeyedOutColor at transparency 255. The rectangle is limited to the picture
// first, so a value still being typed cannot reach outside it.
PixelBuffer PrepareConvertSource(const PixelBuffer& picture, const CropRect* crop, const ColourKey& key);

// The source fitted into the format, keeping proportions: the fit of the
// last indexes, one cell larger both ways when the fit is not square, and
// brought to the format's colours (4 bits the sixteen standard colours, 8
// bits one-bit transparency).
PixelBuffer FitSourceToFormat(const PixelBuffer& source, const TemplateFormat& format,
                              const ResampleProgress& progress = {});

// Draws the preview of a format on the 256 x 256 target: the format's box
// centred, the fitted source from the box's top-left cell, transparent parts
// over white or, with grid, over the checkerboard counted from the source's
// first cell. Nothing is drawn outside the format's box.
void DrawFormatPreview(const PixelBuffer& source, const TemplateFormat& format, bool grid, WorkSurface& target,
                       const ResampleProgress& progress = {});

// Appends an image of the format holding the fitted source, centred;
// cells beyond the image are dropped and every fully transparent cell is
// TransparentColor. False when the document is full.
bool AddConvertedImage(EditorState& state, DocumentView& view, const PixelBuffer& source,
                       const TemplateFormat& format, const ResampleProgress& progress = {});

// Finish: the open document is replaced by one image per chosen format of
// the template, in the template's order, in icon mode with the first image
// current; the main window's template box shows the template. The floating
// selection belonged to the old document and is gone. afterEach runs after
// every image.
void CreateIconsFromPicture(EditorState& state, DocumentView& view, const PixelBuffer& source, int templateIndex,
                            const std::vector<int>& chosenFormats, const std::function<void()>& afterEach = {});

} // namespace glimworth
