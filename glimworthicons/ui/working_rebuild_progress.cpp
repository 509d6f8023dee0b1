/*
 * Shows rebuild progress in a frmWorking window that this object owns. Open replaces any open
 * window and sets the wait cursor, SetBar forwards a value only while a window is open, and Close
 * restores the cursor and destroys the window.
 */
#include "glimworthicons/ui/working_rebuild_progress.h"

#include <QApplication>
#include <QLabel>

#include "glimworth/services/ui/work_events.h"

namespace glimworth::icons {

void WorkingRebuildProgress::Open(const std::string& label)
{
    // Override cursors stack, so closing first keeps a second Open from pushing the wait cursor
    // twice.
    Close();
    window_ = std::make_unique<frmWorking>(nullptr, false);
    window_->lblWorking->setText(QString::fromStdString(label));
    window_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WorkingRebuildProgress::SetBar(int value)
{
    if (window_)
        window_->UpdateProgress(value, false);
}

void WorkingRebuildProgress::LetEventsRun() { PumpWorkEvents(); }

void WorkingRebuildProgress::Close()
{
    // The early return pairs each restoreOverrideCursor with exactly one setOverrideCursor from
    // Open.
    if (!window_)
        return;
    QApplication::restoreOverrideCursor();
    window_.reset();
}

} // namespace glimworth::icons
