/*
 * Small helpers for the wizard forms: builders that create named Qt widgets at a fixed geometry, a
 * converter from a WorkSurface to a QImage, and a progress adapter over a QProgressBar. PictureBox
 * shows an image and passes its mouse events to optional callbacks.
 */
#include "glimworth/wizards/ui/wizard_widgets.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Turning off auto-default keeps a focused button from becoming the dialog's Enter-key
    // default.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, const char* name)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QImage SurfaceImage(const WorkSurface& surface)
{
    // Copies every point through ToQRgb, one scan line per row; a surface with no width or height
    // gives a null image.
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < surface.Width(); ++x)
            line[x] = ToQRgb(surface.Point(x, y));
    }
    return image;
}

double BarProgress::Value() const { return bar_.value(); }
double BarProgress::Maximum() const { return bar_.maximum(); }
// The bar holds only integers, so the value is rounded half to even: 2.5 becomes 2 and 3.5 becomes
// 4.
void BarProgress::SetValue(double value) { bar_.setValue(RoundHalfEvenToInt(value)); }

// Mouse tracking delivers moves even when no button is held, so MouseMove sees hovering too.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

std::optional<int32_t> PictureBox::ShownColor(QPoint at) const
{
    // A point outside the picture gives no colour.
    if (!picture_.valid(at))
        return std::nullopt;
    return FromQRgb(picture_.pixel(at));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Any area beyond the picture shows white.
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (MousePress)
        MousePress(*event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (MouseMove)
        MouseMove(*event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseRelease)
        MouseRelease(*event);
}

} // namespace glimworth
