#pragma once
#include <optional>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/document/resampling/resampling.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The open dialog's filter of the picture files a wizard reads.
std::string WizardPictureFilter();

// Reads a picture file for a wizard into a buffer of its own (the editor's
// selection is not touched), with the import's questions and messages;
// nothing when it was not read or the user declined.
std::optional<PixelBuffer> LoadWizardPicture(EditorState& state, Questions& questions, DocumentView& view,
                                             const std::string& path, ProgressBarControl* bar, double share);

// Fits a picture whose last column or row is beyond lastIndex into a square
// of that last index, keeping its proportions; smaller pictures keep their
// size. False when the resize was refused (the picture is then as it was).
[[nodiscard]] bool FitWizardPicture(PixelBuffer& picture, int lastIndex, const ResampleProgress& progress);

} // namespace glimworth
