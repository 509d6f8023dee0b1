/*
 * Widget-level tests of the main editor window on an empty document shown at 1100 x 800; images
 * are added through the fixture and results are read back from named child widgets and actions.
 * They cover control names and the caption, and the one-to-one map from menu and toolbar enums to
 * named controls. They also cover icon-strip layout and selection, canvas and preview rendering
 * for zoom, grid and background, ICO, CUR and ANI mode differences with frame delays, and scroll
 * bars when the canvas overflows.
 */
#include <set>
#include <type_traits>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <gtest/gtest.h>

#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"
#include "glimworth/services/ui/image_box.h"
#include "support/ui/main_window_fixture.h"

using namespace glimworth;

namespace {
// SetUp shows an empty document at 1100 x 800 before each test; the helpers read the canvas and
// preview images and press the left button on a strip entry.
struct MainWindowFixture : test::EditorWindowFixture {
    void SetUp() override { ShowEmpty({1100, 800}); }
    QImage CanvasImage() const { return Canvas()->Image(); }
    QImage Preview() const { return Child<ImageBox>("picPreview")->Image(); }
    void Click(int entry)
    {
        // The press lands 5 pixels below the entry's EntryTop, so it hits that entry whatever the
        // heights of the entries above it.
        Mouse(Strip(), QEvent::MouseButtonPress, QPoint(5, Strip()->EntryTop(entry) + 5), Qt::LeftButton,
              Qt::LeftButton);
    }
};
} // namespace

TEST_F(MainWindowFixture, CarriesTheControlNamesAndTheUntitledCaption)
{
    for (const char* name : {"picIcon", "picPreview", "picPreviewBox", "picBackground", "picIcons", "picButtons",
                             "lblIconInformation", "lblIconList", "tbrMain", "tbrTools", "StatusBar"})
        EXPECT_NE(window.findChild<QWidget*>(name), nullptr) << name;
    for (const char* name : {"scrIcons", "vsrIcon", "hsrIcon"})
        EXPECT_NE(window.findChild<QScrollBar*>(name), nullptr) << name;
    for (const char* name : {"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuExit", "mnuGrid", "mnuAuto", "mnuZoomIn",
                             "mnuPreviewWhite", "mnuDeleteIcon", "mnuAddIconPopup", "mnuPopupBlur", "mnuRecent4"})
        EXPECT_NE(Action(name), nullptr) << name;
    for (const char* name : {"mnuFile", "mnuView", "mnuIcon", "mnuPreviewPopup", "mnuPopup", "mnuSelectionPopup"})
        EXPECT_NE(window.findChild<QMenu*>(name), nullptr) << name;
    EXPECT_EQ(Action("mnuGrid")->shortcut(), QKeySequence("Ctrl+G"));
    EXPECT_EQ(window.windowTitle(), "untitled - Tarnwick Glimworth");

    // Once the document is marked named, only the file-name part of the path appears in the
    // caption.
    state.Document.FileName = "/home/someone/icons/tray.ico";
    state.Document.FileNamed = true;
    window.CaptionChanged();
    EXPECT_EQ(window.windowTitle(), "tray.ico - Tarnwick Glimworth");
}

// Each menu, menu entry and toolbar button the code reaches is its own
// control, found again by its object name; the buttons stand in toolbar order.
TEST_F(MainWindowFixture, ResolvesEveryMenuEntryAndButtonOnce)
{
    std::set<QObject*> seen;
    // A generic lambda lets menus and actions share one check: non-null, an mnu name, found again
    // by findChild of the same pointee type, and never returned for two different enum values.
    const auto expectNamedOnce = [&](auto* control, int number) {
        ASSERT_NE(control, nullptr) << number;
        EXPECT_TRUE(control->objectName().startsWith("mnu")) << number;
        EXPECT_EQ(window.findChild<std::remove_pointer_t<decltype(control)>*>(control->objectName()), control)
            << control->objectName().toStdString();
        EXPECT_TRUE(seen.insert(control).second) << control->objectName().toStdString();
    };
    for (int menu = 0; menu < static_cast<int>(MainMenu::Count); ++menu)
        expectNamedOnce(window.Menu(static_cast<MainMenu>(menu)), menu);
    for (int entry = 0; entry < static_cast<int>(MenuCommand::Count); ++entry)
        expectNamedOnce(window.Action(static_cast<MenuCommand>(entry)), entry);

    const QList<QAction*> toolbar = Child<QToolBar>("tbrMain")->actions();
    ASSERT_GE(toolbar.size(), frmMain::MainToolbarButtons);
    // MainButton values start at 1, so button n matches toolbar action n - 1; separators count as
    // actions, which is why ViewSeparator is itself a button.
    for (int button = 1; button <= frmMain::MainToolbarButtons; ++button)
        EXPECT_EQ(window.MainToolbarButton(static_cast<MainButton>(button)), toolbar[button - 1]) << button;
    EXPECT_EQ(window.MainToolbarButton(MainButton::Hotspot)->toolTip(), "Set Hotspot");
    EXPECT_TRUE(window.MainToolbarButton(MainButton::ViewSeparator)->isSeparator());
}

