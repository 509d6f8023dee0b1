/*
 * A widget that paints one image at its top-left corner and turns each mouse press, double-click,
 * move and release into a signal with the button or buttons and the position in widget
 * coordinates. It leaves all handling to whoever connects.
 */
#include "glimworth/mainwindow/ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace glimworth {

// The paint event fills the whole rectangle itself, so Qt need not clear it first.
ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ImageBox::SetImage(QImage image)
{
    image_ = std::move(image);
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, image_);
}

void ImageBox::mousePressEvent(QMouseEvent* event) { emit MousePressed(event->button(), event->position().toPoint()); }

void ImageBox::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

void ImageBox::mouseMoveEvent(QMouseEvent* event) { emit MouseMoved(event->buttons(), event->position().toPoint()); }

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseReleased(event->button(), event->position().toPoint());
}

} // namespace glimworth
