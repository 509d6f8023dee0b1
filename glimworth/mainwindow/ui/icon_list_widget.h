#pragma once
#include <vector>

#include <QImage>
#include <QWidget>

class QLineEdit;
class QScrollBar;

namespace glimworth {

// The strip that holds every entry of the image list, one painted picture
// per image, with a frame-delay box under each; it moves up to scroll.
class IconStrip : public QWidget {
    Q_OBJECT
public:
    explicit IconStrip(QWidget* parent);

    int Count() const { return static_cast<int>(entries_.size()); }
    void SetCount(int count);
    void SetEntry(int index, QImage image);
    const QImage& Entry(int index) const { return entries_[static_cast<std::size_t>(index)].Image; }
    int EntryTop(int index) const { return entries_[static_cast<std::size_t>(index)].Top; }
    // Places the entries at these tops (and each delay box at its entry's
    // bottom) in a strip of the given height.
    void Arrange(const std::vector<int>& tops, const std::vector<int>& heights, int stripHeight);
    QLineEdit* DelayBox(int index) const { return entries_[static_cast<std::size_t>(index)].Delay; }
    void SetDelayVisible(bool visible);
    // The entry under a point of the strip, -1 for none.
    int EntryAt(QPoint point) const;

signals:
    void EntryPressed(int index, Qt::MouseButton button);
    void DelayEdited(int index);
    void DelayLeft(int index);
    // An entry dragged with the left button was released over entry to
    // (itself included).
    void EntryDropped(int from, int to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes a delay box for its font and centres it on the entry at top.
    static void PlaceDelayBox(QLineEdit* box, int top);

    struct EntryView {
        QImage Image;
        int Top = 0;
        int Height = 0;
        QLineEdit* Delay = nullptr;
    };
    std::vector<EntryView> entries_;
    bool delayVisible_ = false;
    int pressedEntry_ = -1; // the entry the left button went down on
    QPoint pressPoint_;
    bool dragging_ = false;
};

// The image list's viewport (picIcons) with its strip (picButtons) and
// scroll bar (scrIcons), which scrolls in steps of 10 pixels.
class IconListWidget : public QWidget {
    Q_OBJECT
public:
    explicit IconListWidget(QWidget* parent);

    IconStrip* Strip() const { return strip_; }
    QScrollBar* ScrollBar() const { return scroll_; }
    // The bar's change: the strip at the bar's step.
    void ScrollTo(int value);

private:
    IconStrip* strip_;
    QScrollBar* scroll_;
};

} // namespace glimworth
