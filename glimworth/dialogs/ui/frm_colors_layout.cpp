#include <algorithm>

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include "glimworth/dialogs/ui/frm_colors.h"
#include "glimworth/dialogs/ui/opening_fit.h"
#include "glimworth/services/ui/image_box.h"
#include "glimworth/services/ui/line_edit_width.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {

namespace {

QRect TwipsRect(int left, int top, int width, int height)
{
    return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

QChar Widest(const QFontMetricsF& metrics, const QString& characters)
{
    return *std::max_element(characters.begin(), characters.end(), [&metrics](QChar a, QChar b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// The longest texts the value boxes are there to show, written with the
// font's widest characters: a channel value with a one-place fraction (a
// typed 12.5 stays in its box), "#" with eight hexadecimal digits (the high
// byte that the boxes ignore included), and a signed 32-bit number.
QString LongestChannel(const QFont& font)
{
    const QChar digit = Widest(QFontMetricsF(font), "0123456789");
    return QString(3, digit) + '.' + digit;
}

QString LongestHex(const QFont& font)
{
    return '#' + QString(8, Widest(QFontMetricsF(font), "0123456789ABCDEFabcdef"));
}

QString LongestLong(const QFont& font) { return '-' + QString(10, Widest(QFontMetricsF(font), "0123456789")); }

// A label's width: as designed, or its text's when that is wider.
int ShownWidth(const QLabel* label, int designTwips)
{
    return std::max(Twips(designTwips), label->sizeHint().width());
}

// A channel row of the value column: the caption, right-aligned, before its
// box; in twips inside the column.
struct ChannelRow {
    QLabel* Label;
    QLineEdit* Box;
    int LabelLeft;
    int LabelTop;
    int LabelWidth;
    int BoxTop;
};

} // namespace

void frmColors::PlaceControls()
{
    const ChannelRow channels[] = {{lblR, txtRed, 240, 1680, 435, 1680},
                                   {lblG, txtGreen, 120, 2010, 585, 2040},
                                   {lblB, txtBlue, 240, 2400, 435, 2400}};
    // A channel caption wider than designed moves the three boxes right.
    int shift = 0;
    for (const ChannelRow& row : channels)
        shift = std::max(shift, ShownWidth(row.Label, row.LabelWidth) - Twips(row.LabelWidth));
    const int boxLeft = Twips(840) + shift;
    const int wideLeft = Twips(240); // the decimal and hexadecimal rows

    // Every box ends at the column's right edge, as designed.
    int right = Twips(840) + Twips(375);
    for (const ChannelRow& row : channels)
        right = std::max(right, boxLeft + LineEditWidthFor(*row.Box, LongestChannel(row.Box->font())));
    right = std::max({right, wideLeft + LineEditWidthFor(*txtLong, LongestLong(txtLong->font())),
                      wideLeft + LineEditWidthFor(*txtHex, LongestHex(txtHex->font())),
                      wideLeft + ShownWidth(lblLong, 975), wideLeft + ShownWidth(lblHex, 975)});
    // "New" and "Current" stay centred where they were designed.
    const auto centred = [](QLabel* label, QRect twips) {
        const int width = ShownWidth(label, twips.width());
        const int middle = Twips(twips.x()) + Twips(twips.width()) / 2;
        return QRect(std::max(0, middle - width / 2), Twips(twips.y()), width, Twips(twips.height()));
    };
    const QRect newCaption = centred(lblNew, {180, 120, 945, 195});
    const QRect currentCaption = centred(lblCurrent, {240, 1320, 885, 195});
    right = std::max({right, newCaption.x() + newCaption.width(), currentCaption.x() + currentCaption.width()});

    lblNew->setGeometry(newCaption);
    lblSelColor->setGeometry(TwipsRect(240, 330, 855, 435));
    lblOld->setGeometry(TwipsRect(240, 840, 855, 435));
    lblCurrent->setGeometry(currentCaption);
    for (const ChannelRow& row : channels) {
        row.Label->setGeometry(Twips(row.LabelLeft), Twips(row.LabelTop), Twips(row.LabelWidth) + shift, Twips(225));
        row.Box->setGeometry(boxLeft, Twips(row.BoxTop), right - boxLeft, Twips(285));
    }
    lblLong->setGeometry(wideLeft, Twips(2880), right - wideLeft, Twips(255));
    txtLong->setGeometry(wideLeft, Twips(3120), right - wideLeft, Twips(285));
    lblHex->setGeometry(wideLeft, Twips(3480), right - wideLeft, Twips(255));
    txtHex->setGeometry(wideLeft, Twips(3720), right - wideLeft, Twips(285));
    Frame2->setGeometry(Twips(4560), Twips(480), right, Twips(4080));

    // The dialog widens by as much as the column, or further to show its
    // caption whole; the tab strip, the separator and the buttons follow.
    const int width = std::max(Twips(6015) + right - Twips(1215), CaptionWidth(windowTitle()));
    const int extra = width - Twips(6015);
    const QRect strip = TwipsRect(120, 120, 5775, 4575).adjusted(0, 0, extra, 0);
    Tabs->setGeometry(strip.x(), strip.y(), strip.width(), Tabs->sizeHint().height());
    tabPage_->setGeometry(strip.adjusted(0, Tabs->height() - 1, 0, 0));
    picColorBox->setGeometry(TwipsRect(240, 480, 4500, 4080));
    linGrey->setGeometry(Twips(120), Twips(4785), Twips(5880) - Twips(120) + extra, 2);
    // The buttons keep their right edges and the gap between them.
    const int gap = Twips(4800) - Twips(3600) - Twips(1095);
    const int cancelWidth = std::max(Twips(1095), cmdCancel->sizeHint().width());
    const int okWidth = std::max(Twips(1095), cmdOK->sizeHint().width());
    cmdCancel->setGeometry(Twips(4800) + Twips(1095) + extra - cancelWidth, Twips(4920), cancelWidth, Twips(345));
    cmdOK->setGeometry(cmdCancel->x() - gap - okWidth, Twips(4920), okWidth, Twips(345));
    setFixedSize(width, Twips(5370));
}

} // namespace glimworth
