/*
 * Tests the main window's canvas by driving it the way a user would: mouse presses, moves and
 * releases on canvas cells, toolbar and menu actions, and key clicks. Each test then checks the
 * document's pixels, the drawing and selection state, and which commands are enabled. Every test
 * starts from an empty window with one 16x16 32-bit image and an empty system clipboard. Command
 * enabling is refreshed only by `TimerTick`, so tests call it after each change before reading the
 * actions. Modal dialogs are answered by handlers that `WhenModal` registers before the action
 * that opens them.
 */
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/canvas/ui/selection_marquee.h"
#include "glimworth/canvas/ui/tools_panel.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"
#include "support/scripted_questions.h"
#include "support/ui/main_window_fixture.h"
#include "support/ui/modal.h"

using namespace glimworth;

namespace {

// Shared setup and helpers, so each test reads as a short sequence of user actions followed by
// checks on state.
struct CanvasWindowFixture : test::EditorWindowFixture {
    void SetUp() override
    {
        ShowEmpty({1100, 800});
        AddImage(16, 16, 32);
        // The clipboard belongs to the whole system and outlives each test, so it is cleared here;
        // otherwise Paste could start out enabled because of an earlier test.
        QApplication::clipboard()->clear();
    }
    // Finds the selection marquee by its object name; tests read its visibility and geometry to
    // see whether a selection is floating.
    QWidget* Marquee() const { return window.findChild<SelectionMarquee*>("imgSelection"); }
    QString Panel(int panel) const
    {
        // Status panels are labels named "StatusPanel" followed by a number, so `Panel(3)` reads
        // the text of "StatusPanel3".
        return window.findChild<QLabel*>(QString("StatusPanel%1").arg(panel))->text();
    }
    void Use(Tool tool) { window.tbrToolsButtonClick(tool); }
    // A whole stroke made of a single move, so the tool sees only the two end cells, e.g. `Drag(2,
    // 3, 5, 3)` presses at (2,3), moves to (5,3) and releases there.
    void Drag(int x1, int y1, int x2, int y2)
    {
        CellMouse(QEvent::MouseButtonPress, x1, y1);
        CellMouse(QEvent::MouseMove, x2, y2);
        CellMouse(QEvent::MouseButtonRelease, x2, y2);
    }
    // Reads plane 0, the colour plane, of image 0 at cell (x, y).
    int32_t Color(int x, int y) const { return state.Document.Pixel(0, x, y, 0); }
    // True only when every action is enabled; an empty list gives true.
    bool Enabled(const std::vector<QAction*>& actions) const
    {
        bool all = true;
        for (QAction* action : actions)
            all = all && action->isEnabled();
        return all;
    }
    // True only when no action is enabled, the opposite check to `Enabled`.
    bool Disabled(const std::vector<QAction*>& actions) const
    {
        bool none = true;
        for (QAction* action : actions)
            none = none && !action->isEnabled();
        return none;
    }
    // The seven commands that need a selection: the menu items, the popup items and the toolbar
    // buttons for Cut and Copy, plus Clear Selection.
    std::vector<QAction*> SelectionCommands() const
    {
        return {Action("mnuCut"),      Action("mnuCopy"),          Action("mnuClearSelection"),
                Action("mnuPopupCut"), Action("mnuPopupCopy"),     window.MainToolbarButton(MainButton::Cut),
                window.MainToolbarButton(MainButton::Copy)};
    }
};
} // namespace

TEST_F(CanvasWindowFixture, ThePencilDrawsAndUndoAndRepeatFollowTheStacks)
{
    // Undo starts disabled because nothing has been drawn yet.
    EXPECT_FALSE(Action("mnuUndo")->isEnabled());
    Drag(2, 3, 5, 3);
    EXPECT_EQ(Color(2, 3), Black);
    EXPECT_EQ(Color(5, 3), Black);
    EXPECT_EQ(CanvasCell(5, 3), qRgb(0, 0, 0));
    EXPECT_TRUE(Enabled({Action("mnuUndo"), window.MainToolbarButton(MainButton::Undo)}));
    EXPECT_TRUE(Disabled({Action("mnuRepeat"), window.MainToolbarButton(MainButton::Repeat)}));

    // Undo clears the stroke and moves it onto the repeat stack, so Undo becomes disabled and
    // Repeat becomes enabled.
    window.MainToolbarButton(MainButton::Undo)->trigger();
    EXPECT_EQ(Color(2, 3), TransparentColor);
    EXPECT_TRUE(Disabled({Action("mnuUndo"), window.MainToolbarButton(MainButton::Undo)}));
    EXPECT_TRUE(Enabled({Action("mnuRepeat"), window.MainToolbarButton(MainButton::Repeat)}));
    Action("mnuRepeat")->trigger();
    EXPECT_EQ(Color(2, 3), Black);
    EXPECT_EQ(Panel(3), "") << "emptied at the release";
}

