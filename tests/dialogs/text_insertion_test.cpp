/*
 * Checks text insertion: how a rendered text image becomes selection pixels, that empty text is
 * refused, which colours the preview shows, and which font the dialog starts with. The rendering
 * test runs the same 3 × 2 image under three colour choices.
 */
#include "glimworth/dialogs/text_insertion.h"

#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "support/recording_view.h"

namespace glimworth {
namespace {

// A 3 x 2 rendering: a grey of channel sum 419 (text), one of 420
// (background), black, white, and two near-white greys.
QImage MadeRendering()
{
    // Format_RGB32 has no alpha, so each pixel is judged by its colour alone.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(140, 140, 139)); // 419
    image.setPixel(1, 0, qRgb(140, 140, 140)); // 420
    image.setPixel(2, 0, qRgb(0, 0, 0));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    // Bright red with no green still counts as text, because the sum of all three channels decides
    // rather than any single channel.
    image.setPixel(1, 1, qRgb(255, 0, 164)); // 419, one channel bright
    image.setPixel(2, 1, qRgb(200, 200, 200));
    return image;
}

TEST(TextInsertion, PixelsDarkerThanAverage140AreText)
{
    const int32_t fore = RGB(10, 20, 30);
    const int32_t back = RGB(200, 100, 50);
    struct Case {
        int32_t Fore, Back;
        bool UseBack;
        int32_t ExpectedBackground;
    };
    const Case cases[] = {
        {fore, back, true, back},
        {fore, back, false, TransparentColor},
        {TransparentColor, InverseColor, true, InverseColor}, // special colours written as they are
    };
    for (const Case& c : cases) {
        const PixelBuffer cells = TextSelectionPixels(MadeRendering(), c.Fore, c.Back, c.UseBack);
        ASSERT_EQ(cells.MaxX(), 2);
        ASSERT_EQ(cells.MaxY(), 1);
        // Channel sums below 420 take the foreground, so the 419 greys and black are text; the 420
        // grey, white and the 200 grey are background.
        const int32_t expected[2][3] = {{c.Fore, c.ExpectedBackground, c.Fore},
                                        {c.ExpectedBackground, c.Fore, c.ExpectedBackground}};
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                EXPECT_EQ(cells.at(x, y, 0), expected[y][x]);
                EXPECT_EQ(cells.at(x, y, 1), 0) << "every cell opaque";
            }
    }
}

TEST(TextInsertion, EmptyTextMakesNoSelection)
{
    EditorState state;
    test::RecordingView view;
    // TextOK starts true so the test can see InsertText clear it.
    state.Dialogs.TextOK = true;
    state.Sel.ResizeBuffer(4, 4);
    // Text made only of line breaks is refused just like an empty string.
    for (const char* text : {"", "\n\n"}) {
        TextChoice choice;
        choice.Text = text;
        EXPECT_FALSE(InsertText(state, view, choice));
        EXPECT_FALSE(state.Dialogs.TextOK);
        EXPECT_FALSE(state.Sel.Selected);
        EXPECT_EQ(state.Sel.SelMaxX, 4) << "the buffer is left alone";
    }
    EXPECT_EQ(view.SelectionDraws, 0);
}

TEST(TextInsertion, PreviewColoursShowSpecialColoursOverTheFace)
{
    const int32_t face = RGB(240, 240, 240);
    EXPECT_EQ(TextPreviewColor(RGB(1, 2, 3), face), RGB(1, 2, 3));
    EXPECT_EQ(TextPreviewColor(TransparentColor, face), face);
    // Inverse shows as the face inverted per channel, 255 - 240 = 15.
    EXPECT_EQ(TextPreviewColor(InverseColor, face), RGB(15, 15, 15));
}

TEST(TextInsertion, StartsWithMSSansSerifElseTheDesktopsGeneralFontElseTheFirst)
{
    const struct {
        std::vector<std::string> Fonts;
        int Expected;
    } cases[] = {
        {{"Arial", "DejaVu Sans", "MS Sans Serif"}, 2},
        {{"Arial", "DejaVu Sans", "ms sans serif"}, 1}, // exact spelling only
        {{"Arial", "Tahoma"}, 0},
        {{"Arial", "dejavu sans"}, 0},
        {{}, 0},
    };
    // The second argument is the desktop's general font. Both names must match exactly, and with
    // neither present index 0 is chosen, even for an empty list.
    for (const auto& c : cases)
        EXPECT_EQ(DefaultFontIndex(c.Fonts, "DejaVu Sans"), c.Expected) << ::testing::PrintToString(c.Fonts);
}

} // namespace
} // namespace glimworth
