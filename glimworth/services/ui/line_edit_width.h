#pragma once

class QLineEdit;
class QString;

namespace glimworth {

// The width at which a text box shows text whole, unscrolled, in the box's
// own font: the text's advance and the place for the cursor, the box's text
// margins and its inner margins, and the frame the style draws around it, as
// the box sizes itself.
int LineEditWidthFor(const QLineEdit& box, const QString& text);

} // namespace glimworth
