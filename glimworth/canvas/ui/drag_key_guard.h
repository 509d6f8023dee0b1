#pragma once
#include <functional>

#include <QObject>

namespace glimworth {

// While a stroke is being dragged on the canvas, keys and shortcuts reach
// nothing: Paste, Undo or an effect arriving by key would change the image
// under the stroke. The guard watches the whole application from the press
// to the release.
class DragKeyGuard : public QObject {
    Q_OBJECT
public:
    // dragging: whether a stroke is still under way.
    explicit DragKeyGuard(std::function<bool()> dragging, QObject* parent = nullptr);

    void Watch();
    void StopWatching();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> dragging_;
    bool watching_ = false;
};

} // namespace glimworth