TEST_F(CanvasWindowFixture, ToolsShowTheirOptionPanelsAndOptionsSetTheDrawingState)
{
    auto* panels = window.findChild<QStackedWidget*>("fraOptions");
    const std::pair<Tool, const char*> expected[] = {
        {Tool::Select, "fraSelection"}, {Tool::Fill, "fraNothing"},  {Tool::Airbrush, "fraSpray"},
        {Tool::PickColor, "fraNothing"}, {Tool::Pencil, "fraPencil"}, {Tool::Line, "fraLine"},
        {Tool::Gradient, "fraGradient"}, {Tool::Ellipse, "fraShape"}, {Tool::Rectangle, "fraShape"},
    };
    for (const auto& [tool, panel] : expected) {
        // Each tool button brings up its own page in the options stack; Fill and PickColor share
        // the empty "fraNothing" page, and Ellipse and Rectangle share "fraShape".
        Use(tool);
        EXPECT_EQ(panels->currentWidget()->objectName(), panel) << panel;
        EXPECT_TRUE(window.findChild<ToolsPanel*>()->ToolButton(tool)->isChecked());
    }
    Use(Tool::Select);
    // The Text tool opens a modal dialog that blocks, so the answer is registered first; a
    // rejected dialog leaves Pencil as the current tool.
    WhenModal<QDialog>([](QDialog& dialog) { dialog.reject(); });
    Use(Tool::Text);
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int16_t>(Tool::Pencil)) << "the text dialog was cancelled";
    EXPECT_EQ(panels->currentWidget()->objectName(), "fraPencil");
    // Accepting the text dialog puts the text down as a floating selection, which switches to
    // Select and shows the marquee.
    WhenModal<QDialog>([](QDialog& dialog) { dialog.accept(); });
    Use(Tool::Text);
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int16_t>(Tool::Select)) << "the text floats";
    EXPECT_EQ(panels->currentWidget()->objectName(), "fraSelection");
    EXPECT_TRUE(state.Sel.Selected);
    EXPECT_TRUE(Marquee()->isVisible());
    // Switching to Pencil commits the floating text, so the swatch clicks below run without a
    // selection.
    Use(Tool::Pencil);

    for (const char* swatch : {"picPen0", "picSpray2", "picLine3", "picShpNoFill", "picGCenter", "picOpaque"})
        static_cast<QAbstractButton*>(Child(swatch))->click();
    EXPECT_EQ(state.Drawing.PenShape, "LCircle");
    EXPECT_EQ(state.Drawing.SpraySize, "8");
    EXPECT_EQ(state.Drawing.LineWidth, 4);
    EXPECT_FALSE(state.Drawing.FillShapes);
    EXPECT_EQ(state.Drawing.Gradient, GradientStyle::Center);
    EXPECT_TRUE(state.Sel.SelOpaque);
    // The swatches in a group act as one choice, so clicking picPen0 unchecks picPen5.
    EXPECT_FALSE(static_cast<QAbstractButton*>(Child("picPen5"))->isChecked()) << "one chosen per group";
}

TEST_F(CanvasWindowFixture, ChoosingAToolOrAnImageCommitsAFloatingSelection)
{
    Action("mnuSelectAll")->trigger();
    ASSERT_TRUE(state.Sel.Selected);
    EXPECT_TRUE(Marquee()->isVisible());
    // Choosing a tool commits the floating selection and hides the marquee.
    Use(Tool::Pencil);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_FALSE(Marquee()->isVisible());

    // Adds a 7x7 32-bit second image; the pixel written straight into the lifted buffer must go
    // into image 0 and not into image 1, which becomes current.
    ASSERT_TRUE(AddIcon(state, window, 7, 7, 32, 0));
    window.OptIconClick(0);
    Action("mnuSelectAll")->trigger();
    state.Sel.SelPixels.at(0, 0, 0) = RGB(1, 2, 3);
    window.OptIconClick(1);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), RGB(1, 2, 3)) << "the lifted area was committed, not lost";
    EXPECT_EQ(state.Document.Pixel(1, 0, 0, 0), TransparentColor);
}

