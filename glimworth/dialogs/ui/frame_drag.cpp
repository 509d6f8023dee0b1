/*
 * Drag and drop of frames in the sequence editor: a FrameThumb starts a drag once the left button
 * is held and the pointer has moved the platform's drag distance, packing its FrameDragSource into
 * a private MIME format. FrameThumb and FrameDropArea accept a drag only while they are enabled
 * and only when that format decodes. They then pass the decoded source and the drop point to their
 * OnDrop handler. Nothing else travels with the drag.
 */
#include "glimworth/dialogs/ui/frame_drag.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace glimworth {
namespace {

constexpr const char* FrameMimeType = "application/x-glimworth-frame";

QMimeData* Encode(FrameDragSource source)
{
    auto* data = new QMimeData;
    // The source travels as text "<kind> <index>": a film-strip cell at index 5 becomes "1 5", a
    // thumbnail at index 2 becomes "0 2".
    data->setData(FrameMimeType, QByteArray::number(source.FromStrip ? 1 : 0) + ' ' + QByteArray::number(source.Index));
    return data;
}

// Only drags that started in this program's sequence editor count.
std::optional<FrameDragSource> Decode(const QMimeData* data)
{
    if (!data || !data->hasFormat(FrameMimeType))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(FrameMimeType).split(' ');
    bool kindRead = false;
    bool indexRead = false;
    // Anything other than exactly two space-separated parts, such as "1" or "1 5 7", is not a
    // frame drag.
    if (parts.size() != 2)
        return std::nullopt;
    const int kind = parts[0].toInt(&kindRead);
    const int index = parts[1].toInt(&indexRead);
    // A negative index is refused, but the kind is not checked: any number other than 1 reads as a
    // thumbnail.
    if (!kindRead || !indexRead || index < 0)
        return std::nullopt;
    return FrameDragSource{kind == 1, index};
}

template <typename Event>
void AcceptFrames(QWidget& target, Event* event)
{
    if (target.isEnabled() && Decode(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DeliverDrop(const QWidget& target, const FrameDropHandler& handler, QDropEvent* event)
{
    const std::optional<FrameDragSource> source = Decode(event->mimeData());
    // Without a handler the drop is left unaccepted, so the drag ends as ignored.
    if (!source || !handler || !target.isEnabled())
        return;
    event->acceptProposedAction();
    // The point is in the receiving widget's own coordinates.
    handler(*source, event->position().toPoint());
}

} // namespace

FrameThumb::FrameThumb(QWidget* parent, const char* name, FrameDragSource source) : QLabel(parent), source_(source)
{
    setObjectName(name);
    setFixedSize(32, 32);
    setAcceptDrops(true);
}

void FrameThumb::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a drag; other buttons leave pressedAt_ empty, so mouseMoveEvent
    // returns at once.
    if (event->button() == Qt::LeftButton)
        pressedAt_ = event->position().toPoint();
}

void FrameThumb::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_ || (event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Disarmed before exec, so one press starts at most one drag.
    pressedAt_.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(Encode(source_));
    // Thumbnails drag their picture; cells only an outline.
    if (source_.FromStrip) {
        QPixmap outline(size());
        outline.fill(Qt::transparent);
        QPainter painter(&outline);
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
        // pixmap.
        painter.drawRect(outline.rect().adjusted(0, 0, -1, -1));
        drag->setPixmap(outline);
    } else {
        drag->setPixmap(pixmap());
    }
    // The pointer keeps its place on the dragged image.
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

void FrameThumb::dragEnterEvent(QDragEnterEvent* event) { AcceptFrames(*this, event); }

void FrameThumb::dropEvent(QDropEvent* event) { DeliverDrop(*this, OnDrop, event); }

FrameDropArea::FrameDropArea(QWidget* parent, const char* name, const QColor& ground) : QWidget(parent)
{
    setObjectName(name);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ground);
    setPalette(colors);
    // Without auto-fill the ground colour set in the palette would not be painted.
    setAutoFillBackground(true);
    setAcceptDrops(true);
}

void FrameDropArea::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void FrameDropArea::paintEvent(QPaintEvent*)
{
    // With no picture only the ground colour shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void FrameDropArea::dragEnterEvent(QDragEnterEvent* event) { AcceptFrames(*this, event); }

void FrameDropArea::dropEvent(QDropEvent* event) { DeliverDrop(*this, OnDrop, event); }

} // namespace glimworth
