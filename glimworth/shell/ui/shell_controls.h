#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace glimworth {

// A label that acts as a link: its colour changes while the mouse is over it,
// and a click emits Clicked.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QColor rest, QColor hover, QWidget* parent);
    void ResetColor();
    QColor CurrentColor() const { return current_; }

signals:
    void Clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetColor(QColor color);
    QColor rest_;
    QColor hover_;
    QColor current_;
};

// A picture button: its picture, with a frame drawn around it while the
// mouse is over it; a click emits Clicked.
class HoverPicture : public QLabel {
    Q_OBJECT
public:
    HoverPicture(const QPixmap& picture, const QPixmap& frame, QWidget* parent);
    void ShowFrame(bool show);
    bool FrameShown() const { return framed_; }

signals:
    void Clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap frame_;
    bool framed_ = false;
};

// A window's background picture, drawn at its top left as the windows of
// this editor show the banner.
void SetBackgroundPicture(QWidget& window, const QPixmap& picture);

// A line of text at a fixed place, in the window's font unless bold.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                 bool bold = false);

} // namespace glimworth
