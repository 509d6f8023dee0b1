#pragma once
#include <vector>

#include <QDialog>

#include "glimworth/wizards/template_file.h"
#include "glimworth/wizards/ui/wizard_context.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace glimworth {

// "Edit Template": the formats of one user template as rows of size, colour
// and compression. The argument is the shared TemplateFile: "NEW" for a new
// template (named in the name box) or the path of the template's file. OK
// writes the file; Cancel writes nothing.
class frmEditTemplate : public QDialog {
    Q_OBJECT
public:
    // rows: the template's formats (none for a new template).
    frmEditTemplate(WizardContext context, const std::vector<TemplateRow>& rows, QWidget* parent = nullptr);

    const TemplateRowList& Rows() const { return rows_; }

    QLineEdit* txtTemplateName;
    QFrame* picBox;
    QWidget* picTray;
    QScrollBar* scrItems;
    QPushButton* cmdAddIcon;
    QPushButton* cmdDeleteIcon;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // One row's controls.
    struct RowControls {
        QFrame* shpBack;
        QLabel* lblSize;
        QLabel* lblColor;
        QLabel* lblCompressed;
        QLineEdit* txtWidth;
        QLabel* lblX;
        QLineEdit* txtHeight;
        QComboBox* cboColor;
        QComboBox* cboCompressed;
    };
    const std::vector<RowControls>& RowSet() const { return controls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddItem(const TemplateRow& row);
    void SyncRowControls();
    void UpdateLabel(int row);
    void SelectRow(int row);
    void UpdateScrollBar();
    void SizeEntry(int row, bool width);
    void cmdOKClick();
    RowControls MakeRowControls(int row);

    WizardContext context_;
    TemplateRowList rows_;
    std::vector<RowControls> controls_;
};

// Shows the template editor for state.Dialogs.TemplateFile ("NEW" or a
// template file's path) and returns whether it wrote the template; after a
// new template TemplateFile holds its path. A file that cannot be read is
// reported and the editor is not shown.
bool EditTemplate(WizardContext context, QWidget* parent);

} // namespace glimworth
