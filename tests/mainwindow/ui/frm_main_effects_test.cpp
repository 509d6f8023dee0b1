/*
 * Tests the main window's image effects through menu entries, popup entries, keys and dialogs,
 * checking pixels, undo levels and the floating selection. EffectsWindow shows an active 1000 x
 * 700 window so key clicks reach it. AddVaried fills the current image so each effect has
 * something to change, Pixel and Image reach the current image's cells and slab, and Float places
 * a floating selection at (2, 1). WhenModal drives the brightness, resize and rotate dialogs while
 * they are open.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/frm_brightness.h"
#include "glimworth/dialogs/ui/frm_resize.h"
#include "glimworth/dialogs/ui/frm_rotate.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"
#include "support/scripted_questions.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"

using namespace glimworth;

namespace {

constexpr int32_t Red = RGB(255, 0, 0);

struct EffectsWindow : test::EditorWindowFixture {
    void SetUp() override
    {
        ShowEmpty({1000, 700});
        QApplication::setActiveWindow(&window);
        // QTest::keyClick needs the window active, or the nudge keys would reach nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A 32-bit image of distinct colours, graded transparency and a few
    // transparent cells, so that every effect changes something.
    void AddVaried(int side = 8)
    {
        // AddIcon takes the largest coordinates, so side - 1 gives a side x side image.
        ASSERT_TRUE(AddIcon(state, window, static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), 32, 0));
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                // (x * 3 + y) % 7 == 2 clears cells such as (0, 2), (1, 6) and (2, 3).
                const bool clear = (x * 3 + y) % 7 == 2;
                Pixel(x, y, 0) = clear ? TransparentColor : RGB(30 * x, 30 * y, 90);
                // Plane 1 gets values from 0 to 119, by (x * x * 7 + y * 11) % 120, and 0 on
                // cleared cells.
                Pixel(x, y, 1) = clear ? 0 : (x * x * 7 + y * 11) % 120;
            }
    }
    int32_t& Pixel(int x, int y, int plane) { return state.Document.Pixel(state.Document.CurrentIcon, x, y, plane); }
    const PixelSlab& Image() const { return state.Document.IconPixels[static_cast<std::size_t>(state.Document.CurrentIcon)]; }
    void Float(int width, int height)
    {
        // The buffer size is also given as largest coordinates, width - 1 by height - 1.
        state.Sel.ResizeBuffer(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                state.Sel.SelPixels.at(x, y, 0) = RGB(x, y, 7);
        state.Sel.SelLeft = 2;
        state.Sel.SelTop = 1;
        state.Sel.Selected = true;
    }
};

} // namespace

TEST_F(EffectsWindow, MenuAndPopupEntriesRunTheirCommands)
{
    const std::pair<const char*, const char*> entries[] = {
        {"mnuBlur", "mnuPopupBlur"},
        {"mnuSharpen", "mnuPopupSharpen"},
        {"mnuSmooth", "mnuPopupSmooth"},
        {"mnuTwoTone", "mnuPopupTwoTone"},
        {"mnuColorize", "mnuPopupColorize"},
        {"mnuGreyscale", "mnuPopupGreyscale"},
        {"mnuInvert", "mnuPopupInvertColors"},
        {"mnuFlipHorizontal", "mnuPopupFlipHorizontal"},
        {"mnuFlipVertical", "mnuPopupFlipVertical"},
        {"mnuRotateClockwise", "mnuPopupRotateClockwise"},
        {"mnuRotateCounterClockwise", "mnuPopupRotateCounterclockwise"},
        {"mnuDropShadow", nullptr},
        {"mnuNudgeLeft", nullptr},
        {"mnuNudgeUp", nullptr},
        {"mnuNudgeRight", nullptr},
        {"mnuNudgeDown", nullptr},
    };
    // Entries with a null popup name have only a menu entry; each name runs on a freshly cleared
    // document and undo history.
    for (const auto& [menu, popup] : entries)
        for (const char* name : {menu, popup}) {
            if (!name)
                continue;
            state.Document.ClearImages();
            state.Undo.Clear();
            AddVaried();
            const PixelSlab before = Image();
            Action(name)->trigger();
            EXPECT_NE(Image(), before) << name;
            // Level 0 after a single command means it recorded one step: the nudge test shows
            // three nudges reach level 2.
            EXPECT_EQ(state.Undo.Undo.Level(), 0) << name;
        }
}

TEST_F(EffectsWindow, ShiftWithTheArrowAndPageKeysNudges)
{
    ASSERT_TRUE(AddIcon(state, window, 3, 3, 32, 0));
    Pixel(0, 0, 0) = Red;
    // Shift with Right moves the red cell from (0, 0) to (1, 0).
    QTest::keyClick(&window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Pixel(1, 0, 0), Red);
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    QTest::keyClick(&window, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(Pixel(2, 1, 0), Red) << "down, then right";
    EXPECT_EQ(state.Undo.Undo.Level(), 2) << "two nudges, two steps";
    // Shift with Home moves the cell up and left, back to (1, 0), in two steps that bring the
    // level to 4.
    QTest::keyClick(&window, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Pixel(1, 0, 0), Red);

    // Ctrl and Ctrl with Shift neither move the cell nor add a step.
    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Pixel(1, 0, 0), Red) << "only Shift alone nudges";
    EXPECT_EQ(state.Undo.Undo.Level(), 4);
}

TEST_F(EffectsWindow, AdjustImageShowsTheBufferAsItWillBeWrittenAndKeepsOneStep)
{
    ASSERT_TRUE(AddIcon(state, window, 3, 3, 32, 0));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            Pixel(x, y, 0) = RGB(255, 5, 5);
    // An opaque selection lets cells of the back colour through; the
    // adjusted image must not.
    state.Sel.SelOpaque = true;
    // Every cell is RGB(255, 5, 5), so full brightness turns them into the back colour, white,
    // which the opaque selection would otherwise let through.
    state.Drawing.BackColor = RGB(255, 255, 255);
    state.Document.Saved = true;

    QRgb shown = 0;
    WhenModal<frmBrightness>([&](frmBrightness& dialog) {
        dialog.sldBrightness->setValue(100);
        // The cell is read while the dialog is still open, so it shows the buffer as it will be
        // written.
        shown = CanvasCell(1, 1);
        dialog.cmdOK->click();
    });
    Action("mnuBrightness")->trigger();
    EXPECT_EQ(shown, qRgb(255, 255, 255));
    EXPECT_EQ(Pixel(1, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(state.Undo.Undo.Level(), 0);
    // The selection's opacity is as it was before the dialog.
    EXPECT_TRUE(state.Sel.SelOpaque);

    WhenModal<frmBrightness>([](frmBrightness& dialog) {
        dialog.sldContrast->setValue(0);
        dialog.cmdCancel->click();
    });
    Action("mnuPopupBrightness")->trigger();
    EXPECT_EQ(Pixel(1, 1, 0), RGB(255, 255, 255));
    // The one step from the OK above is still the only one.
    EXPECT_EQ(state.Undo.Undo.Level(), 0) << "Cancel leaves no step";
    EXPECT_EQ(CanvasCell(1, 1), qRgb(255, 255, 255));
}

TEST_F(EffectsWindow, ResizeAndRotateTheFloatingSelectionThroughTheirDialogs)
{
    ASSERT_TRUE(AddIcon(state, window, 15, 15, 32, 0));
    // Without a floating selection the resize and rotate commands are disabled.
    EXPECT_FALSE(Action("mnuResize")->isEnabled());
    EXPECT_FALSE(Action("mnuRotateSelection")->isEnabled());
    Float(8, 4);

    WhenModal<frmResize>([](frmResize& dialog) {
        // A width of 50 turns the 8 x 4 selection 4 wide, SelMaxX 3, while its height stays 4,
        // SelMaxY 3.
        dialog.txtWidth->setText("50");
        dialog.cmdOK->click();
    });
    Action("mnuPopupResizeSelection")->trigger();
    EXPECT_EQ(state.Sel.SelMaxX, 3);
    EXPECT_EQ(state.Sel.SelMaxY, 3);
    EXPECT_EQ(state.Sel.SelLeft, 0);

    WhenModal<frmRotate>([](frmRotate& dialog) {
        dialog.txtRotate->setText("90");
        dialog.cmdOK->click();
    });
    Action("mnuPopupRotateSelection")->trigger();
    // A square 4 x 4 selection keeps its width after a quarter turn.
    EXPECT_EQ(state.Sel.SelMaxX, 3);
    EXPECT_EQ(state.Sel.SelPixels.at(0, 3, 0), RGB(0, 0, 7)) << "the top-left cell turned to the bottom left";

    WhenModal<frmRotate>([](frmRotate& dialog) { dialog.cmdCancel->click(); });
    Action("mnuPopupRotateSelection")->trigger();
    EXPECT_EQ(state.Sel.SelMaxX, 3);
    // Neither the resize, the rotation nor the cancelled dialog left an undo step or asked a
    // question.
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(EffectsWindow, ColorizeAllEmptiesTheHistory)
{
    // Two images, 8 x 8 and then 4 x 4, the second of them current.
    AddVaried();
    AddVaried(4);
    Action("mnuInvert")->trigger();
    // The invert must have left something to undo before Colorize All is tried.
    ASSERT_TRUE(Action("mnuUndo")->isEnabled() || !state.Undo.Undo.Empty());
    state.Drawing.ForeColor = RGB(0, 128, 255);
    Action("mnuColorizeAll")->trigger();
    EXPECT_TRUE(state.Undo.Undo.Empty());
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    // Colorize All leaves the second image current.
    EXPECT_EQ(state.Document.CurrentIcon, 1);
}
