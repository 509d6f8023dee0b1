#include "glimworth/services/ui/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace glimworth {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ImageBox::SetImage(QImage image)
{
    image_ = std::move(image);
    stale_ = false;
    update();
}

void ImageBox::SetSource(std::function<QImage()> source)
{
    source_ = std::move(source);
    Invalidate();
}

void ImageBox::Invalidate()
{
    stale_ = static_cast<bool>(source_);
    update();
}

const QImage& ImageBox::Image() const
{
    if (stale_) {
        stale_ = false;
        image_ = source_();
    }
    return image_;
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, Image());
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit MousePressed(event->button(), event->position().toPoint());
    emit PointerPressed(event->button(), event->modifiers(), event->position());
}

void ImageBox::mouseMoveEvent(QMouseEvent* event) { emit PointerMoved(event->buttons(), event->modifiers(), event->position()); }

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit PointerReleased(event->button(), event->modifiers(), event->position());
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit DoubleClicked();
    // A quick second click is a press all the same for the tools.
    emit PointerPressed(event->button(), event->modifiers(), event->position());
}

} // namespace glimworth
