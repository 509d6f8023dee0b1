#pragma once
#include <functional>
#include <optional>

#include <QLabel>
#include <QPoint>
#include <QWidget>

class QMimeData;

namespace glimworth {

// What is dragged in the sequence editor: a thumbnail of the icon list or a
// cell of the film strip, by its index in its row.
struct FrameDragSource {
    bool FromStrip = false;
    int Index = 0;
    bool operator==(const FrameDragSource&) const = default;
};

// A drop: where it came from, and the point in the receiving widget.
using FrameDropHandler = std::function<void(FrameDragSource source, QPoint position)>;

// A 32 x 32 thumbnail or film cell. Pressing and moving the mouse on it
// drags it; it also takes drops.
class FrameThumb : public QLabel {
    Q_OBJECT
public:
    FrameThumb(QWidget* parent, const char* name, FrameDragSource source);
    void SetIndex(int index) { source_.Index = index; }
    FrameDragSource Source() const { return source_; }
    FrameDropHandler OnDrop;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FrameDragSource source_;
    std::optional<QPoint> pressedAt_;
};

// A container that takes drops (the icon list, the film strip and its
// picture) and shows a background picture when it has one.
class FrameDropArea : public QWidget {
    Q_OBJECT
public:
    FrameDropArea(QWidget* parent, const char* name, const QColor& ground);
    void SetPicture(QImage picture);
    FrameDropHandler OnDrop;

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage picture_;
};

} // namespace glimworth