TEST_F(MainWindowFixture, ShowsOneListEntryPerImage)
{
    AddImage(16, 16, 4);
    AddImage(32, 32, 24);
    AddImage(48, 48, 32);
    ASSERT_EQ(Strip()->Count(), 3);
    // Each entry is its image height plus 39: 16 + 39 = 55, 32 + 39 = 71, 48 + 39 = 87, and
    // entries stack, so the third starts at 55 + 71 and the strip's height is the sum of all
    // three.
    EXPECT_EQ(Strip()->Entry(0).height(), 55);
    EXPECT_EQ(Strip()->Entry(1).height(), 71);
    EXPECT_EQ(Strip()->Entry(2).height(), 87);
    EXPECT_EQ(Strip()->EntryTop(2), 55 + 71);
    EXPECT_EQ(Strip()->height(), 55 + 71 + 87);
    EXPECT_EQ(window.findChild<QLabel*>("lblIconList")->text(), "Icon List (3):");
    EXPECT_EQ(window.HighlightedIcon(), 2) << "the added image is selected";
    // The selected entry is filled with the palette's highlight colour and the others with its
    // button colour, read at the top-left pixel.
    EXPECT_EQ(Strip()->Entry(2).pixel(0, 0), window.palette().color(QPalette::Highlight).rgb());
    EXPECT_EQ(Strip()->Entry(0).pixel(0, 0), window.palette().color(QPalette::Button).rgb());
}

