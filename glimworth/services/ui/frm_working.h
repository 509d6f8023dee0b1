#pragma once
#include <QDialog>

#include "glimworth/services/progress.h"

class QLabel;
class QProgressBar;

namespace glimworth {

// The modeless "Please Wait..." window of long operations. It has no buttons;
// the operation that opened it closes it (a double-click closes it too).
class frmWorking : public QDialog {
    Q_OBJECT

public:
    frmWorking(QWidget* owner, bool useNewFont);

    void SetProgressMax(double max);
    void UpdateProgress(double value, bool add);
    const ProgressRange& Progress() const { return progress_; }

    QLabel* lblWorking;
    QProgressBar* barWorking;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowPosition();

    ProgressRange progress_;
};

} // namespace glimworth
