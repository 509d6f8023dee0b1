/*
 * Checks the icon preview window. It draws the document's current image centred in twelve 64-pixel
 * tiles with different backgrounds and, for animated documents, steps through the frames on a fake
 * clock. The fixture adds square 32-bit images filled with one colour and given a frame rate. The
 * clock records each requested interval and lets a test fire ticks by hand.
 */
#include "glimworth/dialogs/ui/frm_preview.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "support/fake_clock.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

struct PreviewFixture : ::testing::Test {
    IconDocument document;
    test::FakeClock clock;

    void Add(int side, int16_t rate, int32_t color)
    {
        // AddImage takes last indexes, so side 48 is passed as 47.
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0);
        document.Info(document.LastIcon).Rate = rate;
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                document.Pixel(document.LastIcon, x, y, 0) = color;
    }
    static QRgb Pixel(const QLabel* box, int x, int y) { return box->pixmap().toImage().pixel(x, y); }
};

TEST_F(PreviewFixture, ShowsTheCurrentImageOverTwelveBackgrounds)
{
    Add(48, 6, RGB(255, 0, 0));
    Add(16, 6, RGB(0, 0, 255));
    // Selects the second image added, the 16-pixel blue one.
    document.CurrentIcon = 1;
    frmPreview window(document, nullptr, false, &clock);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Preview Icon");
    EXPECT_EQ(window.cmdOK->text(), "OK");
    for (QLabel* box : window.picTest) {
        EXPECT_EQ(box->size(), QSize(64, 64));
        // A 16-pixel image centred in 64 starts at (64 − 16) / 2 = 24, so (24, 24) is blue and
        // (23, 24) is background.
        EXPECT_EQ(Pixel(box, 24, 24), qRgb(0, 0, 255)) << box->objectName().toStdString();
        EXPECT_NE(Pixel(box, 23, 24), qRgb(0, 0, 255));
    }
    // Dark to light along the top, the coloured row below, photographs last.
    const QPoint topLeft = window.picTest[0]->pos();
    // Tiles are 72 pixels apart, 64 plus an 8-pixel gap. Tiles 0 to 3 fill the top row, 11 starts
    // the second row and 8 ends it, and 4 starts the third.
    EXPECT_EQ(window.picTest[3]->pos(), topLeft + QPoint(3 * 72, 0));
    EXPECT_EQ(window.picTest[11]->pos(), topLeft + QPoint(0, 72));
    EXPECT_EQ(window.picTest[8]->pos(), topLeft + QPoint(3 * 72, 72));
    EXPECT_EQ(window.picTest[4]->pos(), topLeft + QPoint(0, 144));
    EXPECT_EQ(Pixel(window.picTest[0], 0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Pixel(window.picTest[11], 0, 0), qRgb(72, 95, 234));
    // A still image requests no timer interval at all.
    EXPECT_TRUE(clock.Intervals.empty()) << "still, unless animated";
}

TEST_F(PreviewFixture, PlaysAnimatedCursorsFromSixteenSixteen)
{
    Add(48, 6, RGB(255, 0, 0));
    Add(48, 0, RGB(0, 255, 0));
    frmPreview window(document, nullptr, false, &clock);
    window.StartAnimation();
    // The first tick shows the first frame, a 48-pixel image covering (16, 16) to (63, 63) in
    // every tile.
    clock.Fire();
    for (QLabel* box : window.picTest) {
        EXPECT_EQ(Pixel(box, 16, 16), qRgb(255, 0, 0));
        EXPECT_EQ(Pixel(box, 63, 63), qRgb(255, 0, 0));
    }
    // Tile 3's light background shows just left of the image, at x 15.
    EXPECT_EQ(Pixel(window.picTest[3], 15, 16), qRgb(255, 255, 255));
    clock.Fire();
    EXPECT_EQ(Pixel(window.picTest[0], 16, 16), qRgb(0, 255, 0));
    // The second frame's rate of 0 stops the clock once that frame is shown.
    EXPECT_FALSE(clock.Running) << "rate 0 halts";
}

TEST_F(PreviewFixture, EnterEscapeAndTheCloseBoxClose)
{
    Add(32, 6, RGB(1, 2, 3));
    // Three runs close the window by Return, by Escape and by the close box, and each must leave
    // it hidden.
    for (int way = 0; way < 3; ++way) {
        WhenModal<frmPreview>([way](frmPreview& window) {
            if (way == 0)
                PressKey(window, Qt::Key_Return);
            else if (way == 1)
                PressKey(window, Qt::Key_Escape);
            else
                window.close();
        });
        frmPreview window(document, nullptr, false, &clock);
        window.exec();
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
} // namespace glimworth
