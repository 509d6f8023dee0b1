/*
 * Builds the picture buttons of the gradient-style and selection-mode groups, painting each glyph
 * in code. OptionPicture centres a 14 x 14 glyph on a 20 x 20 face and emits Clicked on a left
 * press. Each group lays its pictures on a 22-pixel grid and marks as chosen the one that matches
 * the shared state. A click moves the mark and writes the choice back into DrawingState or
 * Selection.
 */
#include "glimworth/canvas/ui/tool_option_buttons.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace glimworth {

namespace {

constexpr int PictureSide = 20;
constexpr int GlyphSide = 14;
// One picture side plus a two-pixel gap.
constexpr int PictureStep = 22;

// A grey ramp whose lightness follows share(x, y) in 0..1.
template <typename Share>
QImage Ramp(Share share)
{
    QImage glyph(GlyphSide, GlyphSide, QImage::Format_RGB32);
    for (int y = 0; y < GlyphSide; ++y)
        for (int x = 0; x < GlyphSide; ++x) {
            // Maps share 0 to grey 40 and share 1 to white 255. The clamp caps the Center ramp's
            // corners: at (0, 0), hypot(6.5, 6.5) / 6.5 is about 1.41, which is held to 1 and
            // gives 255.
            const int level = static_cast<int>(std::lround(40 + 215 * std::clamp(share(x, y), 0.0, 1.0)));
            glyph.setPixel(x, y, qRgb(level, level, level));
        }
    return glyph;
}

QImage GradientGlyph(GradientStyle style)
{
    // 13, so the last pixel gets a share of exactly 1; for example, Side at x = 13 gives 13 / 13 =
    // 1.
    constexpr double last = GlyphSide - 1;
    switch (style) {
    case GradientStyle::Up: return Ramp([](int, int y) { return y / last; });
    case GradientStyle::Side: return Ramp([](int x, int) { return x / last; });
    case GradientStyle::Diagonal: return Ramp([](int x, int y) { return (x + y) / (2 * last); });
    // Falls through to the radial ramp below, which also serves any value outside the four cases.
    case GradientStyle::Center: break;
    }
    // Distance from the glyph's centre (6.5, 6.5) divided by the half-width 6.5.
    return Ramp([](int x, int y) { return std::hypot(x - last / 2, y - last / 2) / (last / 2); });
}

// A square over a checkerboard: filled for opaque, outlined for transparent.
QImage SelectionGlyph(bool opaque)
{
    QImage glyph(GlyphSide, GlyphSide, QImage::Format_RGB32);
    for (int y = 0; y < GlyphSide; ++y)
        for (int x = 0; x < GlyphSide; ++x)
            glyph.setPixel(x, y, (x / 4 + y / 4) % 2 ? qRgb(201, 201, 201) : qRgb(255, 255, 255));
    QPainter painter(&glyph);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(opaque ? QBrush(QColor(0, 0, 128)) : QBrush(Qt::NoBrush));
    // With a one-pixel pen, a 7 x 7 rectangle at (3, 3) covers pixels 3 to 10, leaving three
    // pixels on each side of the 14-pixel glyph.
    painter.drawRect(3, 3, GlyphSide - 7, GlyphSide - 7);
    return glyph;
}

} // namespace

OptionPicture::OptionPicture(QWidget* parent, const char* name, QImage glyph)
    : QWidget(parent), glyph_(std::move(glyph))
{
    setObjectName(name);
    resize(PictureSide, PictureSide);
}

void OptionPicture::SetChosen(bool chosen)
{
    chosen_ = chosen;
    update();
}

void OptionPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(chosen_ ? QPalette::Highlight : QPalette::Button));
    // Offsets the glyph by (20 - 14) / 2 = 3 on each axis.
    painter.drawImage((PictureSide - GlyphSide) / 2, (PictureSide - GlyphSide) / 2, glyph_);
}

void OptionPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Clicked();
}

GradientStyleButtons::GradientStyleButtons(DrawingState& drawing, QWidget* parent)
    : QWidget(parent), drawing_(drawing)
{
    setObjectName("fraGradientStyles");
    constexpr std::pair<GradientStyle, const char*> styles[] = {{GradientStyle::Up, "picGUp"},
                                                                {GradientStyle::Side, "picGSide"},
                                                                {GradientStyle::Diagonal, "picGDiag"},
                                                                {GradientStyle::Center, "picGCenter"}};
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const auto [style, name] = styles[i];
        pictures_[i] = new OptionPicture(this, name, GradientGlyph(style));
        // Lays out two columns: i = 0 at (0, 0), 1 at (22, 0), 2 at (0, 22) and 3 at (22, 22).
        pictures_[i]->move(static_cast<int>(i % 2) * PictureStep, static_cast<int>(i / 2) * PictureStep);
        pictures_[i]->SetChosen(style == drawing.Gradient);
        // Captures each button's own style by value.
        connect(pictures_[i], &OptionPicture::Clicked, this, [this, style] { Choose(style); });
    }
    resize(2 * PictureStep, 2 * PictureStep);
}

void GradientStyleButtons::ClearGradients()
{
    for (OptionPicture* picture : pictures_)
        picture->SetChosen(false);
}

void GradientStyleButtons::Choose(GradientStyle style)
{
    ClearGradients();
    // Indexes pictures_ by the style's numeric value, picking the picture built at that position
    // in the constructor.
    pictures_[static_cast<std::size_t>(style)]->SetChosen(true);
    drawing_.Gradient = style;
}

SelectionModeButtons::SelectionModeButtons(Selection& selection, DocumentView& view, QWidget* parent)
    : QWidget(parent), selection_(selection), view_(view)
{
    setObjectName("fraSelectionModes");
    picOpaque_ = new OptionPicture(this, "picOpaque", SelectionGlyph(true));
    picTransparent_ = new OptionPicture(this, "picTransparent", SelectionGlyph(false));
    // A single column, with transparent one step below opaque.
    picTransparent_->move(0, PictureStep);
    picOpaque_->SetChosen(selection.SelOpaque);
    picTransparent_->SetChosen(!selection.SelOpaque);
    connect(picOpaque_, &OptionPicture::Clicked, this, [this] { Choose(true); });
    connect(picTransparent_, &OptionPicture::Clicked, this, [this] { Choose(false); });
    resize(PictureSide, 2 * PictureStep);
}

void SelectionModeButtons::Choose(bool opaque)
{
    picOpaque_->SetChosen(opaque);
    picTransparent_->SetChosen(!opaque);
    selection_.SelOpaque = opaque;
    // The view is redrawn only while a selection exists.
    if (selection_.Selected)
        view_.DrawSelection();
}

} // namespace glimworth
