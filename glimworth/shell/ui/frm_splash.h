#pragma once
#include <QWidget>

class QLabel;
class QTimer;

namespace glimworth {

// The splash window: the splash picture with the running version. It closes
// itself on its timer's second tick (about 1.8 seconds) or on a click, and
// deletes itself once closed.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* owner);

    QLabel* lblVersion;
    QLabel* Label1;
    QTimer* Timer;

    // The timer's tick: the first only marks, the second closes.
    void TimerTick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool ticked_ = false;
};

} // namespace glimworth
