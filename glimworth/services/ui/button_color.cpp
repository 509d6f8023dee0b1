#include "glimworth/services/ui/button_color.h"

#include <QApplication>
#include <QPushButton>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"

namespace glimworth {
namespace {

constexpr int32_t DisabledWash = 160; // of 255, toward the ground

QString Rgb(int32_t color)
{
    return QString("rgb(%1, %2, %3)").arg(GetRed(color)).arg(GetGreen(color)).arg(GetBlue(color));
}

int32_t PaletteColor(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return FromQRgb(palette.color(group, role).rgb());
}

} // namespace

int32_t DisabledButtonColor(int32_t color, int32_t ground) { return BlendColors(color, ground, DisabledWash); }

void PaintButtonColor(QPushButton& button, int32_t color)
{
    // The style's shading would lighten the colour the button stands for, so
    // the face is drawn flat. The colours come from the ground the button
    // stands on: its own palette takes the face's colour from the style sheet.
    const QPalette ground =
        button.parentWidget() ? button.parentWidget()->palette() : QApplication::palette(&button);
    const int32_t disabledFace =
        DisabledButtonColor(color, PaletteColor(ground, QPalette::Disabled, QPalette::Window));
    button.setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid %2; }"
                                 "QPushButton:disabled { background-color: %3; border: 1px solid %4; }")
                             .arg(Rgb(color), Rgb(PaletteColor(ground, QPalette::Active, QPalette::Dark)),
                                  Rgb(disabledFace), Rgb(PaletteColor(ground, QPalette::Disabled, QPalette::Dark))));
}

} // namespace glimworth
