#pragma once
#include <memory>

#include "glimworth/services/ui/frm_working.h"
#include "glimworthicons/icon_cache_rebuild.h"

namespace glimworth::icons {

// The rebuild's progress in the shared "Please Wait..." window, which keeps
// its design font here, with the hourglass pointer while it is open.
class WorkingRebuildProgress : public RebuildProgress {
public:
    ~WorkingRebuildProgress() override { Close(); }

    void Open(const std::string& label) override;
    void SetBar(int value) override;
    void LetEventsRun() override;
    void Close() override;

    // The open window; nullptr when closed.
    frmWorking* Window() const { return window_.get(); }

private:
    std::unique_ptr<frmWorking> window_;
};

} // namespace glimworth::icons
