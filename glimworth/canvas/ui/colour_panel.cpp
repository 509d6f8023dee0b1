/*
 * Builds the colour panel's child widgets at fixed places and wires their signals to private
 * handlers. These handlers turn a slider move, a typed value, pointing at the strip or a swatch
 * action into calls on the colour procedures, over panel_ and state_.Drawing. After each change
 * ShowState copies the resulting values back into the controls with signals blocked, so showing a
 * value never reruns a handler. editing_ lets the box being typed in keep its own text while the
 * other controls follow.
 */
#include "glimworth/canvas/ui/colour_panel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include "glimworth/canvas/colours/colour_value_boxes.h"
#include "glimworth/canvas/colours/do_color.h"
#include "glimworth/canvas/colours/status_text.h"
#include "glimworth/canvas/ui/mouse_codes.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

namespace {

// Captions and channels_ are both indexed by a channel's value, so that value must stay within
// 0..3.
constexpr ColourChannel Channels[] = {ColourChannel::Red, ColourChannel::Green, ColourChannel::Blue,
                                      ColourChannel::Alpha};

// Where the panel's controls stand inside its 273 x 113 box.
constexpr QPoint StripAt{8, 3};
constexpr QPoint ForeSwatchAt{8, 30};
constexpr QPoint BackSwatchAt{26, 48};
constexpr QRect SwitchButton{42, 26, 15, 15};
// Rows start at 25, 47, 69 and 91, each 20 tall.
constexpr int ChannelTop = 25;
constexpr int ChannelStep = 22;
// The label spans x 66..80, the slider 80..222 and the box 228..265, inside the 273-wide box.
constexpr int LabelLeft = 66;
constexpr int SliderLeft = 80;
constexpr int SliderWidth = 142;
constexpr int BoxLeft = 228;
constexpr int BoxWidth = 37;
constexpr int RowHeight = 20;

QImage SwatchImage(const ColourSwatch& swatch)
{
    // A swatch with a picture shows that picture. Otherwise it shows a SwatchSide square filled
    // with its Fill colour.
    if (!swatch.Picture.isNull())
        return swatch.Picture;
    QImage image(ColourPanelState::SwatchSide, ColourPanelState::SwatchSide, QImage::Format_RGB32);
    image.fill(ToQRgb(swatch.Fill));
    return image;
}

// Two arrows between the swatches' corners: the swap button's picture.
QImage SwitchPicture(const QColor& background)
{
    // The arc is a quarter circle centred at (2, 11) with radius 8.5, running from (10.5, 11) up
    // to (2, 2.5). The translated arrowhead spans x 0.5..3 and points left at the upper end. The
    // other points down under (11, 11).
    QImage picture(SwitchButton.size(), QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.drawArc(QRectF(-6.5, 2.5, 17, 17), 0, 90 * 16);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({{0.5, 0.5}, {0.5, 5.5}, {-2, 3}}).translated(2.5, 0));
    painter.drawPolygon(QPolygonF({{8.5, 11}, {13.5, 11}, {11, 14.5}}));
    return picture;
}

// A 29 x 29 swatch inside a one-pixel frame.
ImageBox* Swatch(QWidget* parent, const char* name, QPoint at)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    // The frame sits one pixel up and left of the given point and is two pixels larger, so its
    // one-pixel line surrounds the swatch.
    frame->setGeometry(at.x() - 1, at.y() - 1, ColourPanelState::SwatchSide + 2, ColourPanelState::SwatchSide + 2);
    auto* swatch = new ImageBox(frame);
    swatch->setObjectName(name);
    // At (1, 1) inside the frame, the swatch lands exactly at the given point in the panel.
    swatch->setGeometry(1, 1, ColourPanelState::SwatchSide, ColourPanelState::SwatchSide);
    return swatch;
}

} // namespace

