/*
 * Builds the tools toolbar: a two-column grid of ten checkable tool buttons in one exclusive
 * action group, and below it a stack of option panels. Each tool's row in ToolLines gives its
 * language key, its tip and the object name of its option panel; ShowTool finds that panel in the
 * stack by name. Swatches are built from Option rows whose Choose callbacks write DrawingState or
 * Selection directly. The selection mode's callbacks also emit SelectionModeChanged, and a tool
 * button emits ToolClicked with its tool.
 */
#include "glimworth/canvas/ui/tools_panel.h"

#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "glimworth/canvas/ui/tool_pictures.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
constexpr int ButtonSide = 22;

struct ToolLine {
    Tool Which;
    const char* Key;
    const char* Tooltip;
    const char* OptionPanel;
};

// The constructor stores row i's action at tools_[i], while ToolButton and ShowTool look up the
// tool value minus 1. Row i must therefore hold the tool whose value is i + 1. Several tools share
// the fraNothing and fraShape panels.
const ToolLine ToolLines[ToolCount] = {
    {Tool::Select, "Select", "Select", "fraSelection"},
    {Tool::Fill, "Fill", "Flood Fill", "fraNothing"},
    {Tool::Airbrush, "Airbrush", "Airbrush", "fraSpray"},
    {Tool::Text, "Text", "Text", "fraNothing"},
    {Tool::PickColor, "Pick Color", "Pick Color", "fraNothing"},
    {Tool::Pencil, "Pencil", "Pencil", "fraPencil"},
    {Tool::Line, "Line", "Line", "fraLine"},
    {Tool::Gradient, "Gradient", "Gradient", "fraGradient"},
    {Tool::Ellipse, "Ellipse", "Ellipse", "fraShape"},
    {Tool::Rectangle, "Rectangle", "Rectangle", "fraShape"},
};

// One option of a group: its control name, tip, picture, and what choosing it sets.
struct Option {
    // Becomes the swatch's object name.
    std::string Name;
    std::string Tip;
    QPixmap Picture;
    std::function<void()> Choose;
    // The swatch's checked state when the panel is built.
    bool Chosen;
};

QWidget* OptionPanel(const char* name, const std::vector<Option>& options)
{
    auto* panel = new QWidget;
    panel->setObjectName(name);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // A QButtonGroup is exclusive by default, so checking one swatch unchecks the others in its
    // panel.
    auto* group = new QButtonGroup(panel);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Option& option = options[i];
        auto* swatch = new OptionSwatch(option.Picture, QString::fromStdString(option.Tip), panel);
        swatch->setObjectName(QString::fromStdString(option.Name));
        swatch->setChecked(option.Chosen);
        group->addButton(swatch);
        // The panel is the connection's context, so the connection ends when the panel is
        // destroyed.
        QObject::connect(swatch, &QAbstractButton::clicked, panel, option.Choose);
        // Two columns: option 0 goes to row 0, column 0; option 1 to row 0, column 1; option 2 to
        // row 1, column 0.
        grid->addWidget(swatch, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    // An empty stretching row after the last one keeps the swatches packed at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return panel;
}
} // namespace

