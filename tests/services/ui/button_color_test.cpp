#include "glimworth/services/ui/button_color.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

// A colour button shows its colour as it is: the style's shine over a
// button face would make pure red read as salmon.
TEST(PaintButtonColor, TheFaceShowsTheColourItself)
{
    for (const int32_t colour : {RGB(255, 0, 0), RGB(255, 0, 255), RGB(10, 20, 30), RGB(255, 255, 255)}) {
        QPushButton button;
        button.resize(50, 22);
        PaintButtonColor(button, colour);
        const QImage face = button.grab().toImage();
        EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2).name().toStdString(),
                  QColor(GetRed(colour), GetGreen(colour), GetBlue(colour)).name().toStdString());
    }
}

} // namespace
} // namespace glimworth
