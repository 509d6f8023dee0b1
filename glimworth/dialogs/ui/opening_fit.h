#pragma once

class QDialog;
class QString;

namespace glimworth {

// The width a window needs for a title bar that shows its whole caption in
// the desktop's font: the caption's text, drawn bold as title bars commonly
// draw it, beside the window icon and the minimise, maximise and close boxes,
// which some window managers put on every window.
int CaptionWidth(const QString& caption);

// Fits a dialog to what it shows each time it opens, once its captions and
// texts are set: a dialog laid out in a column widens to CaptionWidth, and
// every text box shows its text from the start (a box given a long text by
// code would otherwise show its end).
void FitOnOpening(QDialog& dialog);

} // namespace glimworth
