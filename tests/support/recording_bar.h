#pragma once
#include "glimworth/document/progress_bar_control.h"

namespace glimworth::test {

// A progress bar that only keeps its value and maximum.
class RecordingBar : public ProgressBarControl {
public:
    double Value() const override { return value; }
    double Maximum() const override { return maximum; }
    void SetValue(double newValue) override { value = newValue; }
    double value = 0;
    double maximum = 100;
};

} // namespace glimworth::test
