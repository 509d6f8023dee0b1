/*
 * Builds the Insert Text dialog and keeps its text box as a live preview: each change of font,
 * size, style button or back-colour box re-applies the font or colours to the box, and Choice
 * reads every control back into a TextChoice. ShowTextDialog runs the dialog modally, passes the
 * choice to InsertText on OK and returns state.Dialogs.TextOK.
 */
#include "glimworth/dialogs/ui/frm_text.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {
namespace {

constexpr int LargestSize = 50;
// Sizes are listed from 1 upward, so the index is the size minus one and index 7 holds size 8.
constexpr int DefaultSizeIndex = 7; // "8"

// Makes a checkable, text-only action whose glyph is drawn in the style it toggles: the setter is
// called through the member pointer, so &QFont::setBold gives a bold "B".
QAction* StyleButton(QToolBar* bar, const char* name, const QString& glyph, const QString& tip,
                     void (QFont::*style)(bool))
{
    QAction* action = bar->addAction(glyph);
    action->setObjectName(name);
    action->setToolTip(tip);
    action->setCheckable(true);
    QFont font = bar->font();
    (font.*style)(true);
    action->setFont(font);
    return action;
}

} // namespace

frmText::frmText(const DrawingState& drawing, QWidget* owner, bool useNewFont) : QDialog(owner)
{
    SetUpDialogFrame(*this, "frmText", "Insert Text");
    BuildControls();
    SetFormFont(*this, useNewFont);

    // The window colour is passed with each drawing colour to TextPreviewColor, whose results are
    // the colours the preview uses.
    const int32_t face = FromQRgb(palette().color(QPalette::Window).rgb());
    previewBack_ = TextPreviewColor(drawing.BackColor, face);
    previewFore_ = TextPreviewColor(drawing.ForeColor, face);
    ApplyPreviewColors();

    QStringList families = QFontDatabase::families();
    families.sort();
    cboFonts->addItems(families);
    for (int size = 1; size <= LargestSize; ++size)
        cboSize->addItem(QString::number(size));
    cboSize->setCurrentIndex(DefaultSizeIndex);
    std::vector<std::string> names;
    for (const QString& family : families)
        names.push_back(family.toStdString());
    const std::string general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
    // With no font families the list keeps no selection (-1); otherwise DefaultFontIndex picks
    // from the sorted names, given the family of the system's general font.
    cboFonts->setCurrentIndex(families.isEmpty() ? -1 : DefaultFontIndex(names, general));
    // The signals are connected only below, so the first preview font is applied here directly.
    ApplyPreviewFont();

    connect(cboFonts, &QComboBox::currentIndexChanged, this, &frmText::ApplyPreviewFont);
    connect(cboSize, &QComboBox::currentIndexChanged, this, &frmText::ApplyPreviewFont);
    for (QAction* style : {tbrBold, tbrItalic, tbrUnderline})
        connect(style, &QAction::toggled, this, &frmText::ApplyPreviewFont);
    connect(chkBackcolor, &QCheckBox::toggled, this, &frmText::ApplyPreviewColors);
    connect(cmdOK, &QPushButton::clicked, this, &frmText::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmText::reject);
}

void frmText::BuildControls()
{
    txtText = new QPlainTextEdit("Tarnwick Glimworth", this);
    txtText->setObjectName("txtText");
    txtText->setFixedSize(Twips(5775), Twips(1575));
    lblFont = new QLabel("Font:", this);
    lblFont->setObjectName("lblFont");
    cboFonts = new QComboBox(this);
    cboFonts->setObjectName("cboFonts");
    cboFonts->setMinimumContentsLength(18);
    cboFonts->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblSize = new QLabel("Size:", this);
    lblSize->setObjectName("lblSize");
    cboSize = new QComboBox(this);
    cboSize->setObjectName("cboSize");
    tbrText = new QToolBar(this);
    tbrText->setObjectName("tbrText");
    tbrText->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbrBold = StyleButton(tbrText, "tbrBold", "B", "Bold", &QFont::setBold);
    tbrItalic = StyleButton(tbrText, "tbrItalic", "I", "Italic", &QFont::setItalic);
    tbrUnderline = StyleButton(tbrText, "tbrUnderline", "U", "Underline", &QFont::setUnderline);
    chkBackcolor = new QCheckBox("Use Backcolor (Don't Use Transparent Background)", this);
    chkBackcolor->setObjectName("chkBackcolor");
    chkBackcolor->setChecked(true);
    cmdOK = DialogButton(this, "cmdOK", "OK");
    cmdOK->setDefault(true);
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");

    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(lblFont);
    fontRow->addWidget(cboFonts, 1);
    fontRow->addWidget(lblSize);
    fontRow->addWidget(cboSize);
    fontRow->addWidget(tbrText);
    auto* layout = new QVBoxLayout;
    layout->addWidget(txtText);
    layout->addWidget(EtchedLine(this, "lneTop"));
    layout->addLayout(fontRow);
    layout->addWidget(chkBackcolor);
    layout->addWidget(EtchedLine(this, "lneBottom"));
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);
}

void frmText::ApplyPreviewFont()
{
    txtText->setFont(ChosenFont(Choice()));
}

void frmText::ApplyPreviewColors()
{
    QPalette colors = txtText->palette();
    // Unchecked, the preview background is white instead of the back colour.
    colors.setColor(QPalette::Base, chkBackcolor->isChecked() ? QColor(ToQRgb(previewBack_)) : QColor(Qt::white));
    colors.setColor(QPalette::Text, QColor(ToQRgb(previewFore_)));
    txtText->setPalette(colors);
}

TextChoice frmText::Choice() const
{
    TextChoice choice;
    choice.Text = txtText->toPlainText().toStdString();
    choice.FontName = cboFonts->currentText().toStdString();
    // The size text is read as an integer and clamped to 1 to 50; text that is not a number reads
    // as 0 and becomes 1.
    choice.Size = std::clamp(cboSize->currentText().toInt(), 1, LargestSize);
    choice.Bold = tbrBold->isChecked();
    choice.Italic = tbrItalic->isChecked();
    choice.Underline = tbrUnderline->isChecked();
    choice.UseBackcolor = chkBackcolor->isChecked();
    return choice;
}

bool ShowTextDialog(EditorState& state, DocumentView& view, QWidget* owner)
{
    // TextOK is cleared before the dialog opens, so Cancel and the close box return false; after
    // OK the result is whatever InsertText leaves in TextOK.
    state.Dialogs.TextOK = false;
    frmText dialog(state.Drawing, owner, state.UseNewFont);
    if (dialog.exec() == QDialog::Accepted)
        InsertText(state, view, dialog.Choice());
    return state.Dialogs.TextOK;
}

} // namespace glimworth
