/*
 * Tests `ComputeWindowLayout`, which places the main window's canvas, scroll bars and right-hand
 * column from a `LayoutInput`, the icon document and the previous `WindowLayout`. `WindowFor`
 * builds inputs by adding the fixed toolbar, tools, status and column sizes back onto a wanted
 * canvas area, so each test can give that area's size directly. The previous layout matters:
 * scroll values are compared with it, and a window or document too small to lay out keeps its
 * sizes. The list range and twip conversions are also checked on their own.
 */
#include <gtest/gtest.h>

#include "glimworth/mainwindow/window_layout.h"

using namespace glimworth;

namespace {
// Fixed widget sizes shared by `WindowFor` and the expected coordinates below.
constexpr int ToolbarHeight = 28;
constexpr int ToolsWidth = 48;
constexpr int StatusHeight = 20;

// A window whose canvas area comes out areaWidth x areaHeight.
LayoutInput WindowFor(int areaWidth, int areaHeight, int outerHeight = 900)
{
    LayoutInput input;
    // For example, `WindowFor(600, 400)` asks for a client width of 600 + 48 +
    // `design::ColumnWidth` + 24 and leaves a 600-wide canvas area.
    input.ClientWidth = areaWidth + ToolsWidth + design::ColumnWidth + 24;
    input.ClientHeight = areaHeight + ToolbarHeight + StatusHeight + 10 + design::LabelHeight;
    input.OuterHeight = outerHeight;
    input.MainToolbarHeight = ToolbarHeight;
    input.ToolsToolbarWidth = ToolsWidth;
    input.StatusBarHeight = StatusHeight;
    return input;
}

IconDocument OneImage(int width, int height, int16_t depth = 32)
{
    IconDocument document;
    // `AddImage` is given width - 1 and height - 1, and the results read as the full size, e.g.
    // "32 x 32" for `OneImage(32, 32)`.
    document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, 0);
    return document;
}

WindowLayout LayOut(const LayoutInput& input, const IconDocument& document)
{
    // A default layout stands in as the previous one, so nothing is carried over from an earlier
    // pass.
    return ComputeWindowLayout(input, document, WindowLayout());
}
} // namespace

TEST(WindowLayout, SmallWindowsFitThePreviewBoxToTheImage)
{
    // Pairs of image side and expected preview height when the outer window is 767 tall: 16 gives
    // 64, 64 gives 79, 200 gives 215, and 256 gives 256.
    const std::pair<int, int> cases[] = {{16, 64}, {64, 79}, {200, 215}, {256, 256}};
    for (const auto& [side, boxHeight] : cases) {
        EXPECT_EQ(LayOut(WindowFor(600, 400, 767), OneImage(side, side)).picPreviewBox.height(), boxHeight) << side;
        // From an outer height of 768 the preview box is 256 tall whatever the image.
        EXPECT_EQ(LayOut(WindowFor(600, 400, 768), OneImage(side, side)).picPreviewBox.height(), 256) << side;
    }
}

TEST(WindowLayout, FitInWindowChoosesTheZoom)
{
    struct Case {
        int areaWidth, areaHeight, side, zoom;
    };
    // Area width and height, image side and expected zoom: 32 in 400 gives 11 (352 pixels, where
    // 12 would give 384 and come within 25 of the edge), 16 in 900 stops at the cap of 48, and 256
    // in 300 still gets at least 1.
    const Case cases[] = {{600, 400, 32, 11}, {1200, 900, 16, 48}, {500, 300, 256, 1}};
    for (const Case& c : cases) {
        LayoutInput input = WindowFor(c.areaWidth, c.areaHeight);
        input.FitInWindow = true;
        const WindowLayout layout = LayOut(input, OneImage(c.side, c.side));
        EXPECT_EQ(layout.picBackground.size(), QSize(c.areaWidth, c.areaHeight));
        EXPECT_EQ(layout.PixelSize, c.zoom) << c.side;
        EXPECT_EQ(layout.picIcon.size(), QSizeF(c.zoom * c.side, c.zoom * c.side));
        EXPECT_FALSE(layout.vsrIcon.Visible || layout.hsrIcon.Visible) << c.side;
    }
    LayoutInput input = WindowFor(600, 400);
    input.FitInWindow = true;
    // The information line shows the zoom as a percentage, 11 giving 1100%.
    EXPECT_EQ(LayOut(input, OneImage(32, 32)).IconInformation, "32 x 32, Alpha @ 1100%");
}

