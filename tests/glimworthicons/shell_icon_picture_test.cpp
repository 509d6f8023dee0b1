/*
 * Checks DrawShellIcon, which turns an icon location into a 32 x 32 picture. For an icon file it
 * uses the image whose size is nearest 32, painted over white. For the shell's own libraries it
 * uses the theme icon of the same meaning, and anything it cannot read becomes a white square. The
 * ShellIconPicture fixture makes real icon files with ImageMagick in a temporary folder.
 * ThemeIcons adds a desktop theme and a fallback theme, so the shell's locations have pictures to
 * resolve to.
 */
#include "glimworthicons/shell_icon_picture.h"

#include <gtest/gtest.h>

#include "glimworthicons/icon_location.h"
#include "glimworthicons/shell_icon_table.h"
#include "platform/system_icons.h"
#include "support/icon_themes.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

namespace glimworth::icons {
namespace {

using test::ImageMagickConvert;

struct ShellIconPicture : ::testing::Test {
    TempFolder folder;

    // An icon file that ImageMagick makes of these pictures, in this order.
    std::string Icon(const std::string& name, const std::vector<std::string>& pictures)
    {
        // ImageMagick takes the input pictures first and the output file last, so the file name is
        // appended after them.
        std::vector<std::string> arguments = pictures;
        arguments.push_back(folder.File(name));
        const test::PeerResult made = test::RunPeer(ImageMagickConvert, arguments);
        // EXPECT rather than ASSERT, so the path is still returned and a failure reports
        // ImageMagick's own error text.
        EXPECT_TRUE(made.Succeeded()) << made.Errors;
        return folder.File(name);
    }

