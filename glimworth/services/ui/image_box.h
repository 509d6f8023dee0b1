#pragma once
#include <functional>

#include <QImage>
#include <QWidget>

namespace glimworth {

// A picture box that shows one painted image at its top-left corner. The
// image is either set whole, or painted by a source when the box is next
// shown after Invalidate, so that many changes between two screen frames
// cost one painting.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    void SetImage(QImage image);
    void SetSource(std::function<QImage()> source);
    // The source's picture is out of date: it is painted again when needed.
    void Invalidate();
    const QImage& Image() const;

signals:
    void MousePressed(Qt::MouseButton button, QPoint position);
    void DoubleClicked();
    // Every press, move (with or without a button held, when the box tracks
    // the mouse) and release, with the keyboard modifiers and the exact position.
    void PointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    void PointerMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void PointerReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    mutable QImage image_;
    mutable bool stale_ = false;
    std::function<QImage()> source_;
};

} // namespace glimworth
