/*
 * Two hidden child widgets of the canvas. The outline draws a white rectangle with a black two-on,
 * two-off dash over it and lets clicks fall through to the canvas. The marquee turns its press,
 * move and release events into signals for the canvas to handle.
 */
#include "glimworth/canvas/ui/selection_marquee.h"

#include <QMouseEvent>
#include <QPainter>

namespace glimworth {

SelectionOutline::SelectionOutline(QWidget* canvas) : QWidget(canvas)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SelectionOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Shrunk by one pixel so the one-pixel pen's right and bottom edges land inside the widget.
    const QRect border = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(border);
    QPen dots(Qt::black, 1, Qt::CustomDashLine);
    dots.setDashPattern({2, 2});
    painter.setPen(dots);
    painter.drawRect(border);
}

SelectionMarquee::SelectionMarquee(QWidget* canvas) : QWidget(canvas)
{
    setObjectName("imgSelection");
    setCursor(Qt::SizeAllCursor);
    // Tracking makes Moved fire even while no button is held.
    setMouseTracking(true);
    hide();
}

void SelectionMarquee::mousePressEvent(QMouseEvent* event) { emit Pressed(event->button(), event->position()); }

void SelectionMarquee::mouseMoveEvent(QMouseEvent* event)
{
    emit Moved(event->buttons(), event->modifiers(), event->position());
}

void SelectionMarquee::mouseReleaseEvent(QMouseEvent* event) { emit Released(event->button()); }

} // namespace glimworth
