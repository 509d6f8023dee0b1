/*
 * Builds the Icon Inspector panel from fixed pixel geometry inside a ColumnWidth by
 * InspectorHeight frame, and shows reports in it. The warning and tick pictures share one spot,
 * and ShowReport shows one or the other; the fix button appears only for a finding. The close mark
 * is a plain label, so the panel filters its events and turns a mouse release on it into
 * CloseClicked.
 */
#include "glimworth/mainwindow/ui/inspector_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "glimworth/document/image_set/format_inspector.h"
#include "glimworth/mainwindow/toolbar_pictures.h"
#include "glimworth/mainwindow/window_layout.h"

namespace glimworth {

namespace {
constexpr int LabelLeft = 30;
// The side of the close mark in pixels; the close picture is scaled down to fit it.
constexpr int CloseSide = 9;

QLabel* Picture(QWidget* parent, const char* name, const char* picture)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(WindowPicture(picture)));
    return label;
}
} // namespace

InspectorPanel::InspectorPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("InspectorPanel");
    resize(design::ColumnWidth, design::InspectorHeight);

    fraInspector = new QGroupBox("Icon Inspector", this);
    fraInspector->setObjectName("fraInspector");
    fraInspector->setGeometry(0, 0, design::ColumnWidth, design::InspectorHeight);

    // The close mark in the top right corner.
    lblCloseInspector = new QLabel(this);
    lblCloseInspector->setObjectName("lblCloseInspector");
    // The close mark sits 5 pixels in from the right edge and 4 from the top.
    lblCloseInspector->setGeometry(design::ColumnWidth - CloseSide - 5, 4, CloseSide, CloseSide);
    lblCloseInspector->setPixmap(QPixmap::fromImage(WindowPicture("Close")).scaled(CloseSide, CloseSide, Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation));
    lblCloseInspector->setCursor(Qt::PointingHandCursor);
    lblCloseInspector->setToolTip("Close");
    lblCloseInspector->installEventFilter(this);

    // The template box takes what the label leaves of the row.
    Label6 = new QLabel("Using icon for:", this);
    Label6->setObjectName("Label6");
    // The label is as wide as its measured text plus 4 pixels, so a longer caption pushes the box
    // right instead of overlapping it.
    const int labelWidth = Label6->fontMetrics().horizontalAdvance(Label6->text()) + 4;
    Label6->setGeometry(8, 20, labelWidth, 17);
    cboTemplates = new QComboBox(this);
    cboTemplates->setObjectName("cboTemplates");
    const int boxLeft = 8 + labelWidth + 2;
    // The box ends 8 pixels from the right edge. For example, a labelWidth of 90 gives boxLeft 100
    // and a box ColumnWidth - 108 wide.
    cboTemplates->setGeometry(boxLeft, 17, design::ColumnWidth - 8 - boxLeft, 22);

    imgExec = Picture(this, "imgExec", "Warning");
    // The warning and tick pictures share this spot; ShowReport makes only one visible.
    imgExec->setGeometry(8, 50, WindowPictureSide, WindowPictureSide);
    imgCheck = Picture(this, "imgCheck", "Check");
    imgCheck->setGeometry(8, 50, WindowPictureSide, WindowPictureSide);
    lblInspector = new QLabel("Inspector Report", this);
    lblInspector->setObjectName("lblInspector");
    lblInspector->setGeometry(LabelLeft, 43, FixLeft - LabelLeft - 10, 42);
    lblInspector->setWordWrap(true);
    lblInspector->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdFix = new QPushButton("Fix", this);
    cmdFix->setObjectName("cmdFix");
    cmdFix->setGeometry(FixLeft, 51, design::ColumnWidth - 8 - FixLeft, 25);
    // Nothing is shown until the first ShowReport.
    imgExec->hide();
    imgCheck->hide();
    cmdFix->hide();
}

void InspectorPanel::ShowReport(const InspectorReport& report)
{
    // FixMode::None means no finding.
    const bool finding = report.Mode != FixMode::None;
    lblInspector->setText(QString::fromStdString(report.Text));
    imgExec->setVisible(finding);
    imgCheck->setVisible(!finding);
    cmdFix->setVisible(finding);
    // Without a finding the hidden button's caption goes back to "Fix". Its enabled state is taken
    // from the report either way.
    cmdFix->setText(QString::fromStdString(finding ? report.FixCaption : "Fix"));
    cmdFix->setEnabled(report.FixEnabled);
    // With a finding, the text stops 10 pixels before the button: at x 30 with the button at 188,
    // the width is 148. Otherwise it runs to 30 pixels from the right edge.
    const int width = finding ? cmdFix->x() - lblInspector->x() - 10 : design::ColumnWidth - lblInspector->x() - 30;
    lblInspector->resize(width, lblInspector->height());
}

bool InspectorPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblCloseInspector && event->type() == QEvent::MouseButtonRelease) {
        emit CloseClicked();
        // Returning true consumes the release so the label does nothing further with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace glimworth
