#pragma once
#include <QColor>
#include <QLabel>
#include <QPixmap>

#include "glimworth/services/ui/link_label.h"
#include "glimworth/services/ui/twips.h"

class QDialog;

namespace glimworth {

// A picture button: its picture, with a frame drawn around it while the
// mouse is over it, faded while disabled.
class HoverPicture : public ClickableLabel {
    Q_OBJECT
public:
    HoverPicture(const QPixmap& picture, const QPixmap& frame, QWidget* parent);
    void ShowFrame(bool show);
    bool FrameShown() const { return framed_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QPixmap frame_;
    bool framed_ = false;
};

// The frame of every shell dialog: its name and caption, a title bar with a
// close box only, the design font and a fixed size in twips.
void PrepareDialog(QDialog& dialog, const char* name, const char* caption, int widthTwips, int heightTwips);

// Names a control and places it, in pixels or in twips.
template <typename Widget>
Widget* PlaceInPixels(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    return PlaceInPixels(widget, name, Twips(left), Twips(top), Twips(width), Twips(height));
}

// A window's background picture, drawn at its top left as the windows of
// this editor show the banner.
void SetBackgroundPicture(QWidget& window, const QPixmap& picture);

// A line of text at a fixed place, in the window's font unless bold.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                 bool bold = false);

} // namespace glimworth