TEST(WindowLayout, WithoutFitTheZoomIsOnlyClampedAndChecked)
{
    LayoutInput input = WindowFor(600, 400);
    input.PixelSize = 0;
    // A zoom of 0 is raised to 1 and 60 is lowered to 48; a 256 image asked at 32 comes out at 3.
    EXPECT_EQ(LayOut(input, OneImage(16, 16)).PixelSize, 1);
    input.PixelSize = 60;
    EXPECT_EQ(LayOut(input, OneImage(16, 16)).PixelSize, 48);
    input.PixelSize = 32;
    EXPECT_EQ(LayOut(input, OneImage(256, 256)).PixelSize, 3);
    input.PixelSize = 8;
    // A depth of 4 reads as "16 Colors", and zoom 8 as 800%.
    EXPECT_EQ(LayOut(input, OneImage(32, 32, 4)).IconInformation, "32 x 32, 16 Colors @ 800%");
}

TEST(WindowLayout, CentresTheCanvasAndFramesIt)
{
    LayoutInput input = WindowFor(601, 400);
    input.PixelSize = 3;
    const WindowLayout layout = LayOut(input, OneImage(17, 16));
    // 17 x 16 at zoom 3 is 51 x 48, centred in the 601 x 400 area and moved 4 up and left, which
    // puts the top at 200 - 24 - 4 = 172.
    EXPECT_EQ(layout.picIcon, QRectF(601 / 2.0 - 51 / 2.0 - 4, 200 - 24 - 4, 51, 48));
    // The shadow frame is one pixel larger on every side.
    EXPECT_EQ(layout.picIconShadow, layout.picIcon.adjusted(-1, -1, 1, 1));
}

TEST(WindowLayout, AnOverflowingCanvasGetsBothBars)
{
    // A 200-tall canvas in a 220-tall area overflows, since it comes within 25 pixels of the edge.
    LayoutInput input = WindowFor(600, 220);
    input.PixelSize = 1;
    const WindowLayout layout = LayOut(input, OneImage(100, 200));
    ASSERT_TRUE(layout.vsrIcon.Visible && layout.hsrIcon.Visible && layout.scrBlockVisible);
    EXPECT_TRUE(layout.vsrIcon.Enabled);
    EXPECT_EQ(layout.vsrIcon.Maximum, 3); // (206 - 220 + 25) / 4 = 2.75
    EXPECT_EQ(layout.vsrIcon.Value, 2);   // 1.5, halves to even
    EXPECT_FALSE(layout.hsrIcon.Enabled) << "the width fits";
    // The value changed from 0, so the bar's handler moved the canvas.
    EXPECT_EQ(layout.picIcon.top(), -4);
    // The option shadow sits two above the canvas and is 3 larger on each side: 100 + 6 by 200 +
    // 6.
    EXPECT_EQ(layout.optIconShadow.top(), -6);
    EXPECT_EQ(layout.optIconShadow.size(), QSizeF(106, 206));
    // Each bar is 17 thick and inset 4 from the area's edge, and stops short where the other bar
    // runs.
    EXPECT_EQ(layout.vsrIcon.Geometry, QRect(600 - 17 - 4, 0, 17, 220 - 4 - 17));
    EXPECT_EQ(layout.hsrIcon.Geometry, QRect(0, 220 - 17 - 4, 600 - 4 - 17, 17));
    // The corner block fills the square where the bars meet: 600 - 4 - 17 = 579 and 220 - 4 - 17 =
    // 199.
    EXPECT_EQ(layout.scrBlock.topLeft(), QPoint(579, 199));

    // A canvas exactly 25 pixels smaller than the area does not overflow.
    LayoutInput fits = WindowFor(600, 225);
    fits.PixelSize = 1;
    EXPECT_FALSE(LayOut(fits, OneImage(100, 200)).vsrIcon.Visible);
}

TEST(WindowLayout, ABarWhoseValueStaysLeavesTheCanvasCentred)
{
    LayoutInput input = WindowFor(600, 220);
    input.PixelSize = 1;
    const IconDocument document = OneImage(100, 200);
    const WindowLayout first = LayOut(input, document);
    // Passing the first layout back as the previous one leaves the bar's value at 2, so no move is
    // applied.
    const WindowLayout second = ComputeWindowLayout(input, document, first);
    EXPECT_EQ(second.vsrIcon.Value, 2);
    // 220 / 2 - 200 / 2 - 4 - (199 / 15) / 4
    EXPECT_DOUBLE_EQ(second.picIcon.top(), 6 - 199.0 / 15 / 4);
}

