/*
 * Tests the main window's colour controls: the fore and back swatches, the red, green, blue and
 * alpha sliders with their text boxes, the colour popup menu and the Pick Color dialog. Tests add
 * images of various bit depths, set colours with `DoColor` or the dialog, and check the drawing
 * state, the panel state, the clipboard text, and the colour and transparency planes of pencil
 * dots. `DoColor`'s third argument is 1 for the fore colour and 2 for the back colour. The
 * document's plane 1 holds 255 minus alpha: alpha 200 is stored as 55, and alpha 100 as 155.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/palette_strip.h"
#include "glimworth/canvas/tools/tool.h"
#include "glimworth/canvas/ui/colour_panel.h"
#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"
#include "support/ui/pointer_input.h"

using namespace glimworth;

namespace {
// Starts with an empty window and no image; each test adds the images it needs.
struct ColourWindowFixture : test::EditorWindowFixture {
    void SetUp() override { ShowEmpty({1100, 800}); }
    void Add(int16_t depth) { AddImage(32, 32, depth); }
    // A press and release on the canvas in the middle of a cell.
    void ClickCell(int x, int y, Qt::MouseButton button)
    {
        CellMouse(QEvent::MouseButtonPress, x, y, button);
        CellMouse(QEvent::MouseButtonRelease, x, y, button);
    }
    // Only a press, with no release; it is enough to mark which swatch the popup's copy commands
    // act on.
    void Press(QWidget* widget, Qt::MouseButton button)
    {
        Mouse(widget, QEvent::MouseButtonPress, QPoint(4, 4), button, button);
    }
    // Double-clicks a swatch and confirms Pick Color with a colour typed as
    // hex text; gives the red box's text the dialog opened with.
    QString PickColor(const char* swatch, const QString& hex)
    {
        QString openedWithRed;
        // The dialog is modal, so the handler must be registered before the double-click that
        // opens it. The handler reads the red box before typing the hex text, and confirms with
        // Return.
        WhenModal<frmColors>([&](frmColors& dialog) {
            Activate(dialog);
            ASSERT_TRUE(dialog.isActiveWindow());
            openedWithRed = dialog.findChild<QLineEdit*>("txtRed")->text();
            dialog.findChild<QLineEdit*>("txtHex")->setText(hex);
            dialog.findChild<QLineEdit*>("txtHex")->setFocus();
            PressKey(*dialog.findChild<QLineEdit*>("txtHex"), Qt::Key_Return);
        });
        test::DoubleClick(Child<ImageBox>(swatch), QPoint(4, 4));
        return openedWithRed;
    }
    // The slider values, red to alpha, and what their value boxes read.
    std::vector<int> Sliders() const
    {
        std::vector<int> values;
        for (const char* name : {"sldRed", "sldGreen", "sldBlue", "sldAlpha"})
            values.push_back(Child<QSlider>(name)->value());
        return values;
    }
    QStringList Boxes() const
    {
        QStringList texts;
        for (const char* name : {"txtRed", "txtGreen", "txtBlue", "txtAlpha"})
            texts << Child<QLineEdit>(name)->text();
        return texts;
    }
    // Types a whole text into a value box, as pasting does.
    void Type(const char* box, const QString& text)
    {
        // Selecting all first makes the insert replace the whole text in one edit, rather than
        // typing key by key.
        Child<QLineEdit>(box)->selectAll();
        Child<QLineEdit>(box)->insert(text);
    }
    const ColourPanelState& Panel() const { return Child<ColourPanel>("colourPanel")->State(); }
    // A pencil dot in the current image: its colour and transparency.
    std::pair<int32_t, int32_t> PencilDot(int x, int y, Qt::MouseButton button)
    {
        // Selects Pencil first so the click draws with it; the left button draws the fore colour
        // and the right button the back colour.
        window.tbrToolsButtonClick(Tool::Pencil);
        ClickCell(x, y, button);
        const int16_t icon = state.Document.CurrentIcon;
        return {state.Document.Pixel(icon, x, y, 0), state.Document.Pixel(icon, x, y, 1)};
    }
};
} // namespace

TEST_F(ColourWindowFixture, ThePanelLivesInPicColorBoxAndFollowsTheImage)
{
    auto* strip = Child<ImageBox>("picColors");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Child<QWidget>("picColorBox")->isAncestorOf(strip));
    for (const char* name : {"mnuColorHex", "mnuColorLong"})
        EXPECT_NE(Child<QAction>(name), nullptr) << name;
    EXPECT_NE(Child<QMenu>("mnuColorPopup"), nullptr);

    Add(32);
    Add(24);
    // The 24-bit image is current, so the alpha slider and Drop Shadow are disabled; selecting the
    // 32-bit image 0 enables alpha again and shows the alpha palette strip.
    EXPECT_FALSE(Child<QSlider>("sldAlpha")->isEnabled());
    EXPECT_FALSE(Child<QAction>("mnuDropShadow")->isEnabled());
    EXPECT_TRUE(Child<QSlider>("sldRed")->isEnabled());
    window.OptIconClick(0);
    EXPECT_TRUE(Child<QSlider>("sldAlpha")->isEnabled());
    EXPECT_EQ(strip->Image(), PaletteStripPicture(PaletteKind::Alpha));
}

TEST_F(ColourWindowFixture, DoColorShowsTheColourInStatusPanel2)
{
    Add(32);
    window.DoColor(RGB(255, 128, 0), 255, 1);
    EXPECT_EQ(Child<QLabel>("StatusPanel2")->text(), "R 255, G 128, B 0");
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 128, 0));
    EXPECT_EQ(Child<QLineEdit>("txtGreen")->text(), "128");
}

TEST_F(ColourWindowFixture, PopupCopiesHexAndLongText)
{
    Add(32);
    window.DoColor(RGB(255, 128, 0), 255, 1);
    window.DoColor(TransparentColor, 255, 2);
    QClipboard* clipboard = QGuiApplication::clipboard();

    Child<QAction>("mnuColorLong")->trigger();
    // No swatch has been pressed yet, so Long copies "0".
    EXPECT_EQ(clipboard->text(), "0") << "no swatch was pressed";
    Press(Child<ImageBox>("picForeColor"), Qt::LeftButton);
    Child<QAction>("mnuColorHex")->trigger();
    EXPECT_EQ(clipboard->text(), "#FF8000");
    Child<QAction>("mnuColorLong")->trigger();
    // The long form is the colour as a decimal number with red in the low byte, e.g. 255 + 128 ×
    // 256 = 33023 for RGB(255,128,0).
    EXPECT_EQ(clipboard->text(), "33023");
    Press(Child<ImageBox>("picBackcolor"), Qt::LeftButton);
    Child<QAction>("mnuColorHex")->trigger();
    EXPECT_EQ(clipboard->text(), "#F8FFFF");
    Child<QAction>("mnuColorLong")->trigger();
    EXPECT_EQ(clipboard->text(), "-8");
}

TEST_F(ColourWindowFixture, AClickBesideTheCanvasCommitsAFloatingSelection)
{
    Add(32);
    state.Sel.ResizeBuffer(1, 1);
    state.Sel.SelPixels.at(0, 0, 0) = RGB(1, 2, 3);
    state.Sel.Selected = true;
    // A press on the background around the canvas commits the floating 1x1 selection into image 0
    // at (0,0).
    Press(Child<QWidget>("picBackground"), Qt::LeftButton);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), RGB(1, 2, 3));
}

TEST_F(ColourWindowFixture, DoubleClickOpensPickColorOnTheForeColour)
{
    Add(8);
    window.DoColor(RGB(9, 9, 9), 255, 1);
    // The dialog opens with the current fore colour, red 9, and the hex #102030 sets it to
    // (16,32,48).
    EXPECT_EQ(PickColor("picForeColor", "#102030"), "9");
    EXPECT_EQ(state.Drawing.ForeColor, RGB(16, 32, 48));
    EXPECT_EQ(Child<ImageBox>("picForeColor")->Image().pixel(0, 0), qRgb(16, 32, 48));
}

TEST_F(ColourWindowFixture, APickedForeColourIsWhatThePanelShowsAndMixesFrom)
{
    Add(32);
    window.DoColor(RGB(15, 137, 255), 255, 1);
    PickColor("picForeColor", "#00FFFF");
    // The pick resets the sliders to the picked colour at full alpha, 255.
    EXPECT_EQ(Sliders(), (std::vector<int>{0, 255, 255, 255}));
    EXPECT_EQ(Boxes(), (QStringList{"0", "255", "255", "255"}));
    EXPECT_EQ(Panel().Fore.Tag, RGB(0, 255, 255));
    Type("txtAlpha", "100");
    // Alpha 100 is stored in plane 1 as 255 − 100 = 155.
    EXPECT_EQ(PencilDot(3, 3, Qt::LeftButton), std::pair(RGB(0, 255, 255), 155))
        << "the picked colour with the new alpha, not the colour before the dialog";
}

TEST_F(ColourWindowFixture, APickedBackColourIsRecordedAndLeavesTheSliders)
{
    Add(32);
    window.DoColor(RGB(15, 137, 255), 200, 1);
    PickColor("picBackcolor", "#008000");
    EXPECT_EQ(state.Drawing.BackColor, RGB(0, 128, 0));
    EXPECT_EQ(Panel().Back.Tag, RGB(0, 128, 0));
    // Picking a back colour changes the back colour only; the sliders keep the colour and alpha
    // last set through `DoColor`.
    EXPECT_EQ(Sliders(), (std::vector<int>{15, 137, 255, 200})) << "still the last colour set through DoColor";
    Type("txtAlpha", "100");
    EXPECT_EQ(PencilDot(3, 3, Qt::LeftButton), std::pair(RGB(15, 137, 255), 155));
    EXPECT_EQ(PencilDot(4, 4, Qt::RightButton), std::pair(RGB(0, 128, 0), 155));
}

TEST_F(ColourWindowFixture, AColourReducedByASwitchIsWhatThePanelMixesFromAfterwards)
{
    Add(32);
    window.DoColor(RGB(15, 137, 255), 255, 1);
    // Adding a 4-bit image reduces the fore colour to (0,255,255), and the sliders and boxes
    // follow the reduced colour.
    Add(4);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 255, 255));
    EXPECT_EQ(Sliders(), (std::vector<int>{0, 255, 255, 255}));
    EXPECT_EQ(Boxes(), (QStringList{"0", "255", "255", "255"}));
    window.OptIconClick(0);
    Type("txtAlpha", "100");
    EXPECT_EQ(PencilDot(3, 3, Qt::LeftButton), std::pair(RGB(0, 255, 255), 155))
        << "the reduced colour's channels, not the old colour's";

    window.DoColor(TransparentColor, 255, 1);
    window.DoColor(RGB(90, 90, 90), 255, 2);
    // A 1-bit image reduces the back colour to black; the fore colour stays transparent, and the
    // sliders keep the 90s from the last `DoColor` call.
    Add(1);
    EXPECT_EQ(state.Drawing.BackColor, RGB(0, 0, 0));
    EXPECT_EQ(Panel().Back.Tag, RGB(0, 0, 0));
    EXPECT_EQ(Child<ImageBox>("picBackcolor")->Image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(state.Drawing.ForeColor, TransparentColor);
    EXPECT_EQ(Sliders(), (std::vector<int>{90, 90, 90, 255})) << "a reduced back colour leaves the sliders";
}

TEST_F(ColourWindowFixture, PickColorOnTheCanvasShowsThePickInThePanel)
{
    Add(32);
    state.Document.Pixel(0, 1, 1, 0) = RGB(40, 50, 60);
    // A plane-1 value of 55 reads back as alpha 255 − 55 = 200 on the slider.
    state.Document.Pixel(0, 1, 1, 1) = 55;
    state.Document.Pixel(0, 2, 1, 0) = TransparentColor;
    window.tbrToolsButtonClick(Tool::PickColor);
    ClickCell(1, 1, Qt::LeftButton);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(40, 50, 60));
    EXPECT_EQ(Child<QLineEdit>("txtBlue")->text(), "60");
    EXPECT_EQ(Child<QSlider>("sldAlpha")->value(), 200);
    EXPECT_EQ(Child<QLabel>("StatusPanel2")->text(), "R 40, G 50, B 60");

    window.tbrToolsButtonClick(Tool::PickColor);
    // A right-click picks into the back colour; picking from a transparent cell gives
    // `TransparentColor` and leaves the cell unchanged.
    ClickCell(2, 1, Qt::RightButton);
    EXPECT_EQ(state.Drawing.BackColor, TransparentColor);
    EXPECT_EQ(state.Document.Pixel(0, 2, 1, 0), TransparentColor) << "the picked cell stays transparent";
    EXPECT_EQ(Child<ImageBox>("picBackcolor")->Image().pixel(8, 0), qRgb(201, 201, 201));
}

TEST_F(ColourWindowFixture, SelectionModesRedrawAFloatingSelection)
{
    Add(32);
    state.Document.Pixel(0, 0, 0, 0) = RGB(255, 0, 0);
    state.Document.Pixel(0, 0, 0, 1) = 0;
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, 0) = state.Drawing.BackColor; // a back-colour cell: a hole when opaque
    state.Sel.Selected = true;
    // The floating cell holds the back colour, so it is drawn white at first.
    window.DrawSelection();
    EXPECT_EQ(CanvasCell(0, 0), qRgb(255, 255, 255));
    // Clicking a mode swatch redraws the selection at once, with no further `DrawSelection` call;
    // in opaque mode the red image cell shows through.
    static_cast<QAbstractButton*>(Child<QWidget>("picOpaque"))->click();
    EXPECT_EQ(CanvasCell(0, 0), qRgb(255, 0, 0)) << "redrawn at once: the image shows through";
    static_cast<QAbstractButton*>(Child<QWidget>("picTransparent"))->click();
    EXPECT_EQ(CanvasCell(0, 0), qRgb(255, 255, 255));
}
