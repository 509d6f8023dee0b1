/*
 * Checks the sequence editor for animated cursors. A row of frame thumbnails (picIcons) sits above
 * a film strip (picFilm) holding the custom order, which drops, AddFrame and RemoveIcon change.
 * The strip loads from DocProps.Sequence, a comma-terminated list of frame indexes, and optSeq or
 * optNoSeq decides HasSequence. OK writes both back and clears Saved only on a change, while
 * Escape and the close box discard edits. Both rows scroll by 38-pixel frames through their bars
 * and the wheel.
 */
#include "glimworth/dialogs/ui/frm_seq.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "platform/help_viewer.h"
#include "support/recording_opener.h"
#include "support/scripted_questions.h"
#include "support/ui/modal.h"
#include "support/ui/pointer_input.h"
#include "support/ui/wheel_steps.h"

namespace glimworth {
namespace {

struct SequenceFixture : ::testing::Test {
    IconDocument document;
    ScriptedQuestions questions;
    int helpShown = 0;

    // Each frame is a 32×32 image at 32 bits, passed as last index 31.
    explicit SequenceFixture(int frames = 6)
    {
        for (int i = 0; i < frames; ++i)
            document.AddImage(31, 31, 32, 0);
    }
    std::unique_ptr<frmSeq> Dialog()
    {
        // The help callback only counts clicks.
        return std::make_unique<frmSeq>(document, questions, [this] { ++helpShown; }, nullptr, false);
    }
    static std::vector<std::string> Tips(const frmSeq& dialog)
    {
        std::vector<std::string> tips;
        for (int i = 0; i < dialog.Strip().Count(); ++i) {
            // Each listed cell must also be visible within the strip.
            EXPECT_TRUE(dialog.picFilm[static_cast<std::size_t>(i)]->isVisibleTo(dialog.picFilmStrip));
            tips.push_back(dialog.picFilm[static_cast<std::size_t>(i)]->toolTip().toStdString());
        }
        return tips;
    }
    // A drop as the toolkit delivers it: the drag enters, then drops.
    static void Drop(QWidget& target, FrameDragSource source, QPoint at)
    {
        QMimeData data;
        // The payload is "flag index", with 1 for a strip cell and 0 for a thumbnail, so "1 0" is
        // strip cell 0.
        data.setData("application/x-glimworth-frame",
                     QByteArray::number(source.FromStrip ? 1 : 0) + ' ' + QByteArray::number(source.Index));
        // The enter event is sent before the drop, matching the order the toolkit uses.
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
};

TEST_F(SequenceFixture, OpensOnTheStoredSequence)
{
    document.DocProps.Sequence = "2,0,0,";
    auto dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle(), "Sequence Editor");
    EXPECT_EQ(Tips(*dialog), (std::vector<std::string>{"Frame 2", "Frame 0", "Frame 0"}));
    // A cell's Tag holds its frame index.
    EXPECT_EQ(dialog->picFilm[0]->property("Tag").toString(), "2");
    EXPECT_TRUE(dialog->optNoSeq->isChecked());
    EXPECT_FALSE(dialog->fraSeq->isEnabled());
    ASSERT_EQ(dialog->picIcons.size(), 6u);
    EXPECT_EQ(dialog->picIcons[5]->toolTip(), "Frame 5");
    // Thumbnails are 38 pixels apart and 8 pixels down.
    EXPECT_EQ(dialog->picIcons[5]->pos(), QPoint(5 * 38, 8));

