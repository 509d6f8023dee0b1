#pragma once
#include <QWidget>

namespace glimworth {

// A dotted rectangle over the canvas, alternately black and white so it
// shows on any picture: the rubber band of the Select tool and the border of
// a floating selection. The mouse passes through it.
class SelectionOutline : public QWidget {
    Q_OBJECT
public:
    explicit SelectionOutline(QWidget* canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The invisible cover over a floating selection that takes the mouse, with
// the four-way move pointer. Positions are relative to its top-left corner.
class SelectionMarquee : public QWidget {
    Q_OBJECT
public:
    explicit SelectionMarquee(QWidget* canvas);

signals:
    void Pressed(Qt::MouseButton button, QPointF position);
    void Moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPointF position);
    void Released(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace glimworth
