/*
 * Shows one image at the widget's top-left, either handed over whole (SetImage) or produced by a
 * source the first time it is needed after Invalidate, so Image() and paintEvent share the cached
 * image_ and the stale_ flag. Mouse input is turned into signals. A double-click counts only when
 * this box also had the first press within the desktop's double-click interval. Otherwise
 * strayClick_ swallows everything from that second press up to its release.
 */
#include "glimworth/services/ui/image_box.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

namespace glimworth {

// paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
ImageBox::ImageBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ImageBox::SetImage(QImage image)
{
    image_ = std::move(image);
    // A set image replaces any pending source painting, so the next paint does not overwrite it.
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
    // Without a source, stale_ stays false, so Image() never calls an empty function.
    stale_ = static_cast<bool>(source_);
    update();
}

const QImage& ImageBox::Image() const
{
    // Painting is deferred to here; stale_ and image_ are mutable so this const reader can refresh
    // the cache.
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

bool ImageBox::FirstClickWasHere(const QMouseEvent& second) const
{
    // Time stamps are unsigned milliseconds; the >= check keeps an earlier second stamp from
    // wrapping into a huge difference.
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return pressed_ && second.timestamp() >= lastPress_ && second.timestamp() - lastPress_ <= interval;
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    // Where the window system hands the second press of a double-click over
    // as a press as well.
    if (event->flags().testFlag(Qt::MouseEventCreatedDoubleClick) && !FirstClickWasHere(*event)) {
        // Moves and the matching release are dropped until that release clears the flag.
        strayClick_ = true;
        return;
    }
    pressed_ = true;
    lastPress_ = event->timestamp();
    emit MousePressed(event->button(), event->position().toPoint());
    emit PointerPressed(event->button(), event->modifiers(), event->position());
}

void ImageBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!strayClick_)
        emit PointerMoved(event->buttons(), event->modifiers(), event->position());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (strayClick_) {
        strayClick_ = false;
        return;
    }
    emit PointerReleased(event->button(), event->modifiers(), event->position());
}

void ImageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Also rejects a second click that follows an already stray one.
    if (strayClick_ || !FirstClickWasHere(*event)) {
        strayClick_ = true;
        return;
    }
    emit DoubleClicked();
    // A quick second click is a press all the same for the tools.
    emit PointerPressed(event->button(), event->modifiers(), event->position());
}

} // namespace glimworth