ColourPanel::ColourPanel(EditorState& state, DocumentView& view, QWidget* parent)
    : QWidget(parent), state_(state), view_(view)
{
    setObjectName("colourPanel");
    // A press does what a move with that button held does.
    picColors_ = new ImageBox(this);
    picColors_->setObjectName("picColors");
    picColors_->setGeometry(QRect(StripAt, QSize(PaletteStripWidth, PaletteStripHeight)));
    picColors_->setMouseTracking(true);
    // With no button held, StripPointed only updates the status text.
    connect(picColors_, &ImageBox::PointerPressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF at) { StripPointed(button, at.toPoint()); });
    connect(picColors_, &ImageBox::PointerMoved, this,
            [this](Qt::MouseButtons held, Qt::KeyboardModifiers, QPointF at) { StripPointed(held, at.toPoint()); });

    picColorDraw_ = Swatch(this, "picColorDraw", ForeSwatchAt);
    // The preview swatch's frame stays hidden, but ShowState still gives it the preview picture.
    picColorDraw_->parentWidget()->hide();
    picBackcolor_ = Swatch(this, "picBackcolor", BackSwatchAt);
    // Created after the back swatch, so it stacks above it where they overlap: the fore frame
    // spans 7..38 and the back frame 25..56.
    picForeColor_ = Swatch(this, "picForeColor", ForeSwatchAt);
    // Box 1 is fore and 2 is back, the same numbering DoColor uses for buttons.
    for (const auto& [swatch, box] : {std::pair{picForeColor_, int16_t{1}}, std::pair{picBackcolor_, int16_t{2}}}) {
        connect(swatch, &ImageBox::MousePressed, this,
                [this, which = box](Qt::MouseButton button) { SwatchPressed(which, button); });
        connect(swatch, &ImageBox::DoubleClicked, this, [this, which = box] { SwatchDoubleClicked(which); });
    }

    auto* picSwitchColors = new ImageBox(this);
    picSwitchColors->setObjectName("picSwitchColors");
    picSwitchColors->setGeometry(SwitchButton);
    // The picture is painted once here, from the window colour at construction.
    picSwitchColors->SetImage(SwitchPicture(palette().color(QPalette::Window)));
    picSwitchColors->setToolTip("Swap colors");
    connect(picSwitchColors, &ImageBox::MousePressed, this, [this](Qt::MouseButton button) {
        // Only a left press swaps the colours.
        if (button == Qt::LeftButton)
            SwitchColors();
    });

    BuildChannel(ColourChannel::Red, "lblRed", "sldRed", "txtRed", ChannelTop);
    BuildChannel(ColourChannel::Green, "lblGreen", "sldGreen", "txtGreen", ChannelTop + ChannelStep);
    BuildChannel(ColourChannel::Blue, "lblBlue", "sldBlue", "txtBlue", ChannelTop + 2 * ChannelStep);
    BuildChannel(ColourChannel::Alpha, "lblAlpha", "sldAlpha", "txtAlpha", ChannelTop + 3 * ChannelStep);
    // Fills every control from the initial state.
    ShowState();
}

void ColourPanel::BuildChannel(ColourChannel channel, const char* label, const char* slider, const char* box, int top)
{
    static constexpr const char* Captions[] = {"R", "G", "B", "A"};
    ChannelControls& controls = Controls(channel);
    controls.Label = new QLabel(Captions[static_cast<std::size_t>(channel)], this);
    controls.Label->setObjectName(label);
    controls.Label->setGeometry(LabelLeft, top, SliderLeft - LabelLeft, RowHeight);

    controls.Slider = new QSlider(Qt::Horizontal, this);
    controls.Slider->setObjectName(slider);
    controls.Slider->setRange(0, 255);
    controls.Slider->setGeometry(SliderLeft, top, SliderWidth, RowHeight);
    // Fires for user drags only; ShowState blocks it while it sets values.
    connect(controls.Slider, &QSlider::valueChanged, this, [this, channel] { SliderChanged(channel); });

    controls.Box = new QLineEdit(this);
    controls.Box->setObjectName(box);
    controls.Box->setGeometry(BoxLeft, top, BoxWidth, RowHeight);
    // The panel watches the box's focus-out to repair its text there.
    controls.Box->installEventFilter(this);
    // textEdited fires only for user edits, so setText from ShowState or eventFilter never reaches
    // BoxEdited.
    connect(controls.Box, &QLineEdit::textEdited, this, [this, channel] { BoxEdited(channel); });
}

// Brings every control up to the state without running their handlers.
void ColourPanel::ShowState()
{
    for (const ColourChannel channel : Channels) {
        ChannelControls& controls = Controls(channel);
        const int value = SliderValue(panel_, state_.Drawing, channel);
        const QSignalBlocker blocker(controls.Slider);
        controls.Slider->setValue(value);
        // The box being typed in keeps the user's keystrokes instead of being rewritten with the
        // formatted number.
        if (editing_ != channel)
            controls.Box->setText(QString::number(value));
    }
    picForeColor_->SetImage(SwatchImage(panel_.Fore));
    picBackcolor_->SetImage(SwatchImage(panel_.Back));
    picColorDraw_->SetImage(SwatchImage(panel_.Preview));
    picColors_->SetImage(PaletteStripPicture(panel_.Strip));
}

void ColourPanel::DoColor(int32_t color, int32_t alpha, int16_t button)
{
    const DoColorResult result =
        glimworth::DoColor(panel_, state_.Drawing, state_.Document, color, alpha, button);
    // When the procedure applies nothing, there is no status text, refresh or redraw.
    if (!result.Applied)
        return;
    emit StatusTextChanged(QString::fromStdString(result.Status));
    ShowState();
    // Only a back-colour change with a floating selection redraws the selection.
    if (result.BackChanged && state_.Sel.Selected)
        view_.DrawSelection();
}

