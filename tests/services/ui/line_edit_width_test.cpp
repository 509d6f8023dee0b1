#include "glimworth/services/ui/line_edit_width.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include "support/ui/text_shown.h"

namespace glimworth {
namespace {

// The width shows the text whole and is not more than it needs: a box two
// pixels narrower scrolls it.
TEST(LineEditWidthFor, ShowsTheTextWholeAndNoWider)
{
    for (const double points : {8.25, 14.0})
        for (const QString text : {"12.5", "-2147483648", "#DDDDDDDD", "Walking Hourglass"})
            for (const QMargins margins : {QMargins(), QMargins(3, 0, 5, 0)}) {
                QLineEdit box;
                QFont font("Tahoma");
                font.setPointSizeF(points);
                box.setFont(font);
                box.setTextMargins(margins);
                box.setFixedWidth(LineEditWidthFor(box, text));
                box.show();
                EXPECT_TRUE(ShowsWhole(box, text)) << text.toStdString() << " at " << points;
                box.setFixedWidth(box.width() - 2);
                EXPECT_FALSE(ShowsWhole(box, text)) << text.toStdString() << " at " << points;
            }
}

} // namespace
} // namespace glimworth
