#pragma once
#include "glimworth/document/progress_bar_control.h"
#include "glimworth/services/ui/frm_working.h"

namespace glimworth {

// The progress window's bar, as long operations advance it.
class WorkingBar : public ProgressBarControl {
public:
    explicit WorkingBar(frmWorking& window) : window_(window) {}
    double Value() const override { return window_.Progress().Position(); }
    double Maximum() const override { return window_.Progress().Max(); }
    void SetValue(double value) override { window_.UpdateProgress(value, false); }

private:
    frmWorking& window_;
};

} // namespace glimworth