TEST_F(MainWindowFixture, ClickingAnEntrySwitchesTheCanvas)
{
    AddImage(16, 16, 32);
    AddImage(32, 32, 24);
    state.Document.Pixel(0, 0, 0, 0) = RGB(255, 0, 0);
    window.UncheckAuto();
    // With auto fit off, PixelSize 8 is used directly: 16 * 8 = 128 for the first image and 32 * 8
    // = 256 for the second.
    state.Drawing.PixelSize = 8;

    Click(0);
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    EXPECT_EQ(state.Document.CurMaxX, 15);
    EXPECT_EQ(window.HighlightedIcon(), 0);
    EXPECT_EQ(CanvasImage().size(), QSize(128, 128));
    // Canvas pixel (3,3) lies in the first 8 x 8 block, so it shows the image's top-left pixel.
    EXPECT_EQ(CanvasImage().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(Preview().size(), QSize(16, 16));
    EXPECT_EQ(window.findChild<QLabel*>("lblIconInformation")->text(), "16 x 16, Alpha @ 800%");
    EXPECT_TRUE(Action("mnuDropShadow")->isEnabled());

    Click(1);
    EXPECT_EQ(state.Document.CurrentIcon, 1);
    EXPECT_EQ(CanvasImage().size(), QSize(256, 256));
    EXPECT_NE(CanvasImage().pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_FALSE(Action("mnuDropShadow")->isEnabled()) << "no alpha at 24 bits";
    // Smooth is likewise disabled for the 24-bit image.
    EXPECT_FALSE(Action("mnuSmooth")->isEnabled());
}

TEST_F(MainWindowFixture, DeleteNeedsASecondImage)
{
    AddImage(32, 32, 32);
    // With one image every delete control is off; adding a second image turns them on.
    EXPECT_FALSE(Action("mnuDeleteIcon")->isEnabled());
    EXPECT_FALSE(Action("mnuDeleteIconPopup")->isEnabled());
    EXPECT_FALSE(window.MainToolbarButton(MainButton::DeleteIcon)->isEnabled());
    AddImage(16, 16, 32);
    EXPECT_TRUE(Action("mnuDeleteIcon")->isEnabled());
    EXPECT_TRUE(window.MainToolbarButton(MainButton::DeleteIcon)->isEnabled());
}

TEST_F(MainWindowFixture, ZoomCommandsChangeTheCanvasSize)
{
    AddImage(32, 32, 32);
    ASSERT_TRUE(window.FitInWindow());
    const int fitted = window.PixelSize();
    // In auto fit the canvas width is the image width times the fitted pixel size.
    EXPECT_EQ(CanvasImage().width(), 32 * fitted);

    window.mnuZoomOutClick();
    EXPECT_FALSE(window.FitInWindow());
    EXPECT_FALSE(Action("mnuAuto")->isChecked());
    // Zooming out leaves auto fit and drops one step, to 32 * (fitted - 1).
    EXPECT_EQ(CanvasImage().size(), QSize(32 * (fitted - 1), 32 * (fitted - 1)));

    window.mnuNormalZoomClick();
    // Normal zoom maps one image pixel to one canvas pixel, so the canvas is 32 x 32; zooming in
    // from 1 then gives 2, hence 64 x 64.
    EXPECT_EQ(CanvasImage().size(), QSize(32, 32));
    window.mnuZoomOutClick();
    EXPECT_EQ(window.PixelSize(), 1) << "zoom 0 is raised to 1";
    window.mnuZoomInClick();
    EXPECT_EQ(CanvasImage().size(), QSize(64, 64));

    window.mnuAutoClick();
    EXPECT_TRUE(Action("mnuAuto")->isChecked());
    // Auto brings back the pixel size fitted at the start.
    EXPECT_EQ(window.PixelSize(), fitted);
}

TEST_F(MainWindowFixture, GridToggleFollowsMenuAndToolbar)
{
    AddImage(16, 16, 32);
    window.mnuGridClick();
    EXPECT_TRUE(window.ShowGrid());
    EXPECT_TRUE(Action("mnuGrid")->isChecked());
    EXPECT_TRUE(window.MainToolbarButton(MainButton::Grid)->isChecked());
    // With the grid on, the top-left canvas pixel takes the grid colour; with it off, it reads
    // white.
    EXPECT_EQ(CanvasImage().pixel(0, 0), qRgb(64, 64, 64));
    window.MainToolbarButton(MainButton::Grid)->trigger();
    EXPECT_FALSE(window.ShowGrid());
    EXPECT_FALSE(Action("mnuGrid")->isChecked());
    EXPECT_EQ(CanvasImage().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(MainWindowFixture, PreviewBackgroundIsOneOfThree)
{
    AddImage(16, 16, 32);
    Action("mnuPreviewWhite")->trigger();
    EXPECT_TRUE(Action("mnuPreviewWhite")->isChecked());
    EXPECT_FALSE(Action("mnuPreviewGrid")->isChecked());
    EXPECT_EQ(Preview().pixel(8, 0), qRgb(255, 255, 255));
    Action("mnuPreviewGrid")->trigger();
    EXPECT_EQ(Preview().pixel(8, 0), qRgb(201, 201, 201));
    const QWidget* preview = window.findChild<QWidget*>("picPreview");
    const QWidget* box = window.findChild<QWidget*>("picPreviewBox");
    // A 16-wide preview centred in its frame starts at half the frame width minus 8, within half a
    // pixel for odd widths.
    EXPECT_NEAR(preview->x(), box->width() / 2.0 - 8, 0.5) << "centred in its frame";
}

TEST_F(MainWindowFixture, ModesShowTheirCommandsAndFrameDelays)
{
    AddImage(32, 32, 32);
    SwitchCURMode(state, window);
    // CUR mode retitles the icon menu to Cursor, hides add-icon and the inspector, and shows the
    // hotspot command.
    EXPECT_EQ(window.findChild<QMenu*>("mnuIcon")->title(), "&Cursor");
    EXPECT_FALSE(Action("mnuAddIcon")->isVisible());
    EXPECT_TRUE(Action("mnuSetHotspot")->isVisible());
    EXPECT_FALSE(Action("mnuInspector")->isVisible());

    SwitchANIMode(state, window);
    AddImage(32, 32, 32);
    EXPECT_EQ(window.findChild<QLabel*>("lblIconList")->text(), "Frame List (2):");
    QLineEdit* delay = Strip()->DelayBox(1);
    EXPECT_TRUE(delay->isVisible());
    // The delay box drops non-digits, so 1a2 becomes 12 and is written to frame 1's Rate; an
    // emptied box shows 0.
    delay->setText("1a2");
    EXPECT_EQ(delay->text(), "12");
    EXPECT_EQ(state.Document.Info(1).Rate, 12);
    delay->setText("");
    EXPECT_EQ(delay->text(), "0");

    SwitchICOMode(state, window);
    EXPECT_EQ(window.findChild<QMenu*>("mnuIcon")->title(), "&Icon");
    // Back in ICO mode the same delay box is hidden.
    EXPECT_FALSE(delay->isVisible());
}

TEST_F(MainWindowFixture, ALargeZoomOverflowsIntoScrollBars)
{
    AddImage(256, 256, 32);
    window.UncheckAuto();
    state.Drawing.PixelSize = 3;
    window.resize(700, 500);
    // At zoom 3 the canvas is 256 * 3 = 768 square, larger than the 700 x 500 window, so scroll
    // bars appear; processEvents lets the resize take effect before FormResize lays the canvas
    // out.
    QApplication::processEvents();
    window.FormResize();
    EXPECT_EQ(CanvasImage().size(), QSize(768, 768));
    auto* vertical = window.findChild<QScrollBar*>("vsrIcon");
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_TRUE(vertical->isEnabled());
    vertical->setValue(3);
    // Scrolling the vertical bar to 3 moves the canvas up to y = -8.
    EXPECT_EQ(window.findChild<QWidget*>("picIcon")->y(), -8);
}
