/*
 * Frameless splash-screen widget, sized to the splash picture, with two white labels over it and a
 * repeating 900 ms timer. A mouse press or the timer's second timeout closes it. WA_DeleteOnClose
 * makes closing also delete it, so no pointer to it may be used once it has closed.
 */
#include "glimworth/shell/ui/frm_splash.h"

#include <QLabel>
#include <QTimer>

#include "glimworth/shell/version_texts.h"
#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {

frmSplash::frmSplash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName("frmSplash");
    setWindowTitle("Splash");
    setAttribute(Qt::WA_DeleteOnClose);
    const QImage picture = SplashPicture();
    setFixedSize(picture.size());
    SetBackgroundPicture(*this, QPixmap::fromImage(picture));

    // White text and a fixed pixel size keep both labels readable on the picture, whatever font
    // the widget would otherwise have.
    const auto whiteLabel = [this](const char* name, const QString& text, QRect place, int pixelSize) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(palette);
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
        return label;
    };
    // Geometry is in pixels of the picture.
    lblVersion = whiteLabel("lblVersion", QString::fromStdString(VersionText()), QRect(122, 112, 280, 20), 12);
    Label1 = whiteLabel("Label1",
                        "Copyright (C) Tarnwick. All rights reserved. Glimworth is offered as it is, without any "
                        "warranty.",
                        QRect(20, 200, 380, 44), 10);
    Label1->setWordWrap(true);

    Timer = new QTimer(this);
    // Two ticks of 900 ms give the roughly 1.8 seconds before the window closes itself.
    Timer->setInterval(900);
    connect(Timer, &QTimer::timeout, this, &frmSplash::TimerTick);
    Timer->start();
}

void frmSplash::TimerTick()
{
    // The first tick only sets ticked_, and the second closes; a click may have closed the window
    // before either.
    if (ticked_)
        close();
    ticked_ = true;
}

void frmSplash::mousePressEvent(QMouseEvent*) { close(); }

} // namespace glimworth
