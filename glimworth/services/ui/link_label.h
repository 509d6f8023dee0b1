#pragma once
#include <QColor>
#include <QLabel>

namespace glimworth {

// A label that a click (a left button released over it) acts on.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label that acts as a link: its colour changes while the mouse is over it.
// Without colours of its own it is the usual blue, underlined link.
class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, QColor rest, QColor hover, QWidget* parent);
    LinkLabel(const QString& text, QWidget* parent);
    void ResetColor();
    QColor CurrentColor() const { return current_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetColor(QColor color);
    QColor rest_;
    QColor hover_;
    QColor current_;
};

} // namespace glimworth
