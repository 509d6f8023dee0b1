#pragma once
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "glimworth/services/colour_procedures.h"

#include "glimworth/wizards/ui/wizard_context.h"
#include "support/peer_tools.h"
#include "wizards/wizard_test_support.h"

namespace glimworth::test {

struct WizardFixture : TemplateFixture {
    WizardContext Context() { return {state, view, questions, [this](const std::string& topic) { HelpTopics.push_back(topic); }}; }

    // A PNG of the given size, drawn by colour(x, y) (ARGB).
    template <typename Colour>
    std::string Picture(const std::string& name, int width, int height, Colour colour)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, colour(x, y));
        const std::string path = folder.File(name);
        image.save(QString::fromStdString(path));
        return path;
    }

    // A picture file that Pillow writes, as a user brings one from another
    // program: drawing is Python that makes `image`; the name's extension
    // picks the file format. Empty when Pillow failed.
    std::string PillowPicture(const std::string& name, const std::string& drawing)
    {
        const std::string path = folder.File(name);
        const PeerResult made = RunPython("import sys\nfrom PIL import Image, ImageDraw\n" + drawing +
                                              "\nimage.save(sys.argv[1])\n",
                                          {path});
        EXPECT_TRUE(made.Succeeded()) << made.Errors;
        return made.Succeeded() ? path : "";
    }

    std::vector<std::string> HelpTopics;
};

// Pictures with the transparency of their own, drawn by Pillow, and an opaque
// one beside them.
namespace peer_pictures {

// 128 x 128: a white disc in a black ring on a background of alpha 0 over
// black. The ring runs from 4 to 23 pixels in from each side.
inline constexpr const char* Logo = R"(
image = Image.new('RGBA', (128, 128), (0, 0, 0, 0))
draw = ImageDraw.Draw(image)
draw.ellipse((4, 4, 123, 123), fill=(0, 0, 0, 255))
draw.ellipse((24, 24, 103, 103), fill=(255, 255, 255, 255))
)";

// 64 x 64: a white square (16..43 both ways) over a soft black shadow,
// offset 6 pixels down and right, whose alpha falls from 220 at its edge by
// 40 a pixel to 0; the rest alpha 0 over black.
inline constexpr const char* ShadowedIcon = R"(
image = Image.new('RGBA', (64, 64), (0, 0, 0, 0))
for y in range(64):
    for x in range(64):
        outside = max(22 - x, x - 49, 22 - y, y - 49, 0)
        image.putpixel((x, y), (0, 0, 0, max(0, 220 - 40 * outside)))
ImageDraw.Draw(image).rectangle((16, 16, 43, 43), fill=(255, 255, 255, 255))
)";

// 128 x 128, opaque: a blue disc on a green field, so the top-left corner is green.
inline constexpr const char* OpaqueDisc = R"(
image = Image.new('RGB', (128, 128), (0, 160, 0))
ImageDraw.Draw(image).ellipse((24, 24, 103, 103), fill=(0, 0, 255))
)";

constexpr int32_t Green = RGB(0, 160, 0);

} // namespace peer_pictures

// What a pixel of a made image shows, in words: "clear" when it is fully
// transparent (either form), else "white", "dark", "blue", "green" or "other", with
// ", see-through" when it is partly transparent.
inline std::string Look(const IconDocument& document, int image, int x, int y)
{
    const int32_t color = document.Pixel(image, x, y, PixelSlab::ColourPlane);
    const int32_t transparency = document.Pixel(image, x, y, PixelSlab::TransparencyPlane);
    if (color == TransparentColor || transparency == 255)
        return "clear";
    const int red = GetRed(color), green = GetGreen(color), blue = GetBlue(color);
    std::string look = "other";
    if (std::min({red, green, blue}) >= 200)
        look = "white";
    else if (std::max({red, green, blue}) < 80)
        look = "dark";
    else if (blue >= 200 && std::max(red, green) < 80)
        look = "blue";
    else if (green >= 100 && std::max(red, blue) < 80)
        look = "green";
    return transparency > 0 ? look + ", see-through" : look;
}

} // namespace glimworth::test
