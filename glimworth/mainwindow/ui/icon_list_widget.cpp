/*
 * Shows the image list as a tall strip of painted entries, each with a frame-delay line edit,
 * inside a viewport that scrolls by moving the strip up. The caller sets the count, fills each
 * entry's picture and then calls Arrange with the real tops and heights. A left press, a move past
 * the drag distance and a release over an entry become one EntryDropped signal. The delay boxes
 * report edits and focus loss by entry index.
 */
#include "glimworth/mainwindow/ui/icon_list_widget.h"

#include <algorithm>
#include <cstdint>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>

#include "glimworth/mainwindow/icon_list_entry.h"
#include "glimworth/services/ui/wheel_scroll.h"

namespace glimworth {

IconStrip::IconStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName("picButtons");
    resize(IconEntryWidth, 0);
}

// Shrinks from the end, deleting each removed delay box. Grows with new boxes whose text starts at
// "10", placed at top 0 until Arrange and shown only while delays are visible.
void IconStrip::SetCount(int count)
{
    while (Count() > count) {
        delete entries_.back().Delay;
        entries_.pop_back();
    }
    while (Count() < count) {
        auto* delay = new QLineEdit("10", this);
        delay->setObjectName(QString("txtDelay%1").arg(Count()));
        delay->setAlignment(Qt::AlignCenter);
        delay->setFrame(true);
        PlaceDelayBox(delay, 0);
        delay->setVisible(delayVisible_);
        delay->installEventFilter(this);
        const int index = Count();
        // The index is captured at creation. This holds because entries are only added and removed
        // at the end, so each box's index stays its position.
        connect(delay, &QLineEdit::textChanged, this, [this, index] { emit DelayEdited(index); });
        entries_.push_back({QImage(), 0, 0, delay});
    }
    update();
}

// The height follows the image until Arrange sets it. Only the entry's band at its current top is
// repainted.
void IconStrip::SetEntry(int index, QImage image)
{
    EntryView& entry = entries_[static_cast<std::size_t>(index)];
    entry.Image = std::move(image);
    entry.Height = entry.Image.height();
    update(0, entry.Top, width(), entry.Height);
}

// Only as many entries as both the strip and tops hold are placed, and heights is read at the same
// indexes.
void IconStrip::Arrange(const std::vector<int>& tops, const std::vector<int>& heights, int stripHeight)
{
    for (std::size_t i = 0; i < entries_.size() && i < tops.size(); ++i) {
        entries_[i].Top = tops[i];
        entries_[i].Height = heights[i];
        PlaceDelayBox(entries_[i].Delay, DelayBoxTop(tops[i], heights[i]));
    }
    resize(IconEntryWidth, stripHeight);
    update();
}

void IconStrip::PlaceDelayBox(QLineEdit* box, int top)
{
    // The box asks its style for the frame around the text, as a line edit
    // sizes itself; the text keeps QLineEdit's own 2 pixels on either side.
    constexpr int LineEditSideMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
    frame.state |= QStyle::State_Sunken;
    const QMargins text = box->textMargins();
    const QMargins contents = box->contentsMargins();
    // Room for the digits of 32767, the widest 16-bit delay, plus the line edit's own margins.
    const int inner = box->fontMetrics().horizontalAdvance(QString::number(INT16_MAX)) + 2 * LineEditSideMargin +
                      text.left() + text.right() + contents.left() + contents.right();
    // The box is never narrower than DelayBoxWidth. It is centred on the entry by (IconEntryWidth
    // - width) / 2.
    const int width = std::max(
        DelayBoxWidth,
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, QSize(inner, DelayBoxHeight), box).width());
    box->setGeometry((IconEntryWidth - width) / 2, top, width, DelayBoxHeight);
}

void IconStrip::SetDelayVisible(bool visible)
{
    delayVisible_ = visible;
    for (EntryView& entry : entries_)
        entry.Delay->setVisible(visible);
}

