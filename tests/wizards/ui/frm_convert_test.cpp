/*
 * Drives the frmConvert dialog through its widgets: WizardFixture supplies the document state,
 * view settings and scripted answers, and Load feeds a picture by queueing a file choice and
 * clicking Browse. The first OK click moves from the picture page to the format list, where the
 * button reads Finish. The second click makes one image per selected format. Tests cover the
 * template shown on opening, the crop limits, how the mask follows a picture's own transparency,
 * the mask colour button, the eyedropper and Cancel. The Pillow tests run under
 * GLIMWORTH_REQUIRE_PEER.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/ui/button_color.h"
#include "glimworth/wizards/ui/frm_convert.h"
#include "glimworth/wizards/ui/mask_controls.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "wizard_fixture.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// A square format; sides are stored as largest coordinates, side - 1.
TemplateFormat Format(int side, int16_t depth) { return {static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth, 0}; }

struct ConvertWizard : WizardFixture {
    void SetUp() override
    {
        // Template A has one format, B has five of differing sides and depths, and C has a single
        // 32 x 32.
        AddFilledImage(32, 32, 32, RGB(1, 2, 3));
        AddTemplate("A", {Format(16, 32)});
        AddTemplate("B", {Format(16, 32), Format(24, 4), Format(32, 8), Format(48, 32), Format(64, 24)});
        AddTemplate("C", {Format(32, 32)});
    }
    // Red on the left half, blue on the right, with a white top-left pixel.
    std::string Halves() const
    {
        return const_cast<ConvertWizard*>(this)->Picture("halves.png", 100, 80, [](int x, int y) {
            if (x == 0 && y == 0)
                return 0xFFFFFFFFu;
            return x < 50 ? 0xFFFF0000u : 0xFF0000FFu;
        });
    }
    void Load(frmConvert& wizard, const std::string& path)
    {
        // The file answer must be queued before Browse is clicked, as the dialog asks for it
        // during the click.
        questions.ChooseFile(path);
        wizard.cmdBrowse->click();
    }
};

TEST_F(ConvertWizard, OpensOnTheWindowsTemplateOrTheThird)
{
    // The view's chosen template picks the combo entry.
    view.ChosenTemplate = 1;
    EXPECT_EQ(frmConvert(Context()).cboTemplates->currentIndex(), 1);
    // With -1 the dialog opens on the third template, C, whose single format fills the list.
    view.ChosenTemplate = -1; // "Custom"
    frmConvert custom(Context());
    EXPECT_EQ(custom.cboTemplates->currentIndex(), 2);
    EXPECT_EQ(custom.lstTemplates->count(), 1);
    // With TemplateCount cut to one, the first entry is chosen instead.
    state.Templates.TemplateCount = 1;
    EXPECT_EQ(frmConvert(Context()).cboTemplates->currentIndex(), 0) << "fewer than three templates";
}

TEST_F(ConvertWizard, ThreeOfFiveFormatsInListOrder)
{
    view.ChosenTemplate = 1;
    frmConvert wizard(Context());
    EXPECT_FALSE(wizard.cmdOK->isEnabled()) << "Next waits for a picture";
    Load(wizard, Halves());
    EXPECT_EQ(wizard.lblPath->text(), "halves.png");
    // Loading an opaque picture turns the mask on and keys its top-left colour, white here.
    EXPECT_TRUE(wizard.mask->chkMask->isChecked()) << "no transparent pixel";
    EXPECT_EQ(wizard.mask->Key().Color, RGB(255, 255, 255)) << "the top-left colour";
    EXPECT_EQ(wizard.txtWidth->text(), "100");
    EXPECT_EQ(wizard.txtLeft->text(), "0");
    wizard.cmdOK->click();
    EXPECT_EQ(wizard.cmdOK->text(), "Finish");
    EXPECT_FALSE(wizard.picPreview->pixmap().isNull());
    // The line shows the size and, for depth 8, its colour count, with two spaces between.
    EXPECT_EQ(wizard.lstTemplates->item(2)->text(), "32 x 32  256 Colors");

    // Unselecting the 24 x 24 and 48 x 48 lines leaves 16, 32 and 64 to be made, in list order.
    for (int line : {1, 3}) {
        wizard.lstTemplates->item(line)->setSelected(false);
    }
    EXPECT_TRUE(wizard.cmdOK->isEnabled());
    wizard.cmdOK->click();
    EXPECT_TRUE(wizard.MadeIcons());
    const IconDocument& document = state.Document;
    ASSERT_EQ(document.LastIcon, 2);
    EXPECT_EQ(document.Info(0).Width(), 16);
    EXPECT_EQ(document.Info(1).Width(), 32);
    EXPECT_EQ(document.Info(2).Width(), 64);
    EXPECT_EQ(document.CurrentIcon, 0);
    EXPECT_EQ(view.SelectedTemplates, (std::vector<int>{1}));

    // A second dialog: on the list page with no line selected, Finish is disabled.
    frmConvert none(Context());
    Load(none, Halves());
    none.cmdOK->click();
    none.lstTemplates->clearSelection();
    EXPECT_FALSE(none.cmdOK->isEnabled()) << "Finish waits for a format";
}

TEST_F(ConvertWizard, CancelKeepsTheDocumentAndTheSelection)
{
    state.Sel.Selected = true;
    state.Sel.ResizeBuffer(2, 2);
    // The dialog lives in its own block, so it is destroyed before the checks. These then find the
    // pixels, the saved flag and the 2 x 2 selection unchanged.
    const IconDocument before = state.Document;
    {
        frmConvert wizard(Context());
        Load(wizard, Halves());
        wizard.cmdOK->click();
        wizard.cmdCancel->click();
        EXPECT_FALSE(wizard.MadeIcons());
    }
    EXPECT_EQ(state.Document.IconPixels, before.IconPixels);
    EXPECT_EQ(state.Document.Saved, before.Saved);
    EXPECT_TRUE(state.Sel.Selected);
    EXPECT_EQ(state.Sel.SelMaxX, 2);
}

TEST_F(ConvertWizard, TheCutUsesTheLimitedRectangle)
{
    view.ChosenTemplate = 2;
    frmConvert wizard(Context());
    Load(wizard, Halves());
    wizard.chkCrop->setChecked(true);
    // Left is confirmed by editingFinished, while the width of 500 is only edited when the pages
    // move on, so the cut must still be limited when made.
    wizard.txtLeft->setText("60");
    emit wizard.txtLeft->editingFinished();
    wizard.txtWidth->setText("500"); // still being typed when Enter finishes
    emit wizard.txtWidth->textEdited("500");
    wizard.cmdOK->click();
    wizard.cmdOK->click();
    ASSERT_EQ(state.Document.LastIcon, 0);
    // Limited to the whole width: both halves reach the icon.
    EXPECT_EQ(state.Document.Pixel(0, 2, 16, 0), RGB(255, 0, 0));
    EXPECT_EQ(state.Document.Pixel(0, 29, 16, 0), RGB(0, 0, 255));
}

// A picture's own transparency, in either form, leaves the mask off and its
// colour as it was, so every format keeps the picture's black and white; an
// opaque picture keys out its top-left colour.
TEST_F(ConvertWizard, APicturesOwnTransparencySurvivesEveryFormat)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    view.ChosenTemplate = 1; // 16 x 16 32 bits, 24 4 bits, 32 8 bits, 48 32 bits, 64 24 bits
    // A point of the picture (in its pixels) and what each image shows there:
    // images of 24 and 32 bits keep the picture's alpha in memory, those of 4
    // and 8 bits are reduced to one-bit transparency.
    struct Spot {
        double X, Y;
        const char* KeepingAlpha;
        const char* Reduced;
    };
    // Each case gives the file Pillow writes, its drawing code, the side the spots are measured
    // on, and whether the mask is on after loading, with its colour.
    struct Case {
        const char* File;
        const char* Drawing;
        int Side;
        bool Masked;
        int32_t MaskColour;
        std::vector<Spot> Spots;
    };
    const std::vector<Spot> logo = {{0, 0, "clear", "clear"}, {64, 64, "white", "white"}, {13.5, 64, "dark", "dark"}};
    const Case cases[] = {
        {"logo.png", peer_pictures::Logo, 128, false, ColourKey::DesignColor, logo},
        {"logo.gif", peer_pictures::Logo, 128, false, ColourKey::DesignColor, logo}, // TransparentColor cells
        {"shadowed.png", peer_pictures::ShadowedIcon, 64, false, ColourKey::DesignColor,
         {{0, 0, "clear", "clear"},
          {30, 30, "white", "white"},
          {47.5, 47.5, "dark, see-through", "dark"},
          {53.5, 53.5, "dark, see-through", "clear"}}},
        {"disc.png", peer_pictures::OpaqueDisc, 128, true, peer_pictures::Green,
         {{0, 0, "clear", "clear"}, {64, 64, "blue", "blue"}}},
    };
    // Each picture gets its own dialog. Spots are scaled from the picture's side to each image's
    // side and truncated: 13.5 on the 128 logo lands at x 1 in the 16 image (13.5 * 16 / 128 =
    // 1.69).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        frmConvert wizard(Context());
        Load(wizard, PillowPicture(c.File, c.Drawing));
        EXPECT_EQ(wizard.mask->chkMask->isChecked(), c.Masked);
        EXPECT_EQ(wizard.mask->Key().Color, c.MaskColour);
        wizard.cmdOK->click();
        wizard.cmdOK->click();
        const IconDocument& document = state.Document;
        // LastIcon 4 means all five of template B's formats were made.
        ASSERT_EQ(document.LastIcon, 4);
        for (int image = 0; image <= document.LastIcon; ++image) {
            const int side = document.Info(image).Width();
            for (const Spot& spot : c.Spots) {
                const int x = static_cast<int>(spot.X * side / c.Side);
                const int y = static_cast<int>(spot.Y * side / c.Side);
                // Images of 24 bits and more are checked against the alpha-keeping looks,
                // shallower ones against the reduced looks.
                EXPECT_EQ(Look(document, image, x, y),
                          document.Info(image).BitDepth >= 24 ? spot.KeepingAlpha : spot.Reduced)
                    << side << " x " << side << " at " << spot.X << ", " << spot.Y;
            }
        }
    }
}

TEST_F(ConvertWizard, ATransparentCornerLeavesTheMaskAsTheUserSetIt)
{
    GLIMWORTH_REQUIRE_PEER(PillowInstalled(), "Pillow");
    view.ChosenTemplate = 2;
    frmConvert wizard(Context());
    // The opaque disc loads first and sets the mask on with green.
    Load(wizard, PillowPicture("disc.png", peer_pictures::OpaqueDisc));
    Load(wizard, PillowPicture("logo.png", peer_pictures::Logo));
    // The logo's transparent corner then turns the mask off without taking that corner's colour.
    EXPECT_FALSE(wizard.mask->chkMask->isChecked());
    EXPECT_EQ(wizard.mask->Key().Color, peer_pictures::Green) << "the colour of the picture before";

    // Keying out black is still the user's to choose.
    wizard.mask->chkMask->setChecked(true);
    questions.ChooseColor(RGB(0, 0, 0));
    wizard.mask->cmdMaskColor->click();
    wizard.cmdOK->click();
    wizard.cmdOK->click();
    // Template C gives a 32 x 32 image: the ring at (3, 16) is keyed out black, while the centre
    // stays white.
    EXPECT_EQ(Look(state.Document, 0, 3, 16), "clear") << "the ring keyed out";
    EXPECT_EQ(Look(state.Document, 0, 16, 16), "white");
}

// Unticked, the mask's colour button looks as disabled as its label and
// slider, and it shows its colour again once the mask is back on.
TEST_F(ConvertWizard, TheMaskColourButtonLooksDisabledWhileTheMaskIsOff)
{
    frmConvert wizard(Context());
    Load(wizard, Halves());
    questions.ChooseColor(RGB(255, 0, 0));
    wizard.mask->cmdMaskColor->click();
    // Grabs the button and samples its centre pixel as the face colour.
    const auto face = [&wizard] {
        const QImage shown = wizard.mask->cmdMaskColor->grab().toImage();
        return shown.pixel(shown.width() / 2, shown.height() / 2);
    };
    EXPECT_EQ(face(), qRgb(255, 0, 0));

    wizard.mask->chkMask->setChecked(false);
    EXPECT_FALSE(wizard.mask->cmdMaskColor->isEnabled());
    // The expected face is what DisabledButtonColor makes from the chosen red and the palette's
    // disabled window colour, compared as QRgb.
    const int32_t ground = FromQRgb(wizard.palette().color(QPalette::Disabled, QPalette::Window).rgb());
    EXPECT_EQ(face(), ToQRgb(DisabledButtonColor(RGB(255, 0, 0), ground)));
    EXPECT_EQ(wizard.mask->Key().Color, RGB(255, 0, 0)) << "the colour is kept";

    wizard.mask->chkMask->setChecked(true);
    EXPECT_EQ(face(), qRgb(255, 0, 0));
}

TEST_F(ConvertWizard, MaskColourAndHelp)
{
    frmConvert wizard(Context());
    Load(wizard, Halves());
    // A cancelled colour dialog keeps white as the key.
    questions.CancelColor();
    wizard.mask->cmdMaskColor->click();
    EXPECT_EQ(wizard.mask->Key().Color, RGB(255, 255, 255)) << "Cancel keeps the colour";
    questions.ChooseColor(RGB(255, 0, 0));
    wizard.mask->cmdMaskColor->click();
    EXPECT_EQ(wizard.mask->Key().Color, RGB(255, 0, 0));
    // Point (10, 40) lies in the picture's red half, so keying red shows the grid there.
    EXPECT_EQ(wizard.picConvert->Picture().pixelColor(10, 40), QColor(255, 255, 255)) << "keyed out: the grid";

    // With Pick Colour ticked the selection frame is hidden. A press at (80, 40), in the blue
    // half, sets the key and unticks the box.
    wizard.chkPickColor->setChecked(true);
    EXPECT_FALSE(wizard.imgSelect->isVisible());
    wizard.picConvert->MousePress(*std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(80, 40), QPointF(80, 40),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_EQ(wizard.mask->Key().Color, RGB(0, 0, 255)) << "the eyedropper picks one colour";
    EXPECT_FALSE(wizard.chkPickColor->isChecked());

    // Help opens the Convert.htm topic.
    wizard.cmdHelp->click();
    EXPECT_EQ(HelpTopics, (std::vector<std::string>{"Convert.htm"}));
}

} // namespace
