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

#include "glimworth/canvas/palette_strip.h"
#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/image_box.h"
#include "support/scripted_questions.h"
#include "support/ui/modal.h"

using namespace glimworth;

namespace {
struct ColourWindowFixture : ::testing::Test {
    EditorState state;
    frmMain window{state};

    void SetUp() override
    {
        state.Document.ClearImages();
        window.resize(1100, 800);
        window.show();
    }
    void Add(int16_t depth) { ASSERT_TRUE(AddIcon(state, window, 31, 31, depth, 0)); }
    template <typename Widget>
    Widget* Find(const char* name) const
    {
        return window.findChild<Widget*>(name);
    }
    void Press(QWidget* widget, Qt::MouseButton button, QEvent::Type type = QEvent::MouseButtonPress)
    {
        const QPointF at(4, 4);
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};
} // namespace

TEST_F(ColourWindowFixture, ThePanelLivesInPicColorBoxAndFollowsTheImage)
{
    auto* strip = Find<ImageBox>("picColors");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(Find<QWidget>("picColorBox")->isAncestorOf(strip));
    for (const char* name : {"mnuColorHex", "mnuColorLong"})
        EXPECT_NE(Find<QAction>(name), nullptr) << name;
    EXPECT_NE(Find<QMenu>("mnuColorPopup"), nullptr);

    Add(32);
    Add(24);
    EXPECT_FALSE(Find<QSlider>("sldAlpha")->isEnabled());
    EXPECT_FALSE(Find<QAction>("mnuDropShadow")->isEnabled());
    EXPECT_TRUE(Find<QSlider>("sldRed")->isEnabled());
    window.OptIconClick(0);
    EXPECT_TRUE(Find<QSlider>("sldAlpha")->isEnabled());
    EXPECT_EQ(strip->Image(), PaletteStripPicture(PaletteKind::Alpha));
}

TEST_F(ColourWindowFixture, DoColorShowsTheColourInStatusPanel2)
{
    Add(32);
    window.DoColor(RGB(255, 128, 0), 255, 1);
    EXPECT_EQ(Find<QLabel>("StatusPanel2")->text(), "R 255, G 128, B 0");
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 128, 0));
    EXPECT_EQ(Find<QLineEdit>("txtGreen")->text(), "128");
}

TEST_F(ColourWindowFixture, PopupCopiesHexAndLongText)
{
    Add(32);
    window.DoColor(RGB(255, 128, 0), 255, 1);
    window.DoColor(TransparentColor, 255, 2);
    QClipboard* clipboard = QGuiApplication::clipboard();

    Find<QAction>("mnuColorLong")->trigger();
    EXPECT_EQ(clipboard->text(), "0") << "no swatch was pressed";
    Press(Find<ImageBox>("picForeColor"), Qt::LeftButton);
    Find<QAction>("mnuColorHex")->trigger();
    EXPECT_EQ(clipboard->text(), "#FF8000");
    Find<QAction>("mnuColorLong")->trigger();
    EXPECT_EQ(clipboard->text(), "33023");
    Press(Find<ImageBox>("picBackcolor"), Qt::LeftButton);
    Find<QAction>("mnuColorHex")->trigger();
    EXPECT_EQ(clipboard->text(), "#F8FFFF");
    Find<QAction>("mnuColorLong")->trigger();
    EXPECT_EQ(clipboard->text(), "-8");
}

TEST_F(ColourWindowFixture, AClickBesideTheCanvasCommitsAFloatingSelection)
{
    Add(32);
    state.Sel.ResizeBuffer(1, 1);
    state.Sel.SelPixels.at(0, 0, 0) = RGB(1, 2, 3);
    state.Sel.Selected = true;
    Press(Find<QWidget>("picBackground"), Qt::LeftButton);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), RGB(1, 2, 3));
}

TEST_F(ColourWindowFixture, DoubleClickOpensPickColorOnTheForeColour)
{
    ScriptedQuestions questions;
    window.SetQuestions(questions);
    Add(8);
    window.DoColor(RGB(9, 9, 9), 255, 1);
    WhenModal<frmColors>([](frmColors& dialog) {
        Activate(dialog);
        ASSERT_TRUE(dialog.isActiveWindow());
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtRed")->text(), "9");
        dialog.findChild<QLineEdit*>("txtHex")->setText("#102030");
        dialog.findChild<QLineEdit*>("txtHex")->setFocus();
        PressKey(*dialog.findChild<QLineEdit*>("txtHex"), Qt::Key_Return);
    });
    Press(Find<ImageBox>("picForeColor"), Qt::LeftButton, QEvent::MouseButtonDblClick);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(16, 32, 48));
    EXPECT_EQ(Find<ImageBox>("picForeColor")->Image().pixel(0, 0), qRgb(16, 32, 48));
}
