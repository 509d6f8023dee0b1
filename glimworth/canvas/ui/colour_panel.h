#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QWidget>

#include "glimworth/canvas/colours/colour_panel_state.h"
#include "glimworth/canvas/colours/image_switch.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace glimworth {

class ImageBox;

// The colour panel inside the main window's picColorBox: the palette strip,
// the fore and back swatches with the swap button, and the red, green, blue
// and alpha sliders with their value boxes. Its state is ColourPanelState
// and the drawing colours of DrawingState; every colour it sets goes
// through DoColor, except the colour dialog's answer and the reduction to a
// 1- or 4-bit image's palette, which go through ShowAsFill.
class ColourPanel : public QWidget {
    Q_OBJECT
public:
    // Opens the Pick Color dialog on DialogColor, which it answers
    // (InverseColor when cancelled).
    using ColourPicker = std::function<void(int32_t& dialogColor)>;

    ColourPanel(EditorState& state, DocumentView& view, QWidget* parent);

    void SetColourPicker(ColourPicker picker) { picker_ = std::move(picker); }

    // Makes a colour the colour of a mouse button (1 fore, 2 back) and shows
    // it on the swatch, the sliders and the boxes; a floating selection is
    // redrawn when the back colour changes.
    void DoColor(int32_t color, int32_t alpha, int16_t button);

    // The current image's share of the panel: the alpha and mixing controls,
    // the strip's picture, and the drawing colours reduced to the image's
    // palette (outside a batch) with their swatches, tags and sliders.
    void ApplyDepthControls(const DepthControls& controls);

    const ColourPanelState& State() const { return panel_; }

signals:
    // The text for the status bar's second panel.
    void StatusTextChanged(const QString& text);
    // A right-button press on a swatch: the pop-up menu is due.
    void SwatchMenuRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ChannelControls {
        QLabel* Label = nullptr;
        QSlider* Slider = nullptr;
        QLineEdit* Box = nullptr;
    };

    void BuildChannel(ColourChannel channel, const char* label, const char* slider, const char* box, int top);
    void ShowState();
    void SliderChanged(ColourChannel channel);
    void BoxEdited(ColourChannel channel);
    void StripPointed(Qt::MouseButtons buttons, QPoint position);
    void SwatchPressed(int16_t box, Qt::MouseButton button);
    void SwatchDoubleClicked(int16_t box);
    void SwitchColors();
    ChannelControls& Controls(ColourChannel channel) { return channels_[static_cast<std::size_t>(channel)]; }

    EditorState& state_;
    DocumentView& view_;
    ColourPanelState panel_;
    ColourPicker picker_;
    // The box the user is typing in: the colour it sets leaves its text alone.
    std::optional<ColourChannel> editing_;

    ImageBox* picColors_ = nullptr;
    ImageBox* picForeColor_ = nullptr;
    ImageBox* picBackcolor_ = nullptr;
    ImageBox* picColorDraw_ = nullptr;
    std::array<ChannelControls, 4> channels_{};
};

} // namespace glimworth
