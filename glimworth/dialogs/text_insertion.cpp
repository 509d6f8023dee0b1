/*
 * Turns the text dialog's choice into a floating selection. ChosenFont builds the font. RenderText
 * draws the lines black on white into an image sized by the font metrics at 96 dots per inch.
 * TextSelectionPixels turns that image into fore-colour and back-colour cells by a brightness
 * threshold. InsertText stores the cells in the editor's selection and has the view draw it.
 * TextPreviewColor and DefaultFontIndex serve the dialog itself.
 */
#include "glimworth/dialogs/text_insertion.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "glimworth/document/imports/import_limits.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"

namespace glimworth {
namespace {

// 96 dots per inch divided by 0.0254 meters is 3779.5, rounded to 3780.
constexpr int DotsPerMeter = 3780; // 96 dots per inch
// A sum of 420 is an average of 140 per channel.
constexpr int TextThreshold = 420; // channel sums from here up are background

} // namespace

QFont ChosenFont(const TextChoice& choice)
{
    QFont font(QString::fromStdString(choice.FontName));
    font.setPointSize(std::clamp(choice.Size, 1, 50));
    font.setBold(choice.Bold);
    font.setItalic(choice.Italic);
    font.setUnderline(choice.Underline);
    return font;
}

QImage RenderText(const TextChoice& choice)
{
    // An empty text, or one of newlines only, gives a null image, just as a text with no width
    // does.
    if (choice.Text.find_first_not_of('\n') == std::string::npos)
        return {};
    const QStringList lines = QString::fromStdString(choice.Text).split('\n');
    // Metrics at the screen's density, whatever the display reports.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(DotsPerMeter);
    probe.setDotsPerMeterY(DotsPerMeter);
    const QFont font = ChosenFont(choice);
    const QFontMetrics metrics(font, &probe);
    int64_t width = 0;
    for (const QString& line : lines)
        width = std::max<int64_t>(width, metrics.horizontalAdvance(line));
    // Computed in 64 bits, so a very large line count cannot overflow before the caps below.
    int64_t height = int64_t{metrics.height()} * lines.size();
    if (width < 1 || height < 1)
        return {};
    width = std::min(width, MaxImportSide);
    // Width is capped first, so the division uses the capped width, which is at least 1 here.
    // Height is then held so that width times height stays within MaxImportPixels.
    height = std::min({height, MaxImportSide, MaxImportPixels / width});

    QImage rendering(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    rendering.setDotsPerMeterX(DotsPerMeter);
    rendering.setDotsPerMeterY(DotsPerMeter);
    rendering.fill(Qt::white);
    QPainter painter(&rendering);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (qsizetype line = 0; line < lines.size(); ++line)
        painter.drawText(0, static_cast<int>(line * metrics.height() + metrics.ascent()), lines[line]);
    return rendering;
}

PixelBuffer TextSelectionPixels(const QImage& rendering, int32_t foreColor, int32_t backColor, bool useBackcolor)
{
    if (rendering.isNull())
        return {};
    // The conversion guarantees 32-bit pixels, so each scan line can be read as QRgb values.
    const QImage pixels = rendering.convertToFormat(QImage::Format_RGB32);
    // Takes the last column and row, matching SelMaxX and SelMaxY in InsertText.
    PixelBuffer cells(pixels.width() - 1, pixels.height() - 1);
    const int32_t background = useBackcolor ? backColor : TransparentColor;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int sum = qRed(row[x]) + qGreen(row[x]) + qBlue(row[x]);
            // Example: a grey of 139 per channel sums to 417 and is text; 140 per channel sums to
            // 420 and is background. Only plane 0 is written.
            cells.at(x, y, 0) = sum < TextThreshold ? foreColor : background;
        }
    }
    return cells;
}

bool InsertText(EditorState& state, DocumentView& view, const TextChoice& choice)
{
    // Cleared first, so the early return below leaves it off.
    state.Dialogs.TextOK = false;
    const QImage rendering = RenderText(choice);
    if (rendering.isNull())
        return false;
    Selection& selection = state.Sel;
    selection.SelPixels = TextSelectionPixels(rendering, state.Drawing.ForeColor, state.Drawing.BackColor,
                                              choice.UseBackcolor);
    selection.SelMaxX = static_cast<int16_t>(rendering.width() - 1);
    selection.SelMaxY = static_cast<int16_t>(rendering.height() - 1);
    selection.SelLeft = 0;
    selection.SelTop = 0;
    selection.Selected = true;
    state.Dialogs.TextOK = true;
    // Drawn only after every selection field is set.
    view.DrawSelection();
    return true;
}

int32_t TextPreviewColor(int32_t color, int32_t faceColor)
{
    // Inverse is tested first, so it gets the inverted face colour even if IsSpecialColor also
    // covers it.
    if (color == InverseColor)
        return InvertColor(faceColor);
    if (IsSpecialColor(color))
        return faceColor;
    return color;
}

int DefaultFontIndex(const std::vector<std::string>& fonts, const std::string& generalFont)
{
    // "MS Sans Serif" wins over generalFont when the list has both. An empty list, or one with
    // neither, gives 0.
    for (const std::string& wanted : {std::string("MS Sans Serif"), generalFont}) {
        const auto found = std::find(fonts.begin(), fonts.end(), wanted);
        if (found != fonts.end())
            return static_cast<int>(found - fonts.begin());
    }
    return 0;
}

} // namespace glimworth
