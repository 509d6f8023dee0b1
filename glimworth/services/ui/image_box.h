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
    // Qt pairs any two quick presses into a double-click, wherever the first
    // one landed: a click that closed a dialog over this box and a click on
    // the box make one. Only a double-click whose first click was this box's
    // own is one here; the other is swallowed up to its release.
    bool FirstClickWasHere(const QMouseEvent& second) const;

    mutable QImage image_;
    mutable bool stale_ = false;
    std::function<QImage()> source_;
    bool pressed_ = false;    // the box has had a press
    quint64 lastPress_ = 0;   // its time stamp
    bool strayClick_ = false; // from a stray double-click's second press to its release
};

} // namespace glimworth