    document.HasSequence = true;
    auto custom = Dialog();
    EXPECT_TRUE(custom->optSeq->isChecked());
    EXPECT_TRUE(custom->fraSeq->isEnabled());
    custom->optNoSeq->click();
    EXPECT_FALSE(custom->fraSeq->isEnabled());
    // Turning the custom order off keeps its three cells.
    EXPECT_EQ(custom->Strip().Count(), 3) << "switching keeps the strip";
}

TEST_F(SequenceFixture, DropsArrangeTheStrip)
{
    document.DocProps.Sequence = "0,1,2,";
    document.HasSequence = true;
    auto dialog = Dialog();
    dialog->show();
    // A thumbnail dropped on a cell is inserted before it: {0, 1, 2} becomes {0, 5, 1, 2}.
    Drop(*dialog->picFilm[1], {false, 5}, {3, 3}); // a thumbnail on the second cell
    EXPECT_EQ(dialog->Strip().Cells(), (std::vector<int>{0, 5, 1, 2}));
    // x = 3·38 + 34 falls in the right part of the fourth cell, so cell 0 moves after it: {5, 1,
    // 2, 0}.
    Drop(*dialog->picFilmStrip, {true, 0}, {3 * 38 + 34, 10}); // the first cell behind the fourth
    EXPECT_EQ(dialog->Strip().Cells(), (std::vector<int>{5, 1, 2, 0}));
    ASSERT_EQ(dialog->Strip().Count(), 4);
    Drop(*dialog->picFilm[3], {true, 0}, {3, 3}); // a cell on a cell
    EXPECT_EQ(dialog->Strip().Cells(), (std::vector<int>{1, 2, 0, 5}));
    Drop(*dialog->picBackground, {false, 4}, {300, 60}); // anywhere on the film: appended
    EXPECT_EQ(dialog->Strip().Cells(), (std::vector<int>{1, 2, 0, 5, 4}));
    // A cell dropped on a thumbnail or on the icon list is removed. Frame 2 and then frame 1 go,
    // leaving {0, 5, 4}.
    Drop(*dialog->picIcons[2], {true, 1}, {3, 3}); // a cell back on a thumbnail
    Drop(*dialog->picIconList, {true, 0}, {300, 30}); // and on the icon list
    EXPECT_EQ(dialog->Strip().Cells(), (std::vector<int>{0, 5, 4}));
    Drop(*dialog->picIconList, {false, 3}, {300, 30}); // a thumbnail there does nothing
    EXPECT_EQ(Tips(*dialog), (std::vector<std::string>{"Frame 0", "Frame 5", "Frame 4"}));
    // The freed fourth cell is hidden.
    EXPECT_FALSE(dialog->picFilm[3]->isVisibleTo(dialog->picFilmStrip));

    dialog->optNoSeq->click();
    Drop(*dialog->picBackground, {false, 4}, {300, 60});
    EXPECT_EQ(dialog->Strip().Count(), 3) << "no drops while the custom order is off";
}

TEST_F(SequenceFixture, TheStripScrolls)
{
    auto dialog = Dialog();
    for (int frame = 0; frame < 4; ++frame)
        dialog->AddFrame(frame);
    dialog->EnableSeq();
    // The strip is (frames + 1) × 38 wide: 4 frames give 190, and 10 give 418. Its bar is enabled
    // only once the frames overflow.
    EXPECT_EQ(dialog->picFilmStrip->width(), 190);
    EXPECT_FALSE(dialog->scrFilm->isEnabled());
    for (int frame = 0; frame < 6; ++frame)
        dialog->AddFrame(frame);
    EXPECT_EQ(dialog->picFilmStrip->width(), 418);
    EXPECT_TRUE(dialog->scrFilm->isEnabled());
    EXPECT_EQ(dialog->scrFilm->maximum(), 5);
    // Each bar unit moves 10 pixels, so value 5 shifts the strip 50 pixels left, to x −45.
    dialog->scrFilm->setValue(5);
    EXPECT_EQ(dialog->picFilmStrip->x(), -45);
    // Six thumbnails at 38 pixels fit, so the icon bar stays disabled.
    EXPECT_FALSE(dialog->scrIcons->isEnabled()) << "six thumbnails fit";
    dialog->DisableSeq();
    EXPECT_FALSE(dialog->scrFilm->isEnabled());
}

TEST_F(SequenceFixture, OKStoresTheStripAndTheChoice)
{
    document.DocProps.Sequence = "2,0,0,";
    // Return with nothing changed keeps Saved.
    WhenModal<frmSeq>([](frmSeq& dialog) { PressKey(dialog, Qt::Key_Return); });
    Dialog()->exec();
    EXPECT_EQ(document.DocProps.Sequence, "2,0,0,");
    EXPECT_FALSE(document.HasSequence);
    EXPECT_TRUE(document.Saved) << "nothing changed";

    WhenModal<frmSeq>([](frmSeq& dialog) {
        dialog.optSeq->click();
        // RemoveIcon(0) drops the first strip cell, so "2,0,0," becomes "0,0,".
        dialog.RemoveIcon(0);
        dialog.cmdOK->click();
    });
    Dialog()->exec();
    EXPECT_EQ(document.DocProps.Sequence, "0,0,");
    EXPECT_TRUE(document.HasSequence);
    EXPECT_FALSE(document.Saved);
}

TEST_F(SequenceFixture, ACustomOrderNeedsAFrame)
{
    document.HasSequence = true;
    document.DocProps.Sequence = "1,";
    questions.AnswerMessageBox(AnswerOK);
    WhenModal<frmSeq>([](frmSeq& dialog) {
        dialog.RemoveIcon(0);
        // OK is refused while the custom order is on and empty. With the order off, OK closes and
        // stores an empty sequence.
        dialog.cmdOK->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.optNoSeq->click();
        dialog.cmdOK->click();
    });
    Dialog()->exec();
    EXPECT_EQ(questions.Transcript(),
              (std::vector<std::string>{"message box: Please add at least one frame to the custom sequence."}));
    EXPECT_EQ(document.DocProps.Sequence, "");
    EXPECT_FALSE(document.HasSequence);
}

TEST_F(SequenceFixture, EscapeAndTheCloseBoxChangeNothingAndHelpOpensTheTopic)
{
    document.DocProps.Sequence = "3,";
    for (bool escape : {true, false}) {
        WhenModal<frmSeq>([escape](frmSeq& dialog) {
            dialog.optSeq->click();
            dialog.AddFrame(4);
            dialog.cmdHelp->click();
            if (escape)
                PressKey(dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        Dialog()->exec();
        EXPECT_EQ(document.DocProps.Sequence, "3,");
        EXPECT_FALSE(document.HasSequence);
        EXPECT_TRUE(document.Saved);
    }
    // Help is clicked once in each of the two runs.
    EXPECT_EQ(helpShown, 2);
}

TEST(SequenceHelp, TheHelpButtonsTopicShipsWithTheProgram)
{
    RecordingOpener opener;
    platform::HelpViewer viewer(opener, GLIMWORTH_SOURCE_DIR "/resources/help");
    // The help topic must exist among the program's help resources.
    EXPECT_EQ(viewer.ShowTopic("Animated Cursors.htm", [] {}), platform::HelpViewer::Outcome::Opening);
}

struct LongSequenceFixture : SequenceFixture {
    LongSequenceFixture() : SequenceFixture(12) {}
};

TEST_F(LongSequenceFixture, TheIconListScrolls)
{
    auto dialog = Dialog();
    EXPECT_TRUE(dialog->scrIcons->isEnabledTo(dialog->fraSeq));
    // Twelve thumbnails give a bar maximum of 8. At 10 pixels per unit, value 8 puts the first
    // thumbnail at −80.
    EXPECT_EQ(dialog->scrIcons->maximum(), 8);
    dialog->scrIcons->setValue(8);
    EXPECT_EQ(dialog->picIcons[0]->x(), -80);
    EXPECT_EQ(dialog->picIcons[11]->x(), 11 * 38 - 80);
}

struct ManyFramesFixture : SequenceFixture {
    ManyFramesFixture() : SequenceFixture(40) {}
};

TEST_F(ManyFramesFixture, TheWheelMovesBothListsByWholeFramesButNotWithCtrl)
{
    auto dialog = Dialog();
    dialog->EnableSeq();
    for (int frame = 0; frame < 40; ++frame)
        dialog->AddFrame(frame);
    dialog->show();
    // A frame is 38 pixels on, the bar's step 10.
    const auto frameStart = [](int frame) { return frame * SequenceStrip::Pitch; };
    // Each list pairs an entry to wheel over with its bar, step, current offset and frame starts.
    const struct {
        QWidget* Entry;
        test::ScrolledList List;
    } lists[] = {
        {dialog->picIcons[1],
         {dialog->scrIcons, SequenceStrip::ScrollStep, [&] { return -dialog->picIcons[0]->x(); }, frameStart}},
        {dialog->picFilm[1],
         {dialog->scrFilm, SequenceStrip::ScrollStep,
          [&] { return SequenceStrip::StripLeft - dialog->picFilmStrip->x(); }, frameStart}},
    };
    for (const auto& [entry, list] : lists) {
        ASSERT_TRUE(list.Bar->isEnabled()) << list.Bar->objectName().toStdString();
        const QPoint at = entry->mapTo(dialog.get(), QPoint(5, 5));
        // Ctrl with the wheel must leave the bar at 0.
        test::Wheel(dialog.get(), at, -120, Qt::ControlModifier);
        EXPECT_EQ(list.Bar->value(), 0) << list.Bar->objectName().toStdString();
        // The plain wheel must move the list by whole frames.
        test::ExpectWheelMovesWholeEntries(dialog.get(), at, list);
    }
}

} // namespace
} // namespace glimworth
