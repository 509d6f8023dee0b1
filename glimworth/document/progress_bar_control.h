#pragma once

namespace glimworth {

// A progress bar that a long operation advances within the share its caller
// gives it: the progress window's bar or a wizard's own.
class ProgressBarControl {
public:
    virtual ~ProgressBarControl() = default;
    virtual double Value() const = 0;
    virtual double Maximum() const = 0;
    virtual void SetValue(double value) = 0;
};

} // namespace glimworth
