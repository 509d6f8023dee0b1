/*
 * Tests the text-insertion dialog and the InsertText and ShowTextDialog calls it feeds. It checks
 * the dialog's opening state and live preview, the size of the selection a rendered text becomes,
 * the width cap on a rendering, and which ways of leaving the dialog insert. Each test gets a
 * fresh EditorState and a RecordingView from TextFixture. InsertText and ShowTextDialog write the
 * rendered pixels and bounds into state.Sel and count selection draws on the view. Tests that
 * drive the dialog queue an action with WhenModal before the call that opens it modally.
 */
#include "glimworth/dialogs/ui/frm_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/services/colour_qrgb.h"
#include "support/recording_view.h"
#include "support/ui/modal.h"

namespace glimworth {
namespace {

// Each test starts from a default editor state, and view records what the code under test asks of
// the window, such as SelectionDraws.
struct TextFixture : ::testing::Test {
    EditorState state;
    test::RecordingView view;
};

TEST_F(TextFixture, OpensWithTheDesignState)
{
    state.Drawing.ForeColor = TransparentColor;
    state.Drawing.BackColor = InverseColor;
    frmText dialog(state.Drawing, nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), "Insert Text");
    EXPECT_EQ(dialog.txtText->toPlainText(), "Tarnwick Glimworth");
    // Fifty sizes are offered with 8 picked at first; later, index 19 selects 20 points.
    EXPECT_EQ(dialog.cboSize->count(), 50);
    EXPECT_EQ(dialog.cboSize->currentText(), "8");
    std::vector<std::string> fonts;
    for (int i = 0; i < dialog.cboFonts->count(); ++i)
        fonts.push_back(dialog.cboFonts->itemText(i).toStdString());
    // The names are compared as std::string, so the order checked is plain byte order, not a
    // locale-aware one.
    EXPECT_TRUE(std::is_sorted(fonts.begin(), fonts.end()));
    // Windows' dialog font is never installed here; the desktop's general
    // font stands in for it.
    const std::string general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
    // ASSERT rather than EXPECT: if either font precondition fails, the checks on the current font
    // below would only report a misleading cause.
    ASSERT_EQ(dialog.cboFonts->findText("MS Sans Serif"), -1);
    // general is streamed on failure so the log names the family that was looked for.
    ASSERT_GE(dialog.cboFonts->findText(QString::fromStdString(general)), 0) << general;
    EXPECT_EQ(dialog.cboFonts->currentText().toStdString(), general);
    EXPECT_EQ(dialog.txtText->font().family().toStdString(), general);
    EXPECT_EQ(dialog.txtText->font().pointSize(), 8);
    EXPECT_FALSE(dialog.tbrBold->isChecked() || dialog.tbrItalic->isChecked() || dialog.tbrUnderline->isChecked());
    EXPECT_FALSE(dialog.txtText->font().bold() || dialog.txtText->font().italic() || dialog.txtText->font().underline());
    // The back-colour box starts checked, so the preview first shows the back colour.
    EXPECT_TRUE(dialog.chkBackcolor->isChecked());

    // A transparent fore colour previews as the face colour, an inverse back
    // colour as its inverse; without the back colour the preview is on white.
    const int32_t face = FromQRgb(dialog.palette().color(QPalette::Window).rgb());
    EXPECT_EQ(dialog.txtText->palette().color(QPalette::Text).rgb(), ToQRgb(face));
    EXPECT_EQ(dialog.txtText->palette().color(QPalette::Base).rgb(), ToQRgb(InvertColor(face)));
    // Unchecking re-colours the preview at once, without any button being pressed.
    dialog.chkBackcolor->setChecked(false);
    EXPECT_EQ(dialog.txtText->palette().color(QPalette::Base).rgb(), qRgb(255, 255, 255));

