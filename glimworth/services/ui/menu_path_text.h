#pragma once
#include <QString>

namespace glimworth {

// The text as a wrapping label should show it: a menu path such as
// "File->Properties" stays on one line. A label may break a line after the
// hyphen; an invisible word joiner between "-" and ">" forbids that, so the
// text still wraps at the blanks around the path. For display only: the
// text the program looks up and compares stays as it was.
QString MenuPathsUnbroken(const QString& text);

} // namespace glimworth
