#pragma once
#include <array>

#include <QImage>
#include <QWidget>

#include "glimworth/document/document_view.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/document/selection.h"

namespace glimworth {

// A 20 x 20 option picture of a tool's option group: its glyph over the
// system highlight colour when chosen, over the button face otherwise.
class OptionPicture : public QWidget {
    Q_OBJECT
public:
    OptionPicture(QWidget* parent, const char* name, QImage glyph);
    void SetChosen(bool chosen);
    bool Chosen() const { return chosen_; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage glyph_;
    bool chosen_ = false;
};

// The gradient tool's styles (picGUp, picGSide, picGDiag, picGCenter): a
// click makes the clicked style the drawing state's gradient.
class GradientStyleButtons : public QWidget {
    Q_OBJECT
public:
    GradientStyleButtons(DrawingState& drawing, QWidget* parent);
    // No style shown as chosen; a click chooses one again.
    void ClearGradients();

private:
    void Choose(GradientStyle style);
    DrawingState& drawing_;
    std::array<OptionPicture*, 4> pictures_{};
};

// The select tool's modes (picOpaque, picTransparent): how a floating
// selection is laid over the image; a floating selection is redrawn at once.
class SelectionModeButtons : public QWidget {
    Q_OBJECT
public:
    SelectionModeButtons(Selection& selection, DocumentView& view, QWidget* parent);

private:
    void Choose(bool opaque);
    Selection& selection_;
    DocumentView& view_;
    OptionPicture* picOpaque_ = nullptr;
    OptionPicture* picTransparent_ = nullptr;
};

} // namespace glimworth
