#include "glimworth/mainwindow/ui/icon_list_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "glimworth/mainwindow/icon_list_entry.h"

namespace glimworth {

IconStrip::IconStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName("picButtons");
    resize(IconEntryWidth, 0);
}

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
        delay->resize(DelayBoxWidth, DelayBoxHeight);
        delay->setVisible(delayVisible_);
        delay->installEventFilter(this);
        const int index = Count();
        connect(delay, &QLineEdit::textChanged, this, [this, index] { emit DelayEdited(index); });
        entries_.push_back({QImage(), 0, 0, delay});
    }
    update();
}

void IconStrip::SetEntry(int index, QImage image)
{
    EntryView& entry = entries_[static_cast<std::size_t>(index)];
    entry.Image = std::move(image);
    entry.Height = entry.Image.height();
    update(0, entry.Top, width(), entry.Height);
}

void IconStrip::Arrange(const std::vector<int>& tops, const std::vector<int>& heights, int stripHeight)
{
    for (std::size_t i = 0; i < entries_.size() && i < tops.size(); ++i) {
        entries_[i].Top = tops[i];
        entries_[i].Height = heights[i];
        entries_[i].Delay->move(DelayBoxLeft, DelayBoxTop(tops[i], heights[i]));
    }
    resize(IconEntryWidth, stripHeight);
    update();
}

void IconStrip::SetDelayVisible(bool visible)
{
    delayVisible_ = visible;
    for (EntryView& entry : entries_)
        entry.Delay->setVisible(visible);
}

int IconStrip::EntryAt(QPoint point) const
{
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
    painter.fillRect(event->rect(), palette().button());
    for (const EntryView& entry : entries_)
        if (entry.Top < event->rect().bottom() + 1 && entry.Top + entry.Height > event->rect().top())
            painter.drawImage(0, entry.Top, entry.Image);
}

void IconStrip::mousePressEvent(QMouseEvent* event)
{
    const int index = EntryAt(event->position().toPoint());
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
    if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    setCursor(Qt::DragMoveCursor);
}

void IconStrip::mouseReleaseEvent(QMouseEvent* event)
{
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
    if (event->type() == QEvent::FocusOut)
        for (int i = 0; i < Count(); ++i)
            if (entries_[static_cast<std::size_t>(i)].Delay == watched)
                emit DelayLeft(i);
    return QWidget::eventFilter(watched, event);
}

IconListWidget::IconListWidget(QWidget* parent)
    : QWidget(parent), strip_(new IconStrip(this)), scroll_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName("picIcons");
    scroll_->setObjectName("scrIcons");
    scroll_->setSingleStep(1);
    scroll_->setPageStep(10);
    scroll_->setEnabled(false);
    connect(scroll_, &QScrollBar::valueChanged, this, &IconListWidget::ScrollTo);
}

void IconListWidget::ScrollTo(int value) { strip_->move(0, -value * IconListScrollStep); }

} // namespace glimworth
