#pragma once
#include "glimworth/document/document_view.h"

namespace glimworth {

// Shows the progress window for as long as it lives, so it closes on every
// way out of a long operation.
class WorkingWindow {
public:
    explicit WorkingWindow(DocumentView& view) : view_(view) { view_.ShowWorking(true); }
    ~WorkingWindow() { view_.ShowWorking(false); }
    WorkingWindow(const WorkingWindow&) = delete;
    WorkingWindow& operator=(const WorkingWindow&) = delete;

private:
    DocumentView& view_;
};

} // namespace glimworth
