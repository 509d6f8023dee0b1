#pragma once
#include <array>
#include <functional>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/resampling/work_surface.h"
#include "glimworth/wizards/folder_art.h"
#include "glimworth/wizards/folder_formats.h"

namespace glimworth {

// The side of the folder previews.
constexpr int FolderPreviewSide = 48;

// Composes one folder format from three layers: the back of the folder, the
// picture (resized, turned within one and a half times its size and placed
// by the format's settings) and the front flap, made more see-through by
// the format's density. The preview is drawn on target (its background
// cleared to white), the art at its own size in the top-left corner. With
// an image (side x side cells of the format) the composition is also made
// there as 32-bit cells: colours with their transparency; cells the folder
// does not cover stay TransparentColor.
void DrawFolder(const FolderFormat& settings, int format, const FolderArt& art, WorkSurface& target,
                PixelBuffer* image = nullptr);

// Finish: the open document is replaced by one image per ticked format, in
// format order, each composed as above and brought to its depth (16 or 256
// colours, or alpha), uncompressed; icon mode, the first image current, the
// document unsaved. afterEach runs after every image.
void CreateFolderIcon(EditorState& state, DocumentView& view, const FolderFormats& formats,
                      const std::array<bool, FolderFormatCount>& ticked, const FolderArt& art,
                      const std::function<void()>& afterEach = {});

} // namespace glimworth
