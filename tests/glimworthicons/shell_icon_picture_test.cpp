#include "glimworthicons/shell_icon_picture.h"

#include <gtest/gtest.h>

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
        std::vector<std::string> arguments = pictures;
        arguments.push_back(folder.File(name));
        const test::PeerResult made = test::RunPeer(ImageMagickConvert, arguments);
        EXPECT_TRUE(made.Succeeded()) << made.Errors;
        return folder.File(name);
    }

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
    const std::string three = Icon("three.ico", {"-size", "16x16", "xc:red", "-size", "48x48", "xc:lime", "-size",
                                                 "32x32", "xc:blue", "-size", "64x64", "xc:yellow"});
    QImage picture = DrawShellIcon(three + ",0");
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_TRUE(Plain(picture, qRgb(0, 0, 255)));

    const std::string large = Icon("large.ico", {"-size", "16x16", "xc:red", "-size", "48x48", "xc:lime"});
    EXPECT_TRUE(Plain(DrawShellIcon(large + ",0"), qRgb(0, 255, 0))) << "of 16 and 48 the larger, shrunk";

    const std::string small = Icon("small.ico", {"-size", "16x16", "xc:red"});
    EXPECT_TRUE(Plain(DrawShellIcon(small + ",0"), qRgb(255, 0, 0))) << "stretched to the icon size";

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
    for (const std::string& location : {icon + ",1", icon + ",-1", std::string("shell32.dll,8"), folder.File("gone.ico") + ",0",
                                        text + ",0", folder.Path().string() + ",0", std::string()}) {
        const QImage picture = DrawShellIcon(location);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << location;
        EXPECT_TRUE(Plain(picture, qRgb(255, 255, 255))) << location;
    }
}

} // namespace
} // namespace glimworth::icons
