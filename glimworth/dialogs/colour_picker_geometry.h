#pragma once

namespace glimworth {

// A rectangle of the picker's picture, both ends inclusive.
struct PickerRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// Where the Pick Color dialog's picture puts its field and slider, and where
// the two markers stand. Pixels of the dialog's 300 x 272 picture box.
struct PickerGeometry {
    static constexpr int BoxWidth = 300;
    static constexpr int BoxHeight = 272;

    // The 256 x 256 colour field, and the slider bar to its right.
    PickerRect FieldRect{10, 10, 10 + 255, 10 + 255};
    PickerRect SliderRect{FieldRect.Right + 12, FieldRect.Top, FieldRect.Right + 27, FieldRect.Bottom};
    // Centre of the field marker: the field's top right corner at opening.
    int FieldMarkerX = FieldRect.Right;
    int FieldMarkerY = FieldRect.Top;
    // Row of the slider marker: the slider's bottom at opening.
    int SliderPos = SliderRect.Bottom;
};

} // namespace glimworth
