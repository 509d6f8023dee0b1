#pragma once
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace glimworth {

struct InspectorReport;

// The Icon Inspector panel's controls (273 x 89): the template choice, the
// report with its warning or tick picture, the fix button and the close mark.
// What they mean is the main window's business.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int FixLeft = 188;

    explicit InspectorPanel(QWidget* parent);

    // Shows a report: the text, the warning and the fix button with its
    // caption for a finding, the tick when all is well.
    void ShowReport(const InspectorReport& report);

    QGroupBox* fraInspector;
    QLabel* lblCloseInspector;
    QLabel* Label6;
    QComboBox* cboTemplates;
    QLabel* lblInspector;
    QLabel* imgExec;
    QLabel* imgCheck;
    QPushButton* cmdFix;

signals:
    void CloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace glimworth
