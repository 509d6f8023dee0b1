#pragma once
#include <cstdint>

#include <QDialog>

#include "glimworth/dialogs/text_insertion.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/drawing_state.h"
#include "glimworth/document/editor_state.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace glimworth {

// "Insert Text": a text, a screen font, a size from 1 to 50, bold, italic
// and underline, and whether the back colour fills the background. The
// text box previews the text in the drawing colours.
class frmText : public QDialog {
    Q_OBJECT
public:
    frmText(const DrawingState& drawing, QWidget* owner, bool useNewFont);

    [[nodiscard]] TextChoice Choice() const;

    QPlainTextEdit* txtText;
    QLabel* lblFont;
    QComboBox* cboFonts;
    QLabel* lblSize;
    QComboBox* cboSize;
    QToolBar* tbrText;
    QAction* tbrBold;
    QAction* tbrItalic;
    QAction* tbrUnderline;
    QCheckBox* chkBackcolor;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void BuildControls();
    void ApplyPreviewFont();
    void ApplyPreviewColors();

    int32_t previewBack_ = 0;
    int32_t previewFore_ = 0;
};

// The Text tool's dialog: TextOK goes off, the dialog opens, and on OK the
// text becomes a new floating selection that the view draws. Returns TextOK.
bool ShowTextDialog(EditorState& state, DocumentView& view, QWidget* owner);

} // namespace glimworth
