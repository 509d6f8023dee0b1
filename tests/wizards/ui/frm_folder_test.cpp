/*
 * Drives frmFolder, the folder icon wizard, in both of its modes. In Wizard mode the pages run
 * welcome, picture, then previews of the formats, with an adjust panel opened from a format's edit
 * label. Finish offers to save the document and then replaces its images with the ticked formats.
 * ChangeIcon mode sets or removes a folder's icon through the recording desktop. The fixture gives
 * each test a one-image document with a selection whose cell (1, 1) is marked, so tests can see
 * whether the wizard touched either.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <map>
#include <gtest/gtest.h>

#include "glimworth/services/special_colors.h"
#include "glimworth/services/ui/spin_bar.h"
#include "glimworth/wizards/ui/frm_folder.h"
#include "glimworth/services/ui/link_label.h"
#include "glimworth/wizards/ui/mask_controls.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "wizard_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

struct FolderWizard : WizardFixture {
    RecordingDesktop desktop;
    std::unique_ptr<frmFolder> wizard;

    void SetUp() override
    {
        AddFilledImage(32, 32, 32, RGB(1, 2, 3));
        state.Sel.Selected = true;
        state.Sel.ResizeBuffer(3, 3);
        state.Sel.SelPixels.at(1, 1, 0) = RGB(9, 9, 9);
        // The wizard is built only after the document and selection are prepared.
        wizard = std::make_unique<frmFolder>(Context(), desktop, frmFolder::Mode::Wizard);
    }
    // Welcome, picture page, a 48 x 48 picture, previews.
    void ToThePreviews()
    {
        wizard->cmdNext->click();
        EXPECT_FALSE(wizard->cmdNext->isEnabled()) << "Next waits for a picture";
        questions.ChooseFile(Picture("p.png", 48, 48, [](int x, int) { return x < 24 ? 0xFF2040F0u : 0xFFF0F0F0u; }));
        wizard->cmdBrowse->click();
        ASSERT_TRUE(wizard->cmdNext->isEnabled());
        wizard->cmdNext->click();
        ASSERT_TRUE(wizard->picEdit->isVisibleTo(wizard.get()));
    }
    // setText does not send editingFinished, so it is emitted by hand to make the box check its
    // value.
    void Type(QLineEdit* box, const char* text)
    {
        box->setText(text);
        emit box->editingFinished();
    }
};

TEST_F(FolderWizard, PreviewsLeaveTheDocumentAndItsSelectionAlone)
{
    state.Document.Saved = true;
    const IconDocument before = state.Document;
    ToThePreviews();
    // Format 8's width and format 0's left are set once the picture is loaded, before any
    // adjustment.
    EXPECT_EQ(wizard->Formats()[8].Width, 32);
    EXPECT_EQ(wizard->Formats()[0].Left, 3);
    EXPECT_FALSE(wizard->picFormats[8]->pixmap().isNull());
    // Format 8's label opens the adjust panel, which shows 48 x 48 and Alpha.
    wizard->lblEdits[8]->Clicked();
    EXPECT_EQ(wizard->lblSize->text(), "48 x 48");
    EXPECT_EQ(wizard->lblFormat->text(), "Alpha");
    SetSpinValue(*wizard->scrAngle, 30);
    // Turning the angle and then cancelling must leave the document's saved flag and pixels, and
    // the selection's marked cell, as they were.
    wizard->cmdCancel->click();
    EXPECT_TRUE(state.Document.Saved);
    EXPECT_EQ(state.Document.IconPixels, before.IconPixels);
    EXPECT_TRUE(state.Sel.Selected);
    EXPECT_EQ(state.Sel.SelPixels.at(1, 1, 0), RGB(9, 9, 9));
}

TEST_F(FolderWizard, FinishAsksToSaveFirst)
{
    state.Document.Saved = false;
    state.Document.FileName = folder.File("work.ico");
    state.Document.FileNamed = true;
    ToThePreviews();
    // Cancel on the save question returns to the previews with the document and the file
    // untouched.
    questions.AnswerMessageBox(AnswerCancel);
    wizard->cmdNext->click();
    EXPECT_TRUE(wizard->picEdit->isVisibleTo(wizard.get())) << "Cancel returns to the previews";
    EXPECT_EQ(state.Document.LastIcon, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.File("work.ico")));

    wizard->chkFormats[1]->click();
    // After format 1 is unticked, Yes saves work.ico first and the message window is answered OK.
    // The document becomes eight images, starting at 4 bits.
    questions.AnswerMessageBox(AnswerYes).PressInMessageWindow(AnswerOK);
    wizard->cmdNext->click();
    EXPECT_TRUE(std::filesystem::exists(folder.File("work.ico"))) << "Yes saves before the document goes";
    EXPECT_EQ(state.Document.LastIcon, 7);
    EXPECT_EQ(state.Document.Info(0).BitDepth, 4);
    EXPECT_EQ(state.Document.Info(1).MaxX, 47) << "32 x 32 at 16 colours was unticked";
    EXPECT_FALSE(state.Sel.Selected) << "the selection was committed before the save";
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    // The message window shown at the end is the one keyed CreateFolderIcon.
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().back().Key, "CreateFolderIcon");
}

TEST_F(FolderWizard, AdjustBoxesCheckTheirRanges)
{
    ToThePreviews();
    wizard->lblEdits[8]->Clicked();
    const std::string range48 = "message box: Please enter an integer between -48 and 48.";
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        const char* message;
    };
    // Each case types into format 8's panel. A refused value brings a message and leaves the box
    // showing the earlier value given as shown. Accepted values pass silently, and the angle box
    // takes text as 0 and 12.5 as 12. For this 48 format, left and width accept -48 to 48, and
    // density accepts 255 but refuses 256.
    const Case cases[] = {
        {wizard->txtLeft, "49", "11", range48.c_str()},
        {wizard->txtLeft, "-48", "-48", nullptr},
        {wizard->txtWidth, "-5", "32", range48.c_str()},
        {wizard->txtWidth, "0", "0", nullptr},
        {wizard->txtDensity, "256", "128", "message box: Please enter an integer between 0 and 256."},
        {wizard->txtDensity, "255", "255", nullptr},
        {wizard->txtAngle, "abc", "0", nullptr},
        {wizard->txtAngle, "12.5", "12", nullptr},
    };
    for (const Case& c : cases) {
        const std::size_t asked = questions.Transcript().size();
        if (c.message)
            questions.AnswerMessageBox(AnswerOK);
        Type(c.box, c.typed);
        EXPECT_EQ(c.box->text().toStdString(), c.shown) << c.typed;
        if (c.message) {
            EXPECT_EQ(questions.Transcript().back(), c.message);
        } else {
            EXPECT_EQ(questions.Transcript().size(), asked) << c.typed;
        }
    }
    EXPECT_EQ(wizard->Formats()[8].Left, -48);
    EXPECT_EQ(wizard->Formats()[8].Density, 255);

    // With Change All ticked, going back copies format 8's settings to the other 48 x 48 formats,
    // such as format 2.
    wizard->chkChangeAll->setChecked(true);
    wizard->cmdBack->click();
    EXPECT_EQ(wizard->Formats()[2].Left, -48) << "copied to the other 48 x 48 formats";
    EXPECT_TRUE(wizard->picEdit->isVisibleTo(wizard.get()));
}

// The adjust panel's bars work as spin buttons: the upper arrow, the Up key
// and the wheel turned away from the user raise the value.
TEST_F(FolderWizard, TheUpperArrowRaisesTheValue)
{
    ToThePreviews();
    wizard->lblEdits[8]->Clicked();
    QScrollBar* bar = wizard->scrWidth;
    // Fills a style option from the bar's state so the style can give the rectangle of the arrow
    // asked for; its centre is clicked.
    const auto arrow = [bar](QStyle::SubControl control) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
    };
    const int start = SpinValue(*bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(SpinValue(*bar), start + 1) << "the upper arrow";
    EXPECT_EQ(wizard->txtWidth->text().toStdString(), std::to_string(start + 1));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(SpinValue(*bar), start) << "the lower arrow";
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(SpinValue(*bar), start + 1) << "Up";
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(SpinValue(*bar), start) << "Down";
    // A positive vertical delta of 120, one notch, is the wheel turned away from the user.
    QWheelEvent away({4, 4}, bar->mapToGlobal(QPointF(4, 4)), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &away);
    EXPECT_GT(SpinValue(*bar), start) << "the wheel turned away";
}

TEST_F(FolderWizard, OneFormatStaysTicked)
{
    ToThePreviews();
    // Clicking every box in turn still leaves one ticked, and it is format 8.
    for (QCheckBox* box : wizard->chkFormats)
        box->click();
    EXPECT_TRUE(wizard->AnySelected());
    EXPECT_TRUE(wizard->chkFormats[8]->isChecked());
}

TEST_F(FolderWizard, ChangingOneFormatsPicture)
{
    ToThePreviews();
    wizard->lblEdits[4]->Clicked();
    // Change Picture opens the picture page for format 4 with Next disabled; Back with no new
    // picture leaves the angle at 0.
    wizard->findChild<LinkLabel*>("lblChangePicture")->Clicked();
    EXPECT_TRUE(wizard->picPicture->isVisibleTo(wizard.get()));
    EXPECT_FALSE(wizard->cmdNext->isEnabled());
    wizard->cmdBack->click();
    EXPECT_EQ(wizard->Formats()[4].Angle, 0) << "no new picture: unchanged";
    wizard->findChild<LinkLabel*>("lblChangePicture")->Clicked();
    // After a 20 x 10 picture is chosen, Back returns to the adjust panel. Format 4 holds the new
    // picture and an angle of 337, while format 5 keeps the 48 x 48 one.
    questions.ChooseFile(Picture("q.png", 20, 10, [](int, int) { return 0xFF00FF00u; }));
    wizard->cmdBrowse->click();
    EXPECT_FALSE(wizard->cmdNext->isEnabled());
    wizard->cmdBack->click();
    EXPECT_TRUE(wizard->picAdjust->isVisibleTo(wizard.get()));
    EXPECT_EQ(wizard->Formats()[4].Angle, 337);
    EXPECT_EQ(wizard->Formats()[4].Picture.MaxX(), 19);
    EXPECT_EQ(wizard->Formats()[5].Picture.MaxX(), 47);
}

// The folder wizard keeps the user's "Use Mask Color", so a picture whose
// top-left pixel is fully transparent, in either form, must not make the
// view's white there the mask colour: that would key out the picture's
// white. Each of the nine images keeps the picture's black and white where
// it lands (the cells that differ from the bare folder).
TEST_F(FolderWizard, APicturesOwnTransparencySurvivesEveryFormat)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    state.Sel.Selected = false;
    // Runs the whole wizard on one Pillow picture, with the save question avoided and the save
    // message answered. It checks the mask is on with the expected colour, then returns a copy of
    // the resulting document.
    const auto make = [this](const std::string& file, const char* drawing, int32_t maskColour) {
        state.Document.Saved = true; // no save question
        frmFolder folderWizard(Context(), desktop, frmFolder::Mode::Wizard);
        folderWizard.cmdNext->click();
        questions.ChooseFile(PillowPicture(file, drawing));
        folderWizard.cmdBrowse->click();
        EXPECT_TRUE(folderWizard.mask->chkMask->isChecked()) << "the user's choice";
        EXPECT_EQ(folderWizard.mask->Key().Color, maskColour);
        folderWizard.cmdNext->click();
        questions.PressInMessageWindow(AnswerOK);
        folderWizard.cmdNext->click();
        EXPECT_EQ(state.Document.LastIcon, FolderFormatCount - 1);
        return state.Document;
    };
    // A fully transparent picture gives the bare folder the others are compared with.
    const IconDocument bare =
        make("clear.png", "image = Image.new('RGBA', (48, 48), (0, 0, 0, 0))", ColourKey::DesignColor);

    // Shown: looks that cells where the picture lands must take. Shaded:
    // some cell is darker than the bare folder's, wherever the flap lets the
    // picture show through (the sixteen-colour flap is opaque).
    struct Case {
        const char* File;
        const char* Drawing;
        int32_t MaskColour;
        std::vector<std::string> Shown;
        bool Shaded = false;
    };
    const Case cases[] = {
        {"logo.png", peer_pictures::Logo, ColourKey::DesignColor, {"white", "dark"}},
        {"logo.gif", peer_pictures::Logo, ColourKey::DesignColor, {"white", "dark"}}, // TransparentColor cells
        {"shadowed.png", peer_pictures::ShadowedIcon, ColourKey::DesignColor, {"white"}, true},
        {"disc.png", peer_pictures::OpaqueDisc, peer_pictures::Green, {"blue"}},
    };
    // Sums red, green and blue of the colour plane, a rough brightness for comparing cells.
    const auto brightness = [](const IconDocument& document, int image, int x, int y) {
        const int32_t color = document.Pixel(image, x, y, PixelSlab::ColourPlane);
        return GetRed(color) + GetGreen(color) + GetBlue(color);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const IconDocument made = make(c.File, c.Drawing, c.MaskColour);
        ASSERT_EQ(made.LastIcon, FolderFormatCount - 1);
        for (int image = 0; image < FolderFormatCount; ++image) {
            std::map<std::string, int> landed;
            for (int y = 0; y <= made.Info(image).MaxY; ++y)
                for (int x = 0; x <= made.Info(image).MaxX; ++x) {
                    const std::string look = Look(made, image, x, y);
                    const std::string before = Look(bare, image, x, y);
                    // Cells that differ from the bare folder are counted by look, up to any comma,
                    // so a dark, see-through cell counts as dark.
                    if (look != before)
                        ++landed[look.substr(0, look.find(','))];
                    // A cell counts as shaded when neither it nor the bare cell is clear and its
                    // summed channels are more than 60 below the bare one's.
                    if (look != "clear" && before != "clear" &&
                        brightness(made, image, x, y) < brightness(bare, image, x, y) - 60)
                        ++landed["shaded"];
                }
            for (const std::string& look : c.Shown)
                EXPECT_GT(landed[look], 0) << "format " << image << " shows no " << look;
            if (c.Shaded && FolderDepthIndex(image) != 0) {
                EXPECT_GT(landed["shaded"], 0) << "format " << image << ": the shadow is gone";
            }
            // For the disc keyed on green, fewer changed cells may look green than blue.
            if (c.MaskColour == peer_pictures::Green) {
                EXPECT_LT(landed["green"], landed["blue"]) << "format " << image << ": the field is keyed out";
            }
        }
    }
}

TEST_F(FolderWizard, ChangeIconModeSetsAndRemoves)
{
    const std::string target = folder.File("Target");
    std::filesystem::create_directory(target);
    const std::string icon = folder.Write("i.ico", "ICO");
    // In ChangeIcon mode Next sets the icon and Back removes it.
    frmFolder change(Context(), desktop, frmFolder::Mode::ChangeIcon);
    EXPECT_EQ(change.cmdNext->text(), "Set Icon");
    EXPECT_EQ(change.cmdBack->text(), "Remove Icon");
    questions.AnswerMessageBox(AnswerOK);
    // With no folder given, Next brings the folder message and the dialog is not accepted.
    change.cmdNext->click();
    EXPECT_EQ(questions.Transcript().back(), "message box: Please select a folder.");
    EXPECT_EQ(change.result(), QDialog::Rejected);

    change.txtSelFolder->setText(QString::fromStdString(target));
    change.txtIconPath->setText(QString::fromStdString(icon));
    // With a folder and an icon typed in, Next adds a trailing slash to the folder, accepts, and
    // writes desktop.ini.
    change.cmdNext->click();
    EXPECT_EQ(change.txtSelFolder->text().toStdString(), target + "/");
    EXPECT_EQ(change.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(target + "/desktop.ini"));

    frmFolder remove(Context(), desktop, frmFolder::Mode::ChangeIcon);
    // A cancelled folder browse leaves the box empty; the folder is then typed and Back removes
    // desktop.ini, for one desktop call per mode.
    questions.CancelFolder();
    remove.cmdChange->click();
    EXPECT_EQ(remove.txtSelFolder->text(), "");
    remove.txtSelFolder->setText(QString::fromStdString(target));
    remove.cmdBack->click();
    EXPECT_EQ(remove.result(), QDialog::Accepted);
    EXPECT_FALSE(std::filesystem::exists(target + "/desktop.ini"));
    EXPECT_EQ(desktop.Calls.size(), 2u);
}

} // namespace