TEST(WindowLayout, StacksTheRightColumnAndEndsTheListWithTheCanvas)
{
    const IconDocument document = OneImage(32, 32);
    LayoutInput input = WindowFor(600, 500);
    const WindowLayout shown = LayOut(input, document);
    // The column starts 8 past the canvas area's right edge: 56 + 600 + 8 = 664.
    EXPECT_EQ(shown.picPreviewBox.topLeft(), QPoint(56 + 600 + 8, 48));
    EXPECT_EQ(shown.lblPreviewBack.left(), 664 + 273 - 13);
    // Each block follows the one above with a 17-pixel gap: preview 48 + 256 + 17 = 321, then
    // inspector at 434, then icon list at 434 + 89 + 17 = 540.
    EXPECT_EQ(shown.picColorBox.topLeft(), QPoint(664, 48 + 256 + 17));
    EXPECT_EQ(shown.picInspector.topLeft(), QPoint(664, 321 + 113));
    EXPECT_EQ(shown.picIcons.top(), 434 + 89 + 17);
    // The list stretches down to 548, the bottom of the 500-tall canvas area starting at 48.
    EXPECT_EQ(shown.picIcons.top() + shown.picIcons.height(), 48 + 500) << "level with the canvas area";
    EXPECT_EQ(shown.lblIconList.top(), shown.picIcons.top() - 17);
    EXPECT_EQ(shown.scrIcons.Geometry.height(), shown.picIcons.height() - 4);

    input.InspectorVisible = false;
    const WindowLayout hidden = LayOut(input, document);
    // Hiding the inspector hands its 89 pixels to the icon list, which moves up and grows by the
    // same amount.
    EXPECT_EQ(hidden.picIcons.top(), shown.picIcons.top() - 89);
    EXPECT_EQ(hidden.picIcons.height(), shown.picIcons.height() + 89);
}

TEST(WindowLayout, TheListScrollsInStepsOfTenWhenItDoesNotFit)
{
    ScrollBarLayout bar;
    // For a 300 view, content of 292 gives a range of 0 and 291 disables the bar, so 457 gives
    // (457 - 292) / 10 = 16.5 steps, which rounds half to even to 16.
    SetIconListRange(bar, 457, 300);
    EXPECT_TRUE(bar.Enabled);
    EXPECT_EQ(bar.Maximum, 16); // 16.5, halves to even
    SetIconListRange(bar, 292, 300);
    EXPECT_TRUE(bar.Enabled);
    EXPECT_EQ(bar.Maximum, 0);
    SetIconListRange(bar, 291, 300);
    EXPECT_FALSE(bar.Enabled);

    LayoutInput input = WindowFor(600, 500);
    // A very tall icon list enables the list's bar in a full layout too.
    input.IconListHeight = 10000;
    EXPECT_TRUE(LayOut(input, OneImage(32, 32)).scrIcons.Enabled);
}

TEST(WindowLayout, ATinyWindowKeepsTheSizesItCannotSet)
{
    const IconDocument document = OneImage(32, 32);
    const WindowLayout normal = LayOut(WindowFor(600, 400), document);
    LayoutInput tiny = WindowFor(600, 400);
    tiny.ClientWidth = 100;
    tiny.ClientHeight = 50;
    tiny.PixelSize = 4;
    // The tiny client area cannot hold the chrome, so the normal layout is passed in as the
    // previous one to supply the sizes kept.
    const WindowLayout layout = ComputeWindowLayout(tiny, document, normal);
    EXPECT_EQ(layout.picBackground.size(), normal.picBackground.size());
    // The zoom still applies: 32 x 4 = 128.
    EXPECT_EQ(layout.picIcon.size(), QSizeF(128, 128)) << "the later steps still run";
}

TEST(WindowLayout, WithoutAnImageTheCanvasKeepsItsSize)
{
    IconDocument empty;
    empty.ClearImages();
    LayoutInput input = WindowFor(600, 400, 700);
    // Fit is on, yet with no image there is nothing to fit, so the zoom is 1 and the canvas,
    // preview height and information come from `previous`.
    input.FitInWindow = true;
    WindowLayout previous;
    previous.picIcon = QRectF(0, 0, 64, 64);
    previous.picPreviewBox.setHeight(100);
    previous.IconInformation = "before";
    const WindowLayout layout = ComputeWindowLayout(input, empty, previous);
    EXPECT_EQ(layout.PixelSize, 1);
    EXPECT_EQ(layout.picIcon.size(), QSizeF(64, 64));
    EXPECT_EQ(layout.picPreviewBox.height(), 100);
    EXPECT_EQ(layout.IconInformation, "before");
}

TEST(WindowLayout, StoredSizesAreTwips)
{
    // At 15 twips per pixel, 8000 / 15 = 533.3 truncates to 533, and 533 x 15 = 7995 on the way
    // back.
    EXPECT_EQ(PixelsFromTwips(8000), 533);
    EXPECT_EQ(TwipsFromPixels(533), 7995);
}
