#pragma once
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/selection.h"
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/services/questions.h"

namespace glimworth {

enum class PictureLoadOutcome { Imported, Declined, Failed };

// Puts a BMP, GIF or JPEG picture into the selection buffer through the
// toolkit's image reader, recognised by its content. Pixels the picture
// leaves transparent become TransparentColor; the others keep their colour
// as shown over black, with transparency 0. A picture above 520 pixels in
// either direction is imported only when the user agrees (the switchable
// "ImportPicture" question). Shows "Importing Image..." and the busy pointer
// while it works and advances progressBar (when given) by share spread over
// the columns. On Failed the status text is left for the caller, which
// reports the failure.
// messagesXml keeps the question's "do not show again" switch.
PictureLoadOutcome ImportWithPictureLoader(Selection& selection, std::string& messagesXml, Questions& questions,
                                           DocumentView& view, const std::string& picturePath,
                                           ProgressBarControl* progressBar, double share);

} // namespace glimworth
