#pragma once
#include <array>

#include <QAbstractButton>
#include <QWidget>

#include "glimworth/canvas/tools/tool.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/document/selection.h"

class QAction;
class QActionGroup;
class QStackedWidget;

namespace glimworth {

// A small picture button of a tool option; the chosen one of a group shows
// the highlight colour behind its picture, the others the button face.
class OptionSwatch : public QAbstractButton {
    Q_OBJECT
public:
    OptionSwatch(const QPixmap& picture, const QString& tip, QWidget* parent);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// The tools toolbar's content: the ten tool buttons (one always pressed)
// and, below them, the current tool's option panel. The options write the
// drawing state (pen shape, airbrush size, line width, fill, gradient style)
// and the selection's opaque or transparent commit; the tools read them there.
class ToolsPanel : public QWidget {
    Q_OBJECT
public:
    ToolsPanel(DrawingState& drawing, Selection& selection, QWidget* parent);

    // Shows the tool's button pressed and its option panel.
    void ShowTool(Tool tool);
    QAction* ToolButton(Tool tool) const { return tools_[static_cast<std::size_t>(tool) - 1]; }

signals:
    // A tool button was clicked.
    void ToolClicked(Tool tool);
    // An option changed what the canvas shows (the selection's commit mode).
    void SelectionModeChanged();

private:
    QWidget* BuildOptionPanels();

    DrawingState& drawing_;
    Selection& selection_;
    std::array<QAction*, ToolCount> tools_{};
    QActionGroup* toolGroup_ = nullptr;
    QStackedWidget* optionPanels_ = nullptr;
};

} // namespace glimworth