TEST_F(CanvasWindowFixture, TheEditTimerOffersCommandsForTheSelectionAndTheClipboard)
{
    // Nothing is selected and the clipboard is empty, so after a tick every selection and paste
    // command is disabled.
    window.TimerTick();
    EXPECT_TRUE(Disabled(SelectionCommands()));
    EXPECT_TRUE(Disabled({Action("mnuPaste"), Action("mnuPopupPaste"), window.MainToolbarButton(MainButton::Paste)}));

    Use(Tool::Select);
    CellMouse(QEvent::MouseButtonPress, 2, 2);
    CellMouse(QEvent::MouseMove, 6, 6);
    window.TimerTick();
    // While the button is held, only the rubber band widget "Selection" shows, and the commands
    // stay disabled.
    EXPECT_TRUE(Disabled(SelectionCommands())) << "a rubber band is no selection yet";
    EXPECT_TRUE(Child("Selection")->isVisible());
    CellMouse(QEvent::MouseButtonRelease, 6, 6);
    window.TimerTick();
    EXPECT_TRUE(Enabled(SelectionCommands()));
    EXPECT_FALSE(Child("Selection")->isVisible()) << "the band gave way to the marquee";
    EXPECT_TRUE(Marquee()->isVisible());
    // Cells 2 through 6 give 5 cells, and the marquee is one pixel wider and taller; e.g. with a
    // pixel size of 10 the marquee is QRect(20, 20, 51, 51).
    EXPECT_EQ(Marquee()->geometry(), QRect(2 * window.PixelSize(), 2 * window.PixelSize(), 5 * window.PixelSize() + 1,
                                           5 * window.PixelSize() + 1));

    // Key clicks only reach the active window, so the test waits for activation before pressing
    // Esc.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(state.Sel.Selected) << "Esc commits";
    window.TimerTick();
    EXPECT_TRUE(Disabled(SelectionCommands()));

    QApplication::clipboard()->setText("words");
    // The clipboard change is delivered through the event loop, so events are processed before the
    // tick reads it; plain text does not enable Paste, but an image does.
    QApplication::processEvents();
    window.TimerTick();
    EXPECT_FALSE(Action("mnuPaste")->isEnabled());
    QApplication::clipboard()->setImage(QImage(3, 3, QImage::Format_RGB32));
    QApplication::processEvents();
    window.TimerTick();
    EXPECT_TRUE(Enabled({Action("mnuPaste"), Action("mnuPopupPaste"), window.MainToolbarButton(MainButton::Paste)}));
}

TEST_F(CanvasWindowFixture, CutCopyAndPasteThroughTheClipboard)
{
    for (int x = 0; x < 16; ++x)
        state.Document.Pixel(0, x, 0, 0) = RGB(x, 0, 0);
    state.Document.Pixel(0, 1, 1, 1) = 200;
    Action("mnuSelectAll")->trigger();
    window.MainToolbarButton(MainButton::Copy)->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Copy puts the editor's own selection format on the clipboard together with a PNG image.
    ASSERT_TRUE(data->hasFormat(SelectionMimeType));
    EXPECT_TRUE(data->hasFormat("image/png"));

    window.MainToolbarButton(MainButton::Cut)->trigger();
    EXPECT_FALSE(state.Sel.Selected) << "Cut clears";
    EXPECT_FALSE(Marquee()->isVisible());

    Action("mnuPaste")->trigger();
    ASSERT_TRUE(state.Sel.Selected);
    EXPECT_EQ(state.Sel.SelPixels.at(9, 0, 0), RGB(9, 0, 0));
    // Pasting reads the editor's own format, so the plane-1 value of 200 comes back exactly; an
    // untouched cell is still transparent.
    EXPECT_EQ(state.Sel.SelPixels.at(1, 1, 1), 200) << "exact within the editor";
    EXPECT_EQ(state.Sel.SelPixels.at(5, 5, 0), TransparentColor);
    // Paste switches to the Select tool and floats the pasted image.
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int16_t>(Tool::Select));
    EXPECT_TRUE(Marquee()->isVisible());
}

TEST_F(CanvasWindowFixture, KeysDoNothingWhileAStrokeIsDragged)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); // shortcuts reach the active window only
    // The first stroke, at (1,1), is complete and must survive the Undo below.
    Drag(1, 1, 1, 1);
    CellMouse(QEvent::MouseButtonPress, 3, 3);
    CellMouse(QEvent::MouseMove, 4, 3);
    // Ctrl+Z during an unfinished stroke is ignored: the cell the stroke has reached stays black.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Color(4, 3), Black) << "Undo waits for the release";
    CellMouse(QEvent::MouseButtonRelease, 4, 3);
    // After the release, Undo removes only the second stroke.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Color(4, 3), TransparentColor) << "and then runs";
    EXPECT_EQ(Color(1, 1), Black);
}

