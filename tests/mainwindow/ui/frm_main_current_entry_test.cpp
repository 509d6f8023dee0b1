/*
 * Checks that the image list scrolls to show the current entry after a wizard finishes, after an
 * image is added, after a sort, and when an image is made current. The fixture's window is only
 * 600 pixels high, so a dozen entries overflow the list and enable its scroll bar. The wizards run
 * against the shown window and take scripted answers from `questions`. `Picture` writes a 64x64
 * PNG into the shell folder for the wizards to open.
 */
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "glimworth/document/image_set/image_order.h"
#include "glimworth/mainwindow/icon_list_entry.h"
#include "glimworth/wizards/ui/frm_convert.h"
#include "glimworth/wizards/ui/frm_folder.h"
#include "main_window_fixture.h"
#include "wizards/wizard_test_support.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// The wizards make their images in the shown main window, in a list too
// short for all of them.
struct CurrentEntry : WindowFixture {
    void SetUp() override
    {
        ShowEmpty({1100, 600});
        UseShell();
    }
    // Bundles the state, window and scripted answers that the wizard constructors take.
    WizardContext Context() { return {state, window, questions}; }
    QScrollBar* Bar() const { return Child<QScrollBar>("scrIcons"); }
    std::string Picture()
    {
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(0xFF2040F0u);
        const std::string path = shellFolder.File("picture.png");
        picture.save(QString::fromStdString(path));
        return path;
    }
    // Entry index shows from its top to its bottom.
    void ExpectShown(int index, const char* after) const
    {
        // The strip's y is negative once the list is scrolled, so adding it turns the entry's top
        // into a position inside the visible area.
        const int top = Strip()->EntryTop(index) + Strip()->y();
        const int bottom = top + IconEntryHeight(state.Document.Info(index));
        EXPECT_GE(top, 0) << after;
        EXPECT_LE(bottom, Child("picIcons")->height()) << after;
    }
};

TEST_F(CurrentEntry, ConvertImagesFinishShowsTheFirstImage)
{
    // Twelve formats, 852 pixels of entries.
    WriteTemplate("Many", "48,48,4,0\n32,32,4,0\n16,16,4,0\n48,48,3,0\n32,32,3,0\n16,16,3,0\n"
                          "48,48,2,0\n32,32,2,0\n16,16,2,0\n48,48,1,0\n32,32,1,0\n16,16,1,0\n");
    // Reloads the templates so the wizard offers the "Many" template just written.
    window.LoadTemplateList();
    frmConvert wizard(Context());
    // The answer is queued before Browse opens its file chooser, and Browse uses it.
    questions.ChooseFile(Picture());
    wizard.cmdBrowse->click();
    wizard.cmdOK->click();
    wizard.cmdOK->click();
    ASSERT_EQ(state.Document.ImageCount(), 12);
    ASSERT_TRUE(Bar()->isEnabled()) << "the list overflows";
    EXPECT_EQ(state.Document.CurrentIcon, 0);
    EXPECT_EQ(Bar()->value(), 0);
    ExpectShown(0, "Finish");

    // One added image still shows at the list's end, and a sort at its top.
    questions.ChooseFormat(63, 63, 32);
    Action("mnuAddIcon")->trigger();
    ASSERT_EQ(state.Document.ImageCount(), 13);
    // An added image scrolls the list to its end so the new entry is visible; a sort scrolls back
    // to the top.
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    ExpectShown(12, "Add Icon");
    SortIcons(state, window, false);
    EXPECT_EQ(Bar()->value(), 0);
}

TEST_F(CurrentEntry, FolderWizardsFinishShowsTheFirstImage)
{
    RecordingDesktop desktop;
    frmFolder wizard(Context(), desktop, frmFolder::Mode::Wizard);
    wizard.cmdNext->click();
    questions.ChooseFile(Picture());
    wizard.cmdBrowse->click();
    wizard.cmdNext->click();
    // Queued before the Next click that raises the message box.
    questions.PressInMessageWindow(AnswerOK);
    wizard.cmdNext->click();
    ASSERT_GT(state.Document.ImageCount(), 1);
    ASSERT_TRUE(Bar()->isEnabled()) << "the list overflows";
    EXPECT_EQ(Bar()->value(), 0);
    ExpectShown(0, "Finish");
}

TEST_F(CurrentEntry, AnImageMadeCurrentFromOutsideComesIntoView)
{
    for (int i = 0; i < 12; ++i)
        Add(32, 32, 32);
    // Each Add scrolls to the newest entry, so the list ends fully scrolled; the indices below
    // then jump up and down the list.
    ASSERT_EQ(Bar()->value(), Bar()->maximum());
    for (const int index : {0, 6, 11, 5}) {
        state.Document.CurrentIcon = static_cast<int16_t>(index);
        window.OptIconClick(index);
        ExpectShown(index, ("entry " + std::to_string(index)).c_str());
    }
    // An entry in view already leaves the list where it is.
    const int scrolled = Strip()->y();
    // Entry 6 is still visible after entry 5 is shown, so selecting it leaves the scroll position
    // unchanged.
    window.OptIconClick(6);
    EXPECT_EQ(Strip()->y(), scrolled);
}

} // namespace