int IconStrip::EntryAt(QPoint point) const
{
    // This is a linear search: the first entry whose band [Top, Top + Height) holds the point's y.
    for (int i = 0; i < Count(); ++i) {
        const EntryView& entry = entries_[static_cast<std::size_t>(i)];
        if (point.y() >= entry.Top && point.y() < entry.Top + entry.Height)
            return i;
    }
    return -1;
}

void IconStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only entries that overlap the exposed rectangle are drawn. For example, with a rect from y
    // 100 to 149, an entry at Top 140 with Height 32 is drawn, since 140 < 150 and 172 > 100.
    painter.fillRect(event->rect(), palette().button());
    for (const EntryView& entry : entries_)
        if (entry.Top < event->rect().bottom() + 1 && entry.Top + entry.Height > event->rect().top())
            painter.drawImage(0, entry.Top, entry.Image);
}

void IconStrip::mousePressEvent(QMouseEvent* event)
{
    const int index = EntryAt(event->position().toPoint());
    // Only a left press can start a drag. Presses with other buttons still emit EntryPressed.
    pressedEntry_ = event->button() == Qt::LeftButton ? index : -1;
    pressPoint_ = event->position().toPoint();
    dragging_ = false;
    if (index >= 0)
        emit EntryPressed(index, event->button());
}

// Moving with the left button held drags the pressed entry; the pointer
// shows it until the release.
void IconStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedEntry_ < 0 || !(event->buttons() & Qt::LeftButton) || dragging_)
        return;
    // The pointer must move at least the platform's drag distance (Manhattan length) before a drag
    // starts. Once dragging, further moves return early.
    if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    setCursor(Qt::DragMoveCursor);
}

void IconStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that never passed the drag distance leaves from at -1, so a plain click emits no
    // drop.
    const int from = dragging_ ? pressedEntry_ : -1;
    pressedEntry_ = -1;
    dragging_ = false;
    unsetCursor();
    const int to = EntryAt(event->position().toPoint());
    if (from >= 0 && to >= 0 && event->button() == Qt::LeftButton)
        emit EntryDropped(from, to);
}

bool IconStrip::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < Count(); ++i) {
        QLineEdit* box = entries_[static_cast<std::size_t>(i)].Delay;
        if (box != watched)
            continue;
        // Leaving a box reports its entry. A font change re-sizes the box at its current y.
        if (event->type() == QEvent::FocusOut)
            emit DelayLeft(i);
        else if (event->type() == QEvent::FontChange)
            PlaceDelayBox(box, box->y());
    }
    // The event is never consumed, so the box still handles it.
    return QWidget::eventFilter(watched, event);
}

IconListWidget::IconListWidget(QWidget* parent)
    : QWidget(parent), strip_(new IconStrip(this)), scroll_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName("picIcons");
    scroll_->setObjectName("scrIcons");
    scroll_->setSingleStep(1);
    scroll_->setPageStep(10);
    // Stays disabled until enabled from outside. The steps are in bar units, which ScrollTo
    // multiplies.
    scroll_->setEnabled(false);
    connect(scroll_, &QScrollBar::valueChanged, this, &IconListWidget::ScrollTo);
    // Entries are as high as their images: each has its own length.
    ScrollWithWheel(*this, *scroll_,
                    {IconListScrollStep,
                     [strip = strip_] {
                         // The edges are every entry's top, then the strip's height as the end of
                         // the last entry. The other callbacks give the viewport height, the
                         // offset as the strip's negated y, and move the strip to an offset.
                         EntryEdges edges;
                         for (int i = 0; i < strip->Count(); ++i)
                             edges.push_back(strip->EntryTop(i));
                         edges.push_back(strip->height());
                         return edges;
                     },
                     [this] { return height(); }, [strip = strip_] { return -strip->y(); },
                     [strip = strip_](int offset) { strip->move(0, -offset); }});
}

// For example, a bar value of 3 puts the strip's top at -3 × IconListScrollStep.
void IconListWidget::ScrollTo(int value) { strip_->move(0, -value * IconListScrollStep); }

} // namespace glimworth