TEST_F(CanvasWindowFixture, AShapeShowsOnTheCanvasWhileDraggedAndInThePreviewAfterwards)
{
    Use(Tool::Line);
    CellMouse(QEvent::MouseButtonPress, 1, 8);
    CellMouse(QEvent::MouseMove, 12, 8);
    // While the line is being dragged it is drawn on the canvas, cell 6 lying between 1 and 12,
    // but the document stays transparent until the release.
    EXPECT_EQ(CanvasCell(6, 8), qRgb(0, 0, 0));
    EXPECT_EQ(Color(6, 8), TransparentColor);
    const QImage previewDuring = window.findChild<ImageBox*>("picPreview")->Image();
    CellMouse(QEvent::MouseButtonRelease, 12, 8);
    EXPECT_EQ(Color(6, 8), Black);
    // The release commits the line and updates the preview, so the preview image differs from the
    // copy taken during the drag.
    EXPECT_NE(window.findChild<ImageBox*>("picPreview")->Image(), previewDuring);
}

TEST_F(CanvasWindowFixture, TheMarqueeDragsTheSelection)
{
    Action("mnuSelectAll")->trigger();
    const int zoom = window.PixelSize();
    // Grabs the marquee halfway into cell (1,1), in the marquee's own coordinates; the events are
    // sent straight to the marquee.
    const QPointF grab(zoom * 1.5, zoom * 1.5);
    QMouseEvent press(QEvent::MouseButtonPress, grab, Marquee()->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Marquee(), &press);
    const QPointF to = grab + QPointF(3 * zoom, 2 * zoom);
    QMouseEvent move(QEvent::MouseMove, to, Marquee()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Marquee(), &move);
    EXPECT_FALSE(Child("SelectionBorder")->isVisible()) << "the border hides during the drag";
    QMouseEvent release(QEvent::MouseButtonRelease, to, Marquee()->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Marquee(), &release);
    // Select All starts the selection at (0,0), so a move of 3 cells across and 2 cells down
    // places it at (3,2), and the marquee moves by the same number of pixels.
    EXPECT_EQ(state.Sel.SelLeft, 3);
    EXPECT_EQ(state.Sel.SelTop, 2);
    EXPECT_EQ(Marquee()->pos(), QPoint(3 * zoom, 2 * zoom));
    EXPECT_TRUE(Child("SelectionBorder")->isVisible());
}

TEST_F(CanvasWindowFixture, ACursorShowsItsHotspotAndAClickInHotspotModeMovesIt)
{
    // A fully white image, so the hotspot mark can be checked as the inverse colour, black.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            state.Document.Pixel(0, x, y, 0) = RGB(255, 255, 255);
    SwitchCURMode(state, window);
    state.Document.DocProps.HotspotX = 2;
    state.Document.DocProps.HotspotY = 2;
    window.RedrawIcon(false, false);
    const int zoom = window.PixelSize();
    // Samples the centre column of cell (2,2), one pixel below the cell's top edge.
    EXPECT_EQ(Canvas()->Image().pixel(2 * zoom + zoom / 2, 2 * zoom + 1), qRgb(0, 0, 0))
        << "the inverse of white";

    window.MainToolbarButton(MainButton::Hotspot)->setChecked(true);
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::CrossCursor);
    // In hotspot mode a press sets the hotspot to the pressed cell (9,4), not the cell where the
    // drag ends, then turns the mode off and draws nothing.
    Drag(9, 4, 12, 4);
    EXPECT_EQ(state.Document.DocProps.HotspotX, 9);
    EXPECT_EQ(state.Document.DocProps.HotspotY, 4);
    EXPECT_FALSE(window.MainToolbarButton(MainButton::Hotspot)->isChecked());
    EXPECT_EQ(Color(12, 4), RGB(255, 255, 255)) << "the click draws nothing";
    EXPECT_EQ(Canvas()->cursor().shape(), Qt::BitmapCursor) << "the pencil's pointer is back";

    SwitchICOMode(state, window);
    // In icon mode no hotspot mark is drawn where the hotspot was set.
    EXPECT_NE(Canvas()->Image().pixel(9 * zoom + zoom / 2, 4 * zoom + 1), qRgb(0, 0, 0)) << "no cross on icons";
}
