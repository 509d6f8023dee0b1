/*
 * Returns a copy of the text in which each "->" gets a word joiner between its characters.
 */
#include "glimworth/services/ui/menu_path_text.h"

namespace glimworth {

QString MenuPathsUnbroken(const QString& text)
{
    constexpr QChar WordJoiner(0x2060);
    return QString(text).replace("->", QString('-') + WordJoiner + '>');
}

} // namespace glimworth
