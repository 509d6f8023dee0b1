#pragma once
#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

namespace glimworth {

// Keeps the user out of a window while the window works on its document.
// The work pumps events between its steps (Pump) so that its progress
// repaints; the window system holds back the user's input meanwhile, and
// input posted to the window is held here. A close request that arrives
// during the work is put off. Once the event loop is idle again, with no
// modal window open, the held input is delivered in order and the close
// re-issued, so that it meets the finished work (after a save, a saved
// document).
class WorkGate : public QObject {
public:
    // A child of window.
    explicit WorkGate(QWidget& window);

    // Lets events other than the user's run between two steps of the work.
    void Pump();
    // The progress window shows for the work; input waits while it shows.
    void SetProgressShown(bool shown);
    // For the window's close handler: true when the request came during the
    // work and is put off; the event is then to be ignored.
    bool PutOffClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Working() const { return pumps_ > 0 || progressShown_; }
    void FollowWork();
    bool InWindow(const QObject* receiver) const;
    void WaitForIdle();
    void Resume();

    struct HeldEvent {
        QPointer<QObject> Receiver;
        std::unique_ptr<QEvent> Event;
    };

    QWidget& window_;
    int pumps_ = 0;
    bool progressShown_ = false;
    bool closePutOff_ = false;
    std::vector<HeldEvent> held_;
    QMetaObject::Connection idle_;
};

} // namespace glimworth
