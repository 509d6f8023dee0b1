/*
 * Drives ColourPanel through Qt mouse and focus events, slider and text changes, and its public
 * calls. The tests then check the editor state, the recording view and the panel's child widgets,
 * which they find by object name. The fixture gives the panel a one-image document and replaces
 * the colour dialog with a callback that records the colour it opens with and answers with
 * pickerAnswer. It also collects the panel's status texts and swatch-menu requests through its
 * signals. Every change to the image's BitDepth is followed by Switch, because the panel updates
 * its controls for the depth through ApplyDepthControls.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <gtest/gtest.h>

#include "glimworth/canvas/colours/do_color.h"
#include "glimworth/canvas/ui/colour_panel.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/ui/image_box.h"
#include "support/recording_view.h"
#include "support/ui/pointer_input.h"

using namespace glimworth;
using glimworth::test::RecordingView;

namespace {
struct ColourPanelFixture : ::testing::Test {
    EditorState state;
    RecordingView view;
    QWidget host;
    ColourPanel* panel = nullptr;
    QStringList statusTexts;
    int menuRequests = 0;
    std::vector<int32_t> pickerOpenedWith;
    // Left at InverseColor, the answer acts as a cancelled dialog: the double-click test expects
    // the back colour to be unchanged afterwards.
    int32_t pickerAnswer = InverseColor;

    void SetUp() override
    {
        state.Document.AddImage(31, 31, 32, 0);
        panel = new ColourPanel(state, view, &host);
        panel->resize(273, 113);
        // The dialog colour is passed by reference, and whatever the callback leaves in it is the
        // panel's answer.
        panel->SetColourPicker([this](int32_t& dialogColor) {
            pickerOpenedWith.push_back(dialogColor);
            dialogColor = pickerAnswer;
        });
        QObject::connect(panel, &ColourPanel::StatusTextChanged, [this](const QString& text) { statusTexts << text; });
        QObject::connect(panel, &ColourPanel::SwatchMenuRequested, [this] { ++menuRequests; });
        host.show();
        Switch();
    }
    void Switch()
    {
        // The controls are derived from the document's current image, so a BitDepth change must be
        // made before this call.
        panel->ApplyDepthControls(ControlsForCurrentImage(state.Document));
    }
    template <typename Widget>
    Widget* Find(const char* name) const
    {
        return panel->findChild<Widget*>(name);
    }
    QSlider* Slider(const char* name) const { return Find<QSlider>(name); }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QImage Swatch(const char* name) const { return Find<ImageBox>(name)->Image(); }
    std::vector<int> Sliders() const
    {
        return {Slider("sldRed")->value(), Slider("sldGreen")->value(), Slider("sldBlue")->value(),
                Slider("sldAlpha")->value()};
    }
    QStringList Boxes() const
    {
        return {Box("txtRed")->text(), Box("txtGreen")->text(), Box("txtBlue")->text(), Box("txtAlpha")->text()};
    }
    // Button 1 targets the fore colour and button 2 the back colour, as the swatch and slider
    // tests show.
    void DoColor(int32_t color, int32_t alpha, int16_t button) { panel->DoColor(color, alpha, button); }
    void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // Both the local and the global position are filled in, the global one mapped from the
        // widget.
        QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    void OnStrip(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        Mouse(Find<ImageBox>("picColors"), type, at, button, held);
    }
    // Types a whole text into a box, as pasting does.
    void Type(const char* name, const QString& text)
    {
        Box(name)->selectAll();
        Box(name)->insert(text);
    }
    void LeaveBox(const char* name)
    {
        // Leaving a box is what makes it replace an invalid or empty text, so the tests send this
        // event explicitly.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Box(name), &out);
    }
    void DoubleClick(const char* swatch)
    {
        glimworth::test::DoubleClick(Find<ImageBox>(swatch), {5, 5});
    }
};
} // namespace

TEST_F(ColourPanelFixture, StartsInStepWithItsColours)
{
    // The panel starts with black as the fore colour at full alpha.
    EXPECT_EQ(Sliders(), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(Boxes(), (QStringList{"0", "0", "0", "255"}));
    EXPECT_EQ(Swatch("picForeColor").pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Swatch("picBackcolor").pixel(28, 28), qRgb(255, 255, 255));
    EXPECT_EQ(Find<QLabel>("lblAlpha")->text(), "A");
    for (const char* name : {"picColors", "picForeColor", "picBackcolor", "picColorDraw", "picSwitchColors"})
        EXPECT_NE(Find<QWidget>(name), nullptr) << name;
    EXPECT_FALSE(Find<QWidget>("picColorDraw")->isVisibleTo(&host)) << "the preview is never shown";
}

TEST_F(ColourPanelFixture, HoveringTheStripOnlyDescribesTheColour)
{
    OnStrip(QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    OnStrip(QEvent::MouseMove, {240, 2}, Qt::NoButton, Qt::NoButton);
    // The third position lies past the strip's end and adds no text, so three moves give two
    // texts, and none of them picks a colour.
    OnStrip(QEvent::MouseMove, {300, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(statusTexts, (QStringList{"Transparent", "R 255, G 255, B 255"})) << "32-bit, no alpha shown";
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 0, 0));

    state.Document.Info(0).BitDepth = 4;
    Switch();
    statusTexts.clear();
    OnStrip(QEvent::MouseMove, {20, 3}, Qt::NoButton, Qt::NoButton);
    // In the 16-colour strip the tests reach colour cell n at x = 32 + 14 * n. The transparent and
    // inverted entries sit in the first 32 pixels.
    OnStrip(QEvent::MouseMove, {32 + 14 * 10, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(statusTexts, (QStringList{"Inverted", "Teal"}));
}

TEST_F(ColourPanelFixture, DraggingTheStripPicksAtEveryMove)
{
    state.Document.Info(0).BitDepth = 4;
    Switch();
    const QPoint red{32 + 14 * 5, 4}, yellow{32 + 14 * 7, 4}, blue{32 + 14 * 13, 4};
    OnStrip(QEvent::MouseButtonPress, red, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 0, 0));
    // A move with the left button held picks again, so the fore colour follows the drag.
    OnStrip(QEvent::MouseMove, yellow, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 255, 0));
    EXPECT_EQ(Sliders(), (std::vector<int>{255, 255, 0, 255}));

    OnStrip(QEvent::MouseButtonPress, blue, Qt::RightButton, Qt::RightButton);
    // Dragging onto the transparent entry with the right button makes the back colour
    // TransparentColor, and the sliders show it as white.
    OnStrip(QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(state.Drawing.BackColor, TransparentColor) << "the second pick does not turn it white";
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 255, 0)) << "a right pick leaves the fore colour";
    EXPECT_EQ(Sliders(), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(Swatch("picBackcolor").pixel(4, 0), qRgb(255, 255, 255));
    // The transparent back swatch is drawn as a pattern, white at (4, 0) and grey at (8, 0).
    EXPECT_EQ(Swatch("picBackcolor").pixel(8, 0), qRgb(201, 201, 201));
    EXPECT_EQ(view.SelectionDraws, 0) << "nothing floats";

    state.Sel.Selected = true;
    // A back-colour pick redraws the selection here, while it floats; the earlier picks left the
    // count at 0. Picking the same red again with the middle button leaves the count at one.
    OnStrip(QEvent::MouseButtonPress, red, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(view.SelectionDraws, 1) << "a new back colour redraws a floating selection";
    OnStrip(QEvent::MouseButtonPress, red, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(state.Drawing.BackColor, RGB(255, 0, 0));
    EXPECT_EQ(view.SelectionDraws, 1);
}

TEST_F(ColourPanelFixture, SlidersMixTheForeColourFromItsRecord)
{
    DoColor(RGB(10, 20, 30), 200, 1);
    DoColor(RGB(90, 90, 90), 255, 2);
    EXPECT_EQ(Sliders(), (std::vector<int>{90, 90, 90, 255})) << "the sliders show the back colour";
    // Moving one slider rebuilds the fore colour from the colour stored with the fore swatch, not
    // from the other sliders, which still show the back colour's 90s.
    Slider("sldRed")->setValue(100);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(100, 20, 30)) << "green and blue from the fore swatch's record";
    EXPECT_EQ(state.Drawing.BackColor, RGB(90, 90, 90));
    EXPECT_EQ(Boxes(), (QStringList{"100", "20", "30", "255"}));
    Slider("sldAlpha")->setValue(64);
    EXPECT_EQ(state.Drawing.Alpha, 64);
    // The fore swatch becomes the preview picture of the colour at the new alpha.
    EXPECT_EQ(Swatch("picForeColor"), PaintColourPreview(RGB(100, 20, 30), 64));
}

TEST_F(ColourPanelFixture, ValueBoxesMoveTheirSliders)
{
    // A box's text moves its slider at once while the text stays as typed: 7.4 gives 7, and 255.7
    // gives 255.
    Type("txtGreen", "7.4");
    EXPECT_EQ(Slider("sldGreen")->value(), 7);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 7, 0));
    EXPECT_EQ(Box("txtGreen")->text(), "7.4") << "the box being typed in keeps its text";

    Type("txtBlue", "255.7");
    EXPECT_EQ(Slider("sldBlue")->value(), 255);

    // 300 leaves the red slider at 0 and the fore colour unchanged, and the box keeps its text
    // even after losing the focus.
    Type("txtRed", "300");
    LeaveBox("txtRed");
    EXPECT_EQ(Box("txtRed")->text(), "300");
    EXPECT_EQ(Slider("sldRed")->value(), 0);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 7, 255));

    // A text that is not a number changes nothing until the box loses the focus. The box then
    // shows 0, and an empty alpha box shows 255, which match the values the sliders hold.
    Type("txtRed", "abc");
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 7, 255));
    EXPECT_EQ(Box("txtRed")->text(), "abc") << "until the box loses the focus";
    LeaveBox("txtRed");
    EXPECT_EQ(Box("txtRed")->text(), "0");
    Type("txtAlpha", "");
    LeaveBox("txtAlpha");
    EXPECT_EQ(Box("txtAlpha")->text(), "255");
}

TEST_F(ColourPanelFixture, SwitchingImagesAdaptsTheControls)
{
    Slider("sldAlpha")->setValue(100);
    ASSERT_EQ(state.Drawing.Alpha, 100);
    // Below 32 bits the alpha controls are disabled and reset to 255, in the state too, while the
    // colour itself is left alone.
    state.Document.Info(0).BitDepth = 24;
    Switch();
    EXPECT_FALSE(Slider("sldAlpha")->isEnabled());
    EXPECT_FALSE(Box("txtAlpha")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("lblAlpha")->isEnabled());
    EXPECT_EQ(Slider("sldAlpha")->value(), 255);
    EXPECT_EQ(Box("txtAlpha")->text(), "255");
    EXPECT_EQ(state.Drawing.Alpha, 255);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 0, 0)) << "the switch does not run the sliders' handlers";
    EXPECT_TRUE(Slider("sldRed")->isEnabled());
    // The strip picture follows the depth: RGB here, SixteenColors at 4 bits and Monochrome at 1
    // bit.
    EXPECT_EQ(Find<ImageBox>("picColors")->Image(), PaletteStripPicture(PaletteKind::RGB));

    DoColor(RGB(255, 140, 0), 255, 1);
    DoColor(InverseColor, 255, 2);
    const QImage inverseSwatch = Swatch("picBackcolor");
    // At 4 bits the orange fore colour is reduced to yellow in the state, its swatch and the
    // sliders. The inverse back colour needs no reduction, and its swatch stays as it was.
    state.Document.Info(0).BitDepth = 4;
    Switch();
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 255, 0));
    EXPECT_EQ(Swatch("picForeColor").pixel(0, 0), qRgb(255, 255, 0)) << "the reduced colour as the fill";
    EXPECT_EQ(Swatch("picBackcolor"), inverseSwatch) << "only a reduced colour's swatch changes";
    EXPECT_EQ(Sliders(), (std::vector<int>{255, 255, 0, 255})) << "the sliders show the colour now drawn";
    EXPECT_EQ(Boxes(), (QStringList{"255", "255", "0", "255"}));
    EXPECT_FALSE(Slider("sldRed")->isEnabled());
    EXPECT_EQ(Find<ImageBox>("picColors")->Image(), PaletteStripPicture(PaletteKind::SixteenColors));

    state.Document.Info(0).BitDepth = 32;
    Switch();
    // Back at 32 bits, a typed alpha mixes the fore colour from the reduced yellow, which has
    // replaced the orange as the fore swatch's stored colour.
    Type("txtAlpha", "100");
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 255, 0)) << "mixed from the reduced colour, not the orange";
    EXPECT_EQ(state.Drawing.Alpha, 100);

    // In batch mode the switch to 1 bit leaves the colours unreduced but still changes the strip.
    state.Sel.BatchMode = true;
    DoColor(RGB(255, 140, 0), 255, 1);
    state.Document.Info(0).BitDepth = 1;
    Switch();
    EXPECT_EQ(state.Drawing.ForeColor, RGB(255, 140, 0)) << "a batch keeps the colours";
    EXPECT_EQ(Find<ImageBox>("picColors")->Image(), PaletteStripPicture(PaletteKind::Monochrome));
}

TEST_F(ColourPanelFixture, DoubleClicksOpenThePickerFromEightBits)
{
    state.Document.Info(0).BitDepth = 4;
    Switch();
    DoubleClick("picForeColor");
    DoubleClick("picBackcolor");
    // Below 8 bits a double click opens no dialog.
    EXPECT_TRUE(pickerOpenedWith.empty()) << "no dialog below 8 bits";

    state.Document.Info(0).BitDepth = 8;
    Switch();
    state.Sel.Selected = true;
    DoubleClick("picBackcolor");
    // The dialog opens with the current back colour. The InverseColor answer leaves everything
    // untouched, the floating selection included.
    EXPECT_EQ(pickerOpenedWith, (std::vector<int32_t>{RGB(255, 255, 255)}));
    EXPECT_EQ(state.Drawing.BackColor, RGB(255, 255, 255)) << "cancelled: nothing changes";
    EXPECT_EQ(view.SelectionDraws, 0);

    DoColor(RGB(15, 137, 255), 255, 1);
    pickerAnswer = RGB(0, 128, 0);
    DoubleClick("picBackcolor");
    // A picked back colour updates the state, the swatch and the Tag stored with it, and redraws
    // the floating selection once. The sliders stay on the fore colour.
    EXPECT_EQ(state.Drawing.BackColor, RGB(0, 128, 0));
    EXPECT_EQ(Swatch("picBackcolor").pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(panel->State().Back.Tag, RGB(0, 128, 0));
    EXPECT_EQ(Sliders(), (std::vector<int>{15, 137, 255, 255})) << "a back colour leaves the sliders";
    EXPECT_EQ(view.SelectionDraws, 1);

    pickerAnswer = RGB(1, 2, 3);
    // For the fore swatch the dialog opens with the fore colour. The pick moves the sliders and
    // boxes but does not redraw the floating selection.
    DoubleClick("picForeColor");
    EXPECT_EQ(pickerOpenedWith.back(), RGB(15, 137, 255));
    EXPECT_EQ(state.Drawing.ForeColor, RGB(1, 2, 3));
    EXPECT_EQ(Swatch("picForeColor").pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(Sliders(), (std::vector<int>{1, 2, 3, 255})) << "the sliders follow the picked colour";
    EXPECT_EQ(Boxes(), (QStringList{"1", "2", "3", "255"}));
    EXPECT_EQ(view.SelectionDraws, 1);
    Slider("sldBlue")->setValue(200);
    // The blue slider mixes with the red and green of the picked colour, so the dialog also
    // updated the colour stored with the fore swatch.
    EXPECT_EQ(state.Drawing.ForeColor, RGB(1, 2, 200)) << "red and green of the picked colour";
}

TEST_F(ColourPanelFixture, SwapAfterADialogColourShowsBothNewColours)
{
    DoColor(RGB(255, 0, 0), 255, 1);
    state.Document.Info(0).BitDepth = 24;
    Switch();
    pickerAnswer = RGB(0, 0, 255);
    DoubleClick("picBackcolor");
    // A press on picSwitchColors swaps the two colours.
    Mouse(Find<ImageBox>("picSwitchColors"), QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 0, 255));
    EXPECT_EQ(Swatch("picForeColor").pixel(28, 28), qRgb(0, 0, 255));
    EXPECT_EQ(Swatch("picBackcolor").pixel(28, 28), qRgb(255, 0, 0));
    EXPECT_EQ(Sliders(), (std::vector<int>{0, 0, 255, 255})) << "the sliders show the new fore colour";
    Slider("sldGreen")->setValue(9);
    // Green mixes with the swapped-in blue, so the swap also moved the stored colour that the
    // sliders mix from.
    EXPECT_EQ(state.Drawing.ForeColor, RGB(0, 9, 255)) << "mixed from the swapped-in colour, not the one before";
}

TEST_F(ColourPanelFixture, SwatchPressesNameTheColourToCopy)
{
    // A left press on the back swatch records box 2 as the colour to copy without asking for the
    // menu. A right press on the fore swatch records box 1 and requests the menu.
    Mouse(Find<ImageBox>("picBackcolor"), QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(panel->State().PopupColorBox, 2);
    EXPECT_EQ(menuRequests, 0);
    Mouse(Find<ImageBox>("picForeColor"), QEvent::MouseButtonPress, {2, 2}, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(panel->State().PopupColorBox, 1);
    EXPECT_EQ(menuRequests, 1);
}
