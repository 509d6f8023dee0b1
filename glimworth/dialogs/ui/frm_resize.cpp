/*
 * Builds and runs the Resize Selection dialog, which turns two typed sizes into the new last
 * column and row of the floating selection. The constructor lays out the controls, applies the
 * form font and captions, and attaches a BoxCheck to each size box that calls CheckBox with that
 * axis's last index. The Percent and Pixels buttons rewrite both boxes in the other unit, using
 * the selection's size (last index plus one) as the base. OK runs both checks, then passes each
 * box's text, the unit and the base to ResizedLastIndex and writes the results into state_.Format.
 */
#include "glimworth/dialogs/ui/frm_resize.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "glimworth/dialogs/selection_size_rules.h"
#include "glimworth/dialogs/ui/box_check.h"
#include "glimworth/dialogs/ui/decoration_pictures.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {

frmResize::frmResize(QWidget* owner, EditorState& state, Questions& questions)
    : QDialog(owner), state_(state), questions_(questions)
{
    SetUpDialogFrame(*this, "frmResize", "Resize Selection");
    BuildControls();
    SetFormFont(*this, state_.UseNewFont);
    SetResizeCaptions(*this);

    // The lambdas read SelMaxX and SelMaxY when the check runs, not when it is made, so a refused
    // box is reset from the selection as it stands then.
    widthCheck_ = new BoxCheck(txtWidth, [this] { return CheckBox(txtWidth, state_.Sel.SelMaxX); });
    heightCheck_ = new BoxCheck(txtHeight, [this] { return CheckBox(txtHeight, state_.Sel.SelMaxY); });
    // setChecked in BuildControls emits no clicked signal, so the dialog opens in percent with no
    // conversion; only a click converts the boxes.
    connect(optPercent, &QRadioButton::clicked, this, &frmResize::optPercentClick);
    connect(optPixels, &QRadioButton::clicked, this, &frmResize::optPixelsClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmResize::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Every way of closing but OK counts as cancelled.
    state_.Format.NewMaxX = -1;
}

void frmResize::BuildControls()
{
    fraResize = Named(new QGroupBox("Resize", this), "fraResize");
    picResize = Named(new QWidget(fraResize), "picResize");
    imgH = Named(new QLabel(picResize), "imgH");
    imgH->setPixmap(HorizontalArrowPicture());
    lblH = Named(new QLabel("Horizontal:", picResize), "lblH");
    txtWidth = Named(new QLineEdit("100", picResize), "txtWidth");
    lblHUnit = Named(new QLabel("%", picResize), "lblHUnit");
    Image1 = Named(new QLabel(picResize), "Image1");
    Image1->setPixmap(VerticalArrowPicture());
    lblV = Named(new QLabel("Vertical:", picResize), "lblV");
    txtHeight = Named(new QLineEdit("100", picResize), "txtHeight");
    lblVUnit = Named(new QLabel("%", picResize), "lblVUnit");
    optPercent = Named(new QRadioButton("Percent", picResize), "optPercent");
    optPixels = Named(new QRadioButton("Pixels", picResize), "optPixels");
    optPercent->setChecked(true);
    for (QLineEdit* box : {txtWidth, txtHeight})
        box->setFixedWidth(Twips(735));
    // Each unit label is kept wide enough for "pixels" plus 4 pixels, so switching between "%" and
    // the pixel word does not shift the grid.
    for (QLabel* unit : {lblHUnit, lblVUnit})
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("pixels") + 4);

    auto* rows = new QGridLayout(picResize);
    rows->setContentsMargins(0, 0, 0, 0);
    // Each call appends a row below the last one in use: picture, caption, box and unit in columns
    // 0 to 3.
    const auto addRow = [rows](QLabel* picture, QLabel* label, QLineEdit* box, QLabel* unit) {
        const int row = rows->rowCount();
        rows->addWidget(picture, row, 0);
        rows->addWidget(label, row, 1);
        rows->addWidget(box, row, 2);
        rows->addWidget(unit, row, 3);
    };
    addRow(imgH, lblH, txtWidth, lblHUnit);
    addRow(Image1, lblV, txtHeight, lblVUnit);
    auto* units = new QHBoxLayout;
    units->addWidget(optPercent);
    units->addWidget(optPixels);
    rows->addLayout(units, rows->rowCount(), 1, 1, 3);
    (new QVBoxLayout(fraResize))->addWidget(picResize);

    cmdOK = DialogButton(this, "cmdOK", "OK");
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");
    cmdOK->setDefault(true);
    auto* layout = new QVBoxLayout;
    layout->addWidget(fraResize);
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);
}

