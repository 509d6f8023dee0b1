/*
 * Checks the properties dialog's two pages. The icon page lists images with their size, colour
 * depth and the file size. The animated cursor page plays the frames on a fake clock and edits the
 * name and artist. ANIMode picks the page, and the two image lists stay in step. OK and Return
 * store the name and artist and clear Saved only when one changed, while Escape and the close box
 * store nothing. The fixture adds images of a given depth and rate with pixel (0, 0) set.
 */
#include "glimworth/dialogs/ui/frm_properties.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/opening_fit.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/ui/centred_windows.h"
#include "support/fake_clock.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

struct PropertiesFixture : ::testing::Test {
    IconDocument document;
    test::FakeClock clock;

    void Add(int side, int16_t depth, int16_t rate, int32_t color)
    {
        document.AddImage(static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, 0);
        document.Info(document.LastIcon).Rate = rate;
        // Only pixel (0, 0) gets the colour.
        document.Pixel(document.LastIcon, 0, 0, 0) = color;
    }
    static QRgb Pixel(const QLabel& box, int x, int y) { return box.pixmap().toImage().pixel(x, y); }
};

TEST_F(PropertiesFixture, IconPage)
{
    Add(32, 32, 0, RGB(255, 0, 0));
    Add(16, 4, 0, RGB(0, 255, 0));
    // A German locale, so the size is shown with a decimal comma.
    frmProperties dialog(document, nullptr, false, &clock, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(dialog.windowTitle(), "Icon Properties");
    EXPECT_TRUE(dialog.picI->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.picA->isVisibleTo(&dialog));
    ASSERT_EQ(dialog.lstIcons->count(), 2);
    // A 32-bit image is listed as Alpha, and a 4-bit one as 16 Colors.
    EXPECT_EQ(dialog.lstIcons->item(0)->text(), "32 x 32   Alpha");
    EXPECT_EQ(dialog.lstIcons->item(1)->text(), "16 x 16   16 Colors");
    EXPECT_EQ(dialog.lstIcons->currentRow(), 0);
    // 4286 / 1024 ≈ 4.19, shown rounded with the German separator as 4,2.
    EXPECT_EQ(dialog.lblSize->text(), "4286 bytes (4,2 KB)");
    EXPECT_EQ(dialog.lblIcons->text(), "2 Icons");
    EXPECT_EQ(dialog.lblFilename->text(), "untitled");
    EXPECT_FALSE(dialog.lblCompression->isVisibleTo(&dialog));
    EXPECT_EQ(Pixel(*dialog.picIcon, 8, 8), qRgb(255, 0, 0));
    // Icons never request a timer interval.
    EXPECT_TRUE(clock.Intervals.empty()) << "no animation for icons";

    // Either list shows the same image on both pages.
    dialog.lstIconsANI->setCurrentRow(1);
    EXPECT_EQ(dialog.lstIcons->currentRow(), 1);
    EXPECT_EQ(dialog.lblPalette->text(), "16 Colors");
    EXPECT_EQ(dialog.lblPaletteANI->text(), "16 Colors");
    EXPECT_EQ(Pixel(*dialog.picIcon, 16, 16), qRgb(0, 255, 0));
}

TEST_F(PropertiesFixture, AnimatedCursorPagePlaysAndStoresNameAndArtist)
{
    Add(32, 32, 10, RGB(255, 0, 0));
    Add(32, 32, 10, RGB(0, 0, 255));
    Add(32, 32, 10, RGB(0, 255, 0));
    document.ANIMode = true;
    document.DocProps.Title = "Walk";
    WhenModal<frmProperties>([this](frmProperties& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Animated Cursor Properties");
        EXPECT_TRUE(dialog.picA->isVisible());
        EXPECT_FALSE(dialog.picI->isVisible());
        EXPECT_EQ(dialog.txtName->text(), "Walk");
        // Three frames of 10 jiffies are 30 jiffies, 0.5 seconds at 60 per second. One rate of 10
        // is 10 / 60 ≈ 0.17 seconds.
        EXPECT_EQ(dialog.lblTime->text(), "0.5 seconds");
        EXPECT_EQ(dialog.lblRate->text(), "10 jiffies  (0.17 seconds)");
        EXPECT_EQ(dialog.lblIconsANI->text(), "3 Icons");

        // The first interval of 1 starts playback at once.
        EXPECT_EQ(clock.Intervals, (std::vector<int>{1}));
        clock.Fire();
        clock.Fire();
        EXPECT_EQ(Pixel(*dialog.picAni, 0, 0), qRgb(0, 0, 255)) << "the second frame";
        // After the ticks, the interval is the frame rate in milliseconds: 10 jiffies · 1000 / 60
        // = 166, truncated.
        EXPECT_EQ(clock.Intervals.back(), 166);

        dialog.txtArtist->setText("Someone");
        PressKey(dialog, Qt::Key_Return);
    });
    frmProperties dialog(document, nullptr, false, &clock, QLocale::c());
    dialog.exec();
    EXPECT_EQ(document.DocProps.Title, "Walk");
    EXPECT_EQ(document.DocProps.Author, "Someone");
    // Changing only the artist is enough to clear Saved.
    EXPECT_FALSE(document.Saved) << "the artist changed";
}

TEST_F(PropertiesFixture, OKWithoutChangesKeepsTheDocumentSavedAndClosingStoresNothing)
{
    Add(32, 32, 6, RGB(1, 2, 3));
    document.DocProps.Title = "Kept";
    WhenModal<frmProperties>([](frmProperties& dialog) { dialog.cmdOK->click(); });
    // OK with nothing changed stores nothing that clears Saved.
    frmProperties(document, nullptr, false, &clock).exec();
    EXPECT_TRUE(document.Saved);

    // Escape and the close box both drop the typed name.
    for (bool escape : {true, false}) {
        WhenModal<frmProperties>([escape](frmProperties& dialog) {
            dialog.txtName->setText("Changed");
            if (escape)
                PressKey(dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        frmProperties(document, nullptr, false, &clock).exec();
        EXPECT_EQ(document.DocProps.Title, "Kept");
        EXPECT_TRUE(document.Saved);
    }
}

TEST_F(PropertiesFixture, OpensWideEnoughForItsCaptionWithLongTextsShownFromTheirStart)
{
    Add(32, 32, 10, RGB(255, 0, 0));
    const std::string title = "Walking Hourglass with a Long Shadow over the Desert Sand";
    const std::string author = "Margaret Featherstonehaugh-Cholmondeley of Glimworth Studios";
    document.DocProps.Title = title;
    document.DocProps.Author = author;
    // As the editor runs, with every window centred as it opens.
    const CentredWindows centred(*qApp);
    for (const bool animated : {true, false}) {
        document.ANIMode = animated;
        frmProperties dialog(document, nullptr, false, &clock);
        dialog.show();
        // The dialog must be at least as wide as its caption needs.
        EXPECT_GE(dialog.width(), CaptionWidth(dialog.windowTitle())) << dialog.windowTitle().toStdString();
        for (QLineEdit* box : {dialog.txtName, dialog.txtArtist}) {
            EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
            // The box is rendered before its cursor rectangle is read.
            box->grab();
            // With the cursor at position 0 lying in the left quarter, the text is shown from its
            // start and not scrolled to its end.
            EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), box->width() / 4)
                << "the start of " << box->objectName().toStdString() << " shows";
        }
        // cmdOKANI is clicked for both ANIMode values, and the whole long name and artist must be
        // stored.
        dialog.cmdOKANI->click();
        EXPECT_EQ(document.DocProps.Title, title) << "the whole name is kept";
        EXPECT_EQ(document.DocProps.Author, author);
    }
}

} // namespace
} // namespace glimworth