OptionSwatch::OptionSwatch(const QPixmap& picture, const QString& tip, QWidget* parent)
    : QAbstractButton(parent), picture_(picture)
{
    setCheckable(true);
    setToolTip(tip);
    setFixedSize(sizeHint());
    // Clicking a swatch leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void OptionSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(isChecked() ? QPalette::Highlight : QPalette::Button));
    // Centres the picture; a 20-pixel picture in the 22-pixel swatch sits 1 pixel in.
    painter.drawPixmap((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
}

ToolsPanel::ToolsPanel(DrawingState& drawing, Selection& selection, QWidget* parent)
    : QWidget(parent), drawing_(drawing), selection_(selection)
{
    setObjectName("ToolsPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 2, 1, 2);
    column->setSpacing(6);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    toolGroup_ = new QActionGroup(this);
    toolGroup_->setExclusive(true);
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const ToolLine& line = ToolLines[i];
        auto* action = new QAction(QIcon(ToolPicture(line.Which)), QString::fromUtf8(line.Key), this);
        // Names run from tbrTools1 to tbrTools10.
        action->setObjectName(QString("tbrTools") + QString::number(i + 1));
        // The key names the entry under frmMain; the Tooltip text is passed beside it.
        action->setToolTip(QString::fromStdString(GetLangString("frmMain", line.Key, line.Tooltip)));
        action->setCheckable(true);
        toolGroup_->addAction(action);
        const Tool tool = line.Which;
        // Captures the tool by value for each button.
        connect(action, &QAction::triggered, this, [this, tool] { emit ToolClicked(tool); });
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setFixedSize(ButtonSide, ButtonSide);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        buttons->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
        tools_[i] = action;
    }
    column->addLayout(buttons);
    column->addWidget(BuildOptionPanels());
    column->addStretch(1);
    // Turns ToolIndex straight into a Tool, which uses the same numbering as ShowTool's
    // value-minus-1 lookup.
    ShowTool(static_cast<Tool>(drawing_.ToolIndex));
}

QWidget* ToolsPanel::BuildOptionPanels()
{
    optionPanels_ = new QStackedWidget(this);
    optionPanels_->setObjectName("fraOptions");
    // A local alias of drawing_, so the option callbacks capture it rather than this.
    DrawingState& drawing = drawing_;
    std::vector<Option> pens, sprays, widths, gradients;
    const char* const penShapes[] = {"LCircle", "MCircle", "SCircle", "LSquare", "MSquare", "SSquare"};
    for (int i = 0; i < 6; ++i) {
        const std::string shape = penShapes[i];
        // The shape name is also the tip, and the swatch starts chosen when it equals the current
        // PenShape.
        pens.push_back({"picPen" + std::to_string(i), shape, PenShapePicture(penShapes[i]),
                        [&drawing, shape] { drawing.PenShape = shape; }, drawing.PenShape == shape});
    }
    for (int i = 0; i < 3; ++i) {
        // Sizes 4, 6 and 8, kept as strings and compared with SpraySize as strings.
        const std::string size = std::to_string(4 + 2 * i);
        sprays.push_back({"picSpray" + std::to_string(i), size, SpraySizePicture(4 + 2 * i),
                          [&drawing, size] { drawing.SpraySize = size; }, drawing.SpraySize == size});
    }
    // Widths 1 to 4 become picLine0 to picLine3.
    for (int16_t width = 1; width <= 4; ++width)
        widths.push_back({"picLine" + std::to_string(width - 1), std::to_string(width), LineWidthPicture(width),
                          [&drawing, width] { drawing.LineWidth = width; }, drawing.LineWidth == width});
    const std::pair<GradientStyle, const char*> styles[] = {{GradientStyle::Up, "picGUp"},
                                                            {GradientStyle::Side, "picGSide"},
                                                            {GradientStyle::Diagonal, "picGDiag"},
                                                            {GradientStyle::Center, "picGCenter"}};
    for (const auto& [style, name] : styles)
        gradients.push_back({name, "", GradientStylePicture(style),
                             [&drawing, chosen = style] { drawing.Gradient = chosen; }, drawing.Gradient == style});

    Selection& selection = selection_;
    // Returns one callback per mode. Each callback writes SelOpaque and then emits
    // SelectionModeChanged, so the canvas can redraw a floating selection.
    const auto setMode = [this, &selection](bool opaque) {
        return [this, &selection, opaque] {
            selection.SelOpaque = opaque;
            emit SelectionModeChanged();
        };
    };
    const std::vector<Option> modes = {
        {"picOpaque", "Opaque", SelectionModePicture(true), setMode(true), selection.SelOpaque},
        {"picTransparent", "Transparent", SelectionModePicture(false), setMode(false), !selection.SelOpaque}};
    const std::vector<Option> fills = {
        {"picShpFill", "Filled", ShapeFillPicture(true), [&drawing] { drawing.FillShapes = true; }, drawing.FillShapes},
        {"picShpNoFill", "Outlined", ShapeFillPicture(false), [&drawing] { drawing.FillShapes = false; },
         !drawing.FillShapes}};

    // Stack order does not matter, because ShowTool finds a panel by its object name.
    optionPanels_->addWidget(OptionPanel("fraSelection", modes));
    optionPanels_->addWidget(OptionPanel("fraPencil", pens));
    optionPanels_->addWidget(OptionPanel("fraShape", fills));
    optionPanels_->addWidget(OptionPanel("fraLine", widths));
    optionPanels_->addWidget(OptionPanel("fraSpray", sprays));
    // An empty panel for the tools that have no options.
    optionPanels_->addWidget(OptionPanel("fraNothing", {}));
    optionPanels_->addWidget(OptionPanel("fraGradient", gradients));
    return optionPanels_;
}

void ToolsPanel::ShowTool(Tool tool)
{
    const ToolLine& line = ToolLines[static_cast<std::size_t>(tool) - 1];
    // setChecked on an action in the exclusive group unchecks the other tools and does not emit
    // triggered, so ToolClicked is not sent.
    ToolButton(tool)->setChecked(true);
    for (int i = 0; i < optionPanels_->count(); ++i)
        if (optionPanels_->widget(i)->objectName() == QLatin1String(line.OptionPanel))
            optionPanels_->setCurrentIndex(i);
}

} // namespace glimworth
