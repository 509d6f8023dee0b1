/*
 * Labels that react to the mouse: ClickableLabel emits Clicked when the left button is released
 * inside its rectangle, and LinkLabel switches its text colour between a rest and a hover colour
 * as the mouse enters and leaves.
 */
#include "glimworth/services/ui/link_label.h"

#include <QMouseEvent>

namespace glimworth {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

LinkLabel::LinkLabel(const QString& text, QColor rest, QColor hover, QWidget* parent)
    : ClickableLabel(parent), rest_(rest), hover_(hover)
{
    setText(text);
    SetColor(rest_);
}

// Delegates with blue for both rest and hover, so only the underline marks this link.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : LinkLabel(text, Qt::blue, Qt::blue, parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void LinkLabel::ResetColor() { SetColor(rest_); }

// The colour goes through the palette's WindowText role, which the label's text is drawn in;
// current_ records it for CurrentColor.
void LinkLabel::SetColor(QColor color)
{
    current_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    SetColor(hover_);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    ResetColor();
    QLabel::leaveEvent(event);
}

} // namespace glimworth