void ColourPanel::ApplyDepthControls(const DepthControls& controls)
{
    for (QWidget* alpha : {static_cast<QWidget*>(Controls(ColourChannel::Alpha).Label),
                           static_cast<QWidget*>(Controls(ColourChannel::Alpha).Slider),
                           static_cast<QWidget*>(Controls(ColourChannel::Alpha).Box)})
        alpha->setEnabled(controls.AlphaEnabled);
    if (!controls.AlphaEnabled)
        state_.Drawing.Alpha = 255;
    for (const ColourChannel channel : {ColourChannel::Red, ColourChannel::Green, ColourChannel::Blue}) {
        ChannelControls& mixing = Controls(channel);
        for (QWidget* control : {static_cast<QWidget*>(mixing.Label), static_cast<QWidget*>(mixing.Slider),
                                 static_cast<QWidget*>(mixing.Box)})
            control->setEnabled(controls.MixingEnabled);
    }
    // Unchanged keeps the strip the panel already shows.
    if (controls.Palette != PaletteKind::Unchanged)
        panel_.Strip = controls.Palette;
    // Runs before ShowState so the controls show the reduced colours.
    ReduceDrawingColors(state_.Document, state_.Sel.BatchMode, panel_, state_.Drawing);
    ShowState();
}

void ColourPanel::SliderChanged(ColourChannel channel)
{
    const int value = Controls(channel).Slider->value();
    // A colour channel's change keeps the alpha at the alpha slider's current position.
    const int32_t alpha = channel == ColourChannel::Alpha ? value : Controls(ColourChannel::Alpha).Slider->value();
    // Button 1: sliders always set the fore colour.
    DoColor(SliderColour(panel_, channel, value), alpha, 1);
}

void ColourPanel::BoxEdited(ColourChannel channel)
{
    ChannelControls& controls = Controls(channel);
    const std::optional<int> value = ValueBoxSliderValue(controls.Box->text().toStdString());
    // Text that gives no value changes nothing; the slider and colours stay as they were.
    if (!value)
        return;
    // Set only around the SliderChanged call, so ShowState leaves this box's text alone during it.
    editing_ = channel;
    {
        // Blocked so the slider's valueChanged does not run SliderChanged as well; it is then
        // called exactly once below.
        const QSignalBlocker blocker(controls.Slider);
        controls.Slider->setValue(*value);
    }
    SliderChanged(channel);
    editing_.reset();
}

bool ColourPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (const ColourChannel channel : Channels) {
            QLineEdit* box = Controls(channel).Box;
            // Only the box losing focus is checked. Its text is replaced only when a repaired text
            // comes back.
            if (watched != box)
                continue;
            if (const auto repaired = RepairedValueBoxText(panel_, channel, box->text().toStdString()))
                box->setText(QString::fromStdString(*repaired));
        }
    }
    // The event always goes on; the filter never consumes it.
    return QWidget::eventFilter(watched, event);
}

void ColourPanel::StripPointed(Qt::MouseButtons buttons, QPoint position)
{
    const std::optional<int32_t> color = StripColour(panel_.Strip, state_.Document.CurrentDepth(), position.x(), position.y());
    // With no colour at that point, not even the status text changes.
    if (!color)
        return;
    emit StatusTextChanged(QString::fromStdString(StatusText(state_.Document, *color, TransparentColor)));
    if (buttons != Qt::NoButton)
        DoColor(*color, state_.Drawing.Alpha, static_cast<int16_t>(ButtonsOf(buttons)));
}

void ColourPanel::SwatchPressed(int16_t box, Qt::MouseButton button)
{
    // The box is remembered for any button, so a later menu command knows which swatch it is for.
    panel_.PopupColorBox = box;
    if (button == Qt::RightButton)
        emit SwatchMenuRequested();
}

void ColourPanel::SwatchDoubleClicked(int16_t box)
{
    // Below 8 bits, or with no picker set, a double-click does nothing.
    if (state_.Document.CurrentDepth() < 8 || !picker_)
        return;
    DrawingState& drawing = state_.Drawing;
    // The dialog opens on the clicked swatch's colour, and the picker writes its answer back into
    // DialogColor.
    drawing.DialogColor = box == 1 ? drawing.ForeColor : drawing.BackColor;
    picker_(drawing.DialogColor);
    // When the answer is not taken, the controls and selection are left as they were.
    if (!TakeDialogColour(panel_, drawing, box))
        return;
    ShowState();
    if (box == 2 && state_.Sel.Selected)
        view_.DrawSelection();
}

void ColourPanel::SwitchColors()
{
    // Unlike DoColor, a swap here does not redraw a floating selection.
    SwapColours(panel_, state_.Drawing);
    ShowState();
}

} // namespace glimworth
