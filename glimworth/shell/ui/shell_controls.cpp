/*
 * Shared pieces of the shell's dialogs: a picture button that frames itself while the mouse is
 * over it, and helpers that size a dialog, lay a background picture under its controls and place
 * labels. Positions given to Place and AddLabel are in twips and are turned into pixels by Twips.
 */
#include "glimworth/shell/ui/shell_controls.h"

#include <QDialog>
#include <QMouseEvent>
#include <QPainter>

#include "glimworth/services/ui/form_font.h"

namespace glimworth {

HoverPicture::HoverPicture(const QPixmap& picture, const QPixmap& frame, QWidget* parent)
    : ClickableLabel(parent), picture_(picture), frame_(frame)
{
}

void HoverPicture::ShowFrame(bool show)
{
    framed_ = show;
    update();
}

void HoverPicture::enterEvent(QEnterEvent* event)
{
    // A disabled button stays unframed even with the mouse over it.
    ShowFrame(isEnabled());
    QLabel::enterEvent(event);
}

void HoverPicture::leaveEvent(QEvent* event)
{
    ShowFrame(false);
    QLabel::leaveEvent(event);
}

void HoverPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.35);
    // Centred in the widget: a 48-pixel picture in a 64-pixel-wide button starts at x 8. The frame
    // is drawn afterwards, so it lies over the picture.
    painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
    if (framed_)
        painter.drawPixmap((width() - frame_.width()) / 2, (height() - frame_.height()) / 2, frame_);
}

void PrepareDialog(QDialog& dialog, const char* name, const char* caption, int widthTwips, int heightTwips)
{
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetDesignFont(dialog);
    dialog.setFixedSize(Twips(widthTwips), Twips(heightTwips));
}

void SetBackgroundPicture(QWidget& window, const QPixmap& picture)
{
    auto* background = new QLabel(&window);
    background->setObjectName("picBackground");
    background->setPixmap(picture);
    background->setGeometry(0, 0, picture.width(), picture.height());
    // Sent below its siblings so that the controls show on top of the banner.
    background->lower();
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                 bool bold)
{
    auto* label = Place(new QLabel(text, parent), name, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        // A copy of the label's own font, so only the weight changes.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace glimworth
