/*
 * Writes icon themes of plain PNG pictures into a temp folder and points Qt's icon lookup at them
 * while the object lives. The constructor records Qt's theme name, fallback name and search paths
 * before changing them, and the destructor puts all three back. Theme writes one theme's index
 * file and its 32-pixel pictures.
 */
#include "support/icon_themes.h"

#include <filesystem>

#include <QIcon>
#include <QPainter>
#include <gtest/gtest.h>

namespace glimworth::test {

IconThemes::IconThemes(const Icons& desktop, const std::optional<Icons>& fallback)
    : searchPaths_(QIcon::themeSearchPaths()), themeName_(QIcon::themeName()),
      fallbackThemeName_(QIcon::fallbackThemeName())
{
    Theme("desktop", desktop);
    QIcon::setThemeName("desktop");
    // Only the test folder is searched unless no fallback theme is given.
    QStringList searchPaths{QString::fromStdString(folder_.Path().string())};
    if (fallback) {
        Theme("spare", *fallback);
        QIcon::setFallbackThemeName("spare");
    } else {
        // The system's themes, which a test platform may not search.
        searchPaths += "/usr/share/icons";
        // The previous search paths follow /usr/share/icons, so the test's own themes are still
        // found first.
        searchPaths += searchPaths_;
    }
    // The search paths last: setting them drops the themes Qt has read.
    QIcon::setThemeSearchPaths(searchPaths);
}

IconThemes::~IconThemes()
{
    // Search paths are restored last for the same reason they were set last: setting them drops
    // the themes Qt has read.
    QIcon::setThemeName(themeName_);
    QIcon::setFallbackThemeName(fallbackThemeName_);
    QIcon::setThemeSearchPaths(searchPaths_);
}

QImage FilledIcon(QColor colour, int columns)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // The temporary painter ends with this statement, before the picture is returned. It fills
    // columns 0 to columns-1 at full height, so the default of 32 fills the whole picture.
    QPainter(&picture).fillRect(0, 0, columns, 32, colour);
    return picture;
}

void IconThemes::Theme(const std::string& name, const Icons& icons) const
{
    std::filesystem::create_directories(folder_.Path() / name / "32x32" / "places");
    // The index names one fixed 32-pixel directory, the one just created, so Qt looks for the
    // pictures only there.
    folder_.Write(name + "/index.theme", "[Icon Theme]\nName=" + name +
                                             "\nDirectories=32x32/places\n\n[32x32/places]\nSize=32\nType=Fixed\n");
    for (const auto& [icon, picture] : icons)
        EXPECT_TRUE(picture.save(QString::fromStdString(folder_.File(name + "/32x32/places/" + icon + ".png"))));
}

} // namespace glimworth::test
