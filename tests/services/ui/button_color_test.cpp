#include "glimworth/services/ui/button_color.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

struct ButtonFace {
    QRgb Middle;
    QRgb Border;
};

ButtonFace Face(QPushButton& button)
{
    const QImage face = button.grab().toImage();
    return {face.pixel(face.width() / 2, face.height() / 2), face.pixel(face.width() / 2, 0)};
}

// A colour button shows its colour as it is: the style's shine over a
// button face would make pure red read as salmon. Disabled, it shows as a
// disabled control does, and enabled again its colour comes back.
TEST(PaintButtonColor, TheFaceShowsTheColourItselfAndAWashedColourWhenDisabled)
{
    QWidget window;
    const QPalette& ground = window.palette();
    const int32_t disabledGround = FromQRgb(ground.color(QPalette::Disabled, QPalette::Window).rgb());
    for (const int32_t colour : {RGB(255, 0, 0), RGB(255, 0, 255), RGB(10, 20, 30), RGB(255, 255, 255)}) {
        QPushButton button(&window);
        button.resize(50, 22);
        PaintButtonColor(button, colour);
        const ButtonFace enabled = Face(button);
        EXPECT_EQ(enabled.Middle, ToQRgb(colour)) << std::hex << colour;
        EXPECT_EQ(enabled.Border, ground.color(QPalette::Active, QPalette::Dark).rgb());

        button.setEnabled(false);
        const ButtonFace disabled = Face(button);
        EXPECT_EQ(disabled.Middle, ToQRgb(DisabledButtonColor(colour, disabledGround))) << std::hex << colour;
        EXPECT_EQ(disabled.Border, ground.color(QPalette::Disabled, QPalette::Dark).rgb()) << "a grey border";

        button.setEnabled(true);
        EXPECT_EQ(Face(button).Middle, ToQRgb(colour)) << "enabled again";
    }
}

TEST(PaintButtonColor, ADisabledFaceIsTheColourMostOfTheWayTowardTheGround)
{
    const int32_t ground = RGB(239, 239, 239);
    EXPECT_EQ(DisabledButtonColor(RGB(255, 0, 0), ground), RGB(245, 150, 150));
    EXPECT_EQ(DisabledButtonColor(RGB(0, 0, 0), ground), RGB(150, 150, 150));
    EXPECT_EQ(DisabledButtonColor(ground, ground), ground);
    // Still telling apart the colours it washes.
    EXPECT_NE(DisabledButtonColor(RGB(255, 0, 0), ground), DisabledButtonColor(RGB(0, 0, 255), ground));
}

} // namespace
} // namespace glimworth
