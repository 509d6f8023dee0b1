#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QStringList>

#include "support/temp_folder.h"

namespace glimworth::test {

// Icon themes of plain pictures, written for a test into a folder of its
// own, which Qt looks icons up in while the object lives: the desktop's
// theme, and Qt's fallback theme. Without a fallback of the test's, the
// system's installed themes are searched too and the fallback is left as the
// program sets it. Qt's theme settings are put back afterwards.
class IconThemes {
public:
    using Icons = std::vector<std::pair<std::string, QImage>>;
    IconThemes(const Icons& desktop, const std::optional<Icons>& fallback);
    ~IconThemes();
    IconThemes(const IconThemes&) = delete;
    IconThemes& operator=(const IconThemes&) = delete;

private:
    void Theme(const std::string& name, const Icons& icons) const;

    TempFolder folder_;
    const QStringList searchPaths_;
    const QString themeName_;
    const QString fallbackThemeName_;
};

// A 32 x 32 picture whose left columns are the colour, the rest transparent.
QImage FilledIcon(QColor colour, int columns = 32);

} // namespace glimworth::test