    // True only when every pixel equals the colour. A picture with no pixels counts as plain.
    static bool Plain(const QImage& picture, QRgb colour)
    {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != colour)
                    return false;
        return true;
    }
};

TEST_F(ShellIconPicture, DrawsTheImageNearestTheIconSizeOverWhite)
{
    GLIMWORTH_REQUIRE_PEER(test::PeerInstalled(ImageMagickConvert), "ImageMagick");
    // The four sizes are out of order and include 64. Blue is expected because 32 matches exactly,
    // not because it is first or largest.
    const std::string three = Icon("three.ico", {"-size", "16x16", "xc:red", "-size", "48x48", "xc:lime", "-size",
                                                 "32x32", "xc:blue", "-size", "64x64", "xc:yellow"});
    QImage picture = DrawShellIcon(three + ",0");
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_TRUE(Plain(picture, qRgb(0, 0, 255)));

    const std::string large = Icon("large.ico", {"-size", "16x16", "xc:red", "-size", "48x48", "xc:lime"});
    // With no 32 image, both 16 and 48 are 16 away. The tie goes to the larger one, so lime is
    // expected, shrunk to 32.
    EXPECT_TRUE(Plain(DrawShellIcon(large + ",0"), qRgb(0, 255, 0))) << "of 16 and 48 the larger, shrunk";

    const std::string small = Icon("small.ico", {"-size", "16x16", "xc:red"});
    EXPECT_TRUE(Plain(DrawShellIcon(small + ",0"), qRgb(255, 0, 0))) << "stretched to the icon size";

    // Columns 0 to 15 are blue and the rest transparent, so pixel x=4 falls in the blue half and
    // x=28 in the transparent half.
    const std::string half = Icon("half.ico", {"-size", "32x32", "xc:none", "-fill", "blue", "-draw",
                                               "rectangle 0,0 15,31"});
    picture = DrawShellIcon(half);
    EXPECT_EQ(picture.pixel(4, 20), qRgb(0, 0, 255)) << "a bare file is index 0";
    EXPECT_EQ(picture.pixel(28, 20), qRgb(255, 255, 255)) << "transparent shows white";
}

TEST_F(ShellIconPicture, AnythingElseIsAWhiteSquare)
{
    GLIMWORTH_REQUIRE_PEER(test::PeerInstalled(ImageMagickConvert), "ImageMagick");
    const std::string icon = Icon("blue.ico", {"-size", "32x32", "xc:blue"});
    const std::string text = folder.Write("note.ico", "not an icon");
    // Each of these must fall back to white: an index past the only image, a negative index, and a
    // shell library location with no themes set up here. So must a missing file, a text file named
    // .ico, a folder, and an empty location.
    for (const std::string& location : {icon + ",1", icon + ",-1", std::string("shell32.dll,8"), folder.File("gone.ico") + ",0",
                                        text + ",0", folder.Path().string() + ",0", std::string()}) {
        const QImage picture = DrawShellIcon(location);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << location;
        EXPECT_TRUE(Plain(picture, qRgb(255, 255, 255))) << location;
    }
}

// Each default location of the restore list must map to a non-empty theme icon name. Otherwise
// that item could only ever be drawn white.
TEST(ShellIconDefaults, EveryDefaultHasAThemeIconName)
{
    for (const char* id : RestoreAllIDs()) {
        const IconLocation icon = ParseIconLocation(GetDefault(id));
        EXPECT_NE(platform::SystemIconName(icon.File, icon.Index), "") << id;
    }
}

// The desktop's theme and the fallback, of plain pictures.
struct ThemeIcons : ShellIconPicture {
    // The first list is the desktop's theme and the second the fallback behind it. "folder" is in
    // both with different colours, so the test can tell which theme wins.
    const test::IconThemes themes{{{"folder", test::FilledIcon(Qt::red)},
                                   {"computer", test::FilledIcon(Qt::green)},
                                   {"user-trash", test::FilledIcon(Qt::blue, 16)}},
                                  {{{"folder", test::FilledIcon(Qt::blue)},
                                    {"drive-harddisk", test::FilledIcon(Qt::yellow)}}}};
};

TEST_F(ThemeIcons, TheShellsOwnIconsAreTheThemesOfTheSameMeaning)
{
    GLIMWORTH_REQUIRE_PEER(test::PeerInstalled(ImageMagickConvert), "ImageMagick");
    const std::string own = Icon("folder.ico", {"-size", "32x32", "xc:magenta"});
    const QRgb white = qRgb(255, 255, 255);
    // A shell icon is found by its file name alone, whatever folder or letter case it is written
    // in. Locations with no name, or whose name is in neither theme, give white; an ordinary icon
    // file is drawn from the file itself.
    const struct {
        std::string Location;
        QRgb Colour;
    } cases[] = {
        {"shell32.dll,3", qRgb(255, 0, 0)}, // the desktop's theme before the fallback
        {"explorer.exe,0", qRgb(0, 255, 0)},
        {"shell32.dll,8", qRgb(255, 255, 0)}, // what the desktop's theme lacks
        {"%SystemRoot%\\System32\\SHELL32.DLL,8", qRgb(255, 255, 0)}, // any folder, any case
        {"C:/Windows/Explorer.EXE,0", qRgb(0, 255, 0)},
        {"mydocs.dll,0", white},  // in neither theme, and not taken as "folder"
        {"shell32.dll,5", white}, // an icon of the library without a name
        {own + ",0", qRgb(255, 0, 255)},
    };
    for (const auto& [location, colour] : cases) {
        const QImage picture = DrawShellIcon(location);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << location;
        // On failure, the centre pixel is also printed in hex.
        EXPECT_TRUE(Plain(picture, colour)) << location << std::hex << " " << picture.pixel(16, 16);
    }
    // Index 31 of shell32.dll resolves to the theme's user-trash. Its left side stays blue and its
    // right side white, so transparency in a theme icon is painted over white, as it is for files.
    const QImage half = DrawShellIcon("shell32.dll,31");
    EXPECT_EQ(half.pixel(4, 16), qRgb(0, 0, 255));
    EXPECT_EQ(half.pixel(28, 16), white) << "transparent shows white";
}

} // namespace
} // namespace glimworth::icons