    // Both changes must reach txtText's font straight away: index 19 is the twentieth size, 20
    // points.
    dialog.tbrBold->setChecked(true);
    dialog.cboSize->setCurrentIndex(19);
    EXPECT_TRUE(dialog.txtText->font().bold());
    EXPECT_EQ(dialog.txtText->font().pointSize(), 20);
}

TEST_F(TextFixture, TheSelectionIsExactlyTheRendering)
{
    // The first installed family serves both the choice and the reference metrics, so both sides
    // measure the same font whatever fonts the machine has.
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    // One single line and one three-line text: the height must grow with the line count, and the
    // width must follow the widest line.
    for (const char* text : {"Glimworth", "One\nthree lines\nhere"}) {
        SCOPED_TRACE(text);
        TextChoice choice;
        choice.Text = text;
        choice.FontName = families.front().toStdString();
        choice.Size = 12;
        QFont font(families.front());
        font.setPointSize(12);
        // The metrics are taken against a 1 x 1 image with a set resolution rather than the
        // screen, so the expected sizes do not depend on the display; InsertText must measure the
        // same way for the equalities to hold.
        QImage probe(1, 1, QImage::Format_RGB32);
        probe.setDotsPerMeterX(3780);
        probe.setDotsPerMeterY(3780);
        const QFontMetrics metrics(font, &probe);
        const QStringList lines = QString(text).split('\n');
        int width = 0;
        // The width is the widest line's advance: if the lines measure 40, 95 and 60 pixels, width
        // is 95 and SelMaxX is 94.
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));

        // Cleared before each call so the check of Selected below shows that this call set it.
        state.Sel.Selected = false;
        ASSERT_TRUE(InsertText(state, view, choice));
        EXPECT_EQ(state.Sel.SelMaxX, width - 1);
        // One line height per line: for three lines of height 15, SelMaxY is 44.
        EXPECT_EQ(state.Sel.SelMaxY, metrics.height() * lines.size() - 1);
        EXPECT_EQ(state.Sel.SelPixels.MaxX(), state.Sel.SelMaxX);
        EXPECT_EQ(state.Sel.SelPixels.MaxY(), state.Sel.SelMaxY);
        EXPECT_EQ(state.Sel.SelLeft, 0);
        EXPECT_EQ(state.Sel.SelTop, 0);
        EXPECT_TRUE(state.Sel.Selected);
        EXPECT_TRUE(state.Dialogs.TextOK);
    }
    // One selection draw per InsertText call, two texts in all.
    EXPECT_EQ(view.SelectionDraws, 2);
}

TEST_F(TextFixture, ARenderingIsCappedAsImportsAre)
{
    TextChoice choice;
    // A thousand W's at 40 points are far wider than the cap, so the right edge lands on the
    // capped value in both the recorded bound and the pixel buffer.
    choice.Text = std::string(1000, 'W');
    choice.FontName = QFontDatabase::families().value(0).toStdString();
    choice.Size = 40;
    ASSERT_TRUE(InsertText(state, view, choice));
    EXPECT_EQ(state.Sel.SelMaxX, 32766);
    EXPECT_EQ(state.Sel.SelPixels.MaxX(), 32766);
}

TEST_F(TextFixture, EnterInsertsEscapeAndTheCloseBoxDoNot)
{
    // A pure blue fore colour lets the scan below tell text pixels from all others.
    state.Drawing.ForeColor = RGB(0, 0, 255);
    // The action is queued before ShowTextDialog runs its modal loop; Return accepts the dialog
    // with its default text.
    WhenModal<frmText>([](frmText& dialog) { PressKey(dialog, Qt::Key_Return); });
    EXPECT_TRUE(ShowTextDialog(state, view, nullptr));
    ASSERT_TRUE(state.Sel.Selected);
    bool foreFound = false;
    // Scans every pixel of plane 0 in the selection for at least one in the fore colour.
    for (int x = 0; x <= state.Sel.SelMaxX; ++x)
        for (int y = 0; y <= state.Sel.SelMaxY; ++y)
            foreFound = foreFound || state.Sel.SelPixels.at(x, y, 0) == RGB(0, 0, 255);
    EXPECT_TRUE(foreFound) << "the text is drawn in the fore colour";

    state.Sel.Selected = false;
    // A copy of the pixels left by the accepted insert; the cancelled runs must leave the
    // selection's pixels equal to it.
    const PixelBuffer before = state.Sel.SelPixels;
    // Escape and the close box are both tried and must behave alike: false returned, TextOK
    // cleared, no selection and the pixels unchanged.
    for (bool escape : {true, false}) {
        WhenModal<frmText>([escape](frmText& dialog) {
            if (escape)
                PressKey(dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        EXPECT_FALSE(ShowTextDialog(state, view, nullptr));
        EXPECT_FALSE(state.Dialogs.TextOK);
        EXPECT_FALSE(state.Sel.Selected);
        EXPECT_EQ(state.Sel.SelPixels, before);
    }
}

} // namespace
} // namespace glimworth
