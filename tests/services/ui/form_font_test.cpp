/*
 * Checks SetFormFont on a window given the design font. When the new font is asked for, every
 * control on Tahoma changes to Segoe UI, whether it inherits the window's font or sets its own,
 * and keeps its size and weight. Other families are left as they are, and without the request
 * Tahoma stays.
 */
#include "glimworth/services/ui/form_font.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace glimworth {
namespace {

TEST(SetFormFont, SwitchesTahomaControlsOnlyWhenAsked)
{
    for (const bool useNewFont : {false, true}) {
        QWidget window;
        SetDesignFont(window);
        auto* inherits = new QLabel(&window);
        auto* ownTahoma = new QLabel(&window);
        QFont bold("Tahoma", 12);
        bold.setBold(true);
        ownTahoma->setFont(bold);
        auto* other = new QLabel(&window);
        other->setFont(QFont("Courier", 9));

        SetFormFont(window, useNewFont);

        const QString expected = useNewFont ? "Segoe UI" : "Tahoma";
        EXPECT_EQ(window.font().family(), expected);
        EXPECT_EQ(inherits->font().family(), expected);
        EXPECT_EQ(ownTahoma->font().family(), expected);
        EXPECT_EQ(ownTahoma->font().pointSize(), 12);
        EXPECT_TRUE(ownTahoma->font().bold());
        // The window keeps the design size of 8.25 points in both passes.
        EXPECT_EQ(window.font().pointSizeF(), 8.25);
        EXPECT_EQ(other->font().family(), "Courier");
    }
}

} // namespace
} // namespace glimworth
