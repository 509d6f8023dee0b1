/*
 * Tests the fit that dialogs built with SetUpDialogFrame and FixDialogSize get when shown. A
 * dialog widens to fit its caption, even one set after its size was fixed, but a dialog already
 * wider keeps its width, and fixed-width controls keep theirs. CaptionWidth must grow with the
 * caption and stay positive for an empty one. Each time the dialog opens, its line edits must
 * scroll back to show their text from the start. ColumnDialog builds the probe all three tests
 * share: a line edit above a label of given width.
 */
#include "glimworth/dialogs/ui/opening_fit.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/dialog_frame.h"

namespace glimworth {
namespace {

// A dialog of the editor's frame: a column holding a box and a label of a
// given width.
struct ColumnDialog {
    // dialog is declared first, so it exists when the widgets below are created with it as parent,
    // and it deletes them with itself.
    QDialog dialog;
    QLineEdit* box = new QLineEdit(&dialog);
    QLabel* label = new QLabel(&dialog);

    ColumnDialog(const QString& caption, int labelWidth)
    {
        SetUpDialogFrame(dialog, "frmProbe", caption);
        label->setFixedWidth(labelWidth);
        auto* column = new QVBoxLayout;
        column->addWidget(box);
        column->addWidget(label);
        // The size is fixed here, before any later caption change, so the first test's
        // setWindowTitle is handled only by the fit done on show.
        FixDialogSize(dialog, *column);
    }
    int Margins() const
    {
        // Only the side margins count: a 600-pixel label in a layout with margins of 11 on each
        // side gives a dialog 622 wide.
        const QMargins margins = dialog.layout()->contentsMargins();
        return margins.left() + margins.right();
    }
};

TEST(OpeningFit, ADialogWidensForItsCaptionSetAfterItsControlsAndNoFurther)
{
    ColumnDialog narrow("Probe", 40);
    narrow.dialog.setWindowTitle("A caption set once the controls stand, far longer than they are wide");
    narrow.dialog.show();
    // After show the dialog is exactly as wide as its caption needs, far wider than the 40-pixel
    // label with its margins.
    EXPECT_EQ(narrow.dialog.width(), CaptionWidth(narrow.dialog.windowTitle()));
    EXPECT_EQ(narrow.label->width(), 40) << "a fixed control keeps its width";

    ColumnDialog wide("Probe", 600);
    wide.dialog.show();
    EXPECT_EQ(wide.dialog.width(), 600 + wide.Margins()) << "a dialog wider than its caption keeps its width";
}

TEST(OpeningFit, CaptionWidthGrowsWithTheCaption)
{
    EXPECT_GT(CaptionWidth("Animated Cursor Properties"), CaptionWidth("Icon Properties"));
    EXPECT_GT(CaptionWidth(""), 0) << "the title bar's boxes take room of their own";
}

TEST(OpeningFit, TextBoxesShowTheirTextsFromTheStartEachTimeTheDialogOpens)
{
    ColumnDialog probe("Probe", 40);
    const QString text = "A text far longer than its box, set before the dialog opens";
    for (int opening = 0; opening < 2; ++opening) {
        probe.box->setText(text);
        ASSERT_EQ(probe.box->cursorPosition(), text.size()) << "a text set by code leaves the cursor at its end";
        probe.dialog.show();
        // Opening puts the cursor back at 0 on every show, not just the first.
        EXPECT_EQ(probe.box->cursorPosition(), 0);
        // grab() forces a paint so the line edit lays out its scroll offset before the cursor
        // rectangle is read; a cursor in the left quarter means the text is shown from its start.
        probe.box->grab();
        EXPECT_LT(probe.box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(), probe.box->width() / 4);
        probe.dialog.hide();
    }
}

} // namespace
} // namespace glimworth