void SetResizeCaptions(frmResize& dialog)
{
    dialog.setWindowTitle(LookUpCaption("frmResize", "Caption", dialog.windowTitle()));
    dialog.fraResize->setTitle(LookUpCaption("frmResize", "fraResize", dialog.fraResize->title()));
    LookUpText(dialog.optPercent, "frmResize", "optPercent");
    LookUpText(dialog.optPixels, "frmResize", "optPixels");
    LookUpText(dialog.lblH, "frmResize", "lblH");
    LookUpText(dialog.lblV, "frmResize", "lblV");
    LookUpText(dialog.cmdOK, "Constants", "cmdOK");
    LookUpText(dialog.cmdCancel, "Constants", "cmdCancel");
}

void frmResize::SetUnits(const std::string& unit)
{
    lblHUnit->setText(QString::fromStdString(unit));
    lblVUnit->setText(QString::fromStdString(unit));
}

void frmResize::optPercentClick()
{
    const Selection& selection = state_.Sel;
    // The base is the selection's size, its last index plus one: with SelMaxY 31 the height
    // converts against 32 rows. Each box converts on its own, height first.
    txtHeight->setText(QString::number(PixelsToPercent(txtHeight->text().toStdString(), selection.SelMaxY + 1)));
    txtWidth->setText(QString::number(PixelsToPercent(txtWidth->text().toStdString(), selection.SelMaxX + 1)));
    SetUnits("%");
}

void frmResize::optPixelsClick()
{
    const Selection& selection = state_.Sel;
    txtHeight->setText(QString::number(PercentToPixels(txtHeight->text().toStdString(), selection.SelMaxY + 1)));
    txtWidth->setText(QString::number(PercentToPixels(txtWidth->text().toStdString(), selection.SelMaxX + 1)));
    SetUnits(GetLangString("Constants", "Pixels", "pixels"));
}

bool frmResize::CheckBox(QLineEdit* box, int lastIndex)
{
    // After the message the box shows lastIndex as passed in, such as 31 when SelMaxX is 31, and
    // false tells the caller to stop.
    if (IsResizeValue(box->text().toStdString()))
        return true;
    ShowFailure(questions_, GetLangString("Messages", "Integer500", "Please enter an integer between 1 and 500"));
    box->setText(QString::number(lastIndex));
    return false;
}

void frmResize::cmdOKClick()
{
    // Width is checked first; if it fails, height is not checked and the dialog stays open.
    if (!widthCheck_->CheckIfFocused() || !heightCheck_->CheckIfFocused())
        return;
    Selection& selection = state_.Sel;
    const bool percent = optPercent->isChecked();
    // ResizedLastIndex gets the text, whether it is a percentage and the current size; its result
    // is stored in the same last-index form as SelMaxX and SelMaxY.
    state_.Format.NewMaxY = ResizedLastIndex(txtHeight->text().toStdString(), percent, selection.SelMaxY + 1);
    state_.Format.NewMaxX = ResizedLastIndex(txtWidth->text().toStdString(), percent, selection.SelMaxX + 1);
    selection.SelLeft = 0;
    selection.SelTop = 0;
    accept();
}

} // namespace glimworth
