#pragma once
#include <cstdint>

#include <QImage>
#include <QtCore/qnamespace.h>

#include "glimworth/dialogs/colour_picker_geometry.h"

namespace glimworth {

// The picker's three modes, one per tab: what the field shows across and
// down, and what the slider sets.
enum class PickerMode { Hue = 1, Sat = 2, Lum = 3 };

// The Pick Color dialog without its window: the picture with field, slider
// and markers, the pointer's picks, the tab changes and the selected colour.
// Every colour it selects is read from its own picture. The pointer handlers
// tell whether they showed a colour (the window then rewrites its boxes).
class ColourPicker {
public:
    // Opens on a start colour; a special colour counts as black. background
    // is the picture box's own colour around field and slider.
    ColourPicker(int32_t startColor, QRgb background);

    const QImage& Picture() const { return box_; }
    const PickerGeometry& Geometry() const { return geometry_; }
    PickerMode Mode() const { return mode_; }
    int32_t StartColor() const { return start_; }
    int32_t SelectedColor() const { return selected_; }
    // The values the pointer last set: hue 0..360, saturation and brightness
    // 0..100. Typed colours do not change them.
    int Hue() const { return hue_; }
    int Saturation() const { return saturation_; }
    int Brightness() const { return brightness_; }

    // Only the left button picks: a press in the field or on the slider (with
    // two rows above and below it and ten columns to its right, where its
    // marker lies) starts a drag; moves with the left button alone go on
    // with it, held to the field or the slider; any release ends it, and in
    // Hue mode the end of a slider drag repaints the field for the new hue.
    bool MouseDown(Qt::MouseButton button, int x, int y);
    bool MouseMove(Qt::MouseButtons held, int x, int y);
    bool MouseUp();

    // Repaints field and slider for a mode and places the markers from the
    // values; the selected colour stays.
    void ChangeTab(PickerMode mode);

    // A typed colour: it becomes the selected colour and the picker returns
    // to Hue mode, its field still showing the pointer's last choice.
    void UseTypedColor(int32_t color);

private:
    void PickField(int x, int y);
    bool PickSlider(int y);
    void HueRelease();
    void Show(int32_t color) { selected_ = color; }
    int32_t SliderColor(int column) const;
    void MoveFieldMarker(int x, int y);
    void MoveSliderMarker(int y);

    PickerGeometry geometry_;
    QImage box_;
    PickerMode mode_ = PickerMode::Hue;
    int32_t start_;
    int32_t selected_;
    int hue_ = 0;
    int saturation_ = 0;
    int brightness_ = 0;
    bool fieldDrag_ = false;
    bool sliderDrag_ = false;
};

} // namespace glimworth
