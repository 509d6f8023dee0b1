#pragma once
#include "glimworth/document/document_view.h"
#include "glimworth/document/progress_bar_control.h"

namespace glimworth {

// The progress window's bar as a long operation sees it, moved through the
// view: it starts empty with the given maximum.
class ViewProgressBar : public ProgressBarControl {
public:
    ViewProgressBar(DocumentView& view, double maximum) : view_(view), maximum_(maximum)
    {
        view_.SetProgressMax(maximum_);
        view_.UpdateProgress(0, false);
    }
    double Value() const override { return value_; }
    double Maximum() const override { return maximum_; }
    void SetValue(double value) override
    {
        value_ = value;
        view_.UpdateProgress(value, false);
    }

private:
    DocumentView& view_;
    double maximum_;
    double value_ = 0;
};

} // namespace glimworth
