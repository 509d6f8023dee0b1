#include "glimworth/dialogs/ui/frm_resize.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "glimworth/dialogs/selection_size_rules.h"
#include "glimworth/dialogs/ui/box_check.h"
#include "glimworth/dialogs/ui/decoration_pictures.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"

namespace glimworth {

namespace {

template <typename Control>
void LookUpText(Control* control, const std::string& section, const std::string& key)
{
    control->setText(QString::fromStdString(GetLangString(section, key, control->text().toStdString())));
}

} // namespace

frmResize::frmResize(QWidget* owner, EditorState& state, Questions& questions)
    : QDialog(owner), state_(state), questions_(questions)
{
    SetFixedDialogFrame(*this, "frmResize", "Resize Selection", 4575, 2310);
    SetDesignFont(*this);

    fraResize = Placed(new QGroupBox("Resize", this), "fraResize", 120, 60, 3015, 2130);
    picResize = Placed(new QWidget(fraResize), "picResize", 60, 240, 2895, 1830);
    imgH = Placed(new QLabel(picResize), "imgH", 60, 60, 480, 480);
    imgH->setPixmap(HorizontalArrowPicture());
    lblH = Placed(new QLabel("Horizontal:", picResize), "lblH", 660, 180, 945, 255);
    txtWidth = Placed(new QLineEdit("100", picResize), "txtWidth", 1620, 135, 735, 315);
    lblHUnit = Placed(new QLabel("%", picResize), "lblHUnit", 2415, 180, 480, 255);
    Image1 = Placed(new QLabel(picResize), "Image1", 60, 660, 480, 480);
    Image1->setPixmap(VerticalArrowPicture());
    lblV = Placed(new QLabel("Vertical:", picResize), "lblV", 660, 780, 945, 255);
    txtHeight = Placed(new QLineEdit("100", picResize), "txtHeight", 1620, 735, 735, 315);
    lblVUnit = Placed(new QLabel("%", picResize), "lblVUnit", 2415, 780, 480, 255);
    optPercent = Placed(new QRadioButton("Percent", picResize), "optPercent", 660, 1380, 1095, 255);
    optPixels = Placed(new QRadioButton("Pixels", picResize), "optPixels", 1800, 1380, 1035, 255);
    optPercent->setChecked(true);

    cmdOK = Placed(new QPushButton("OK", this), "cmdOK", 3300, 180, 1095, 345);
    cmdCancel = Placed(new QPushButton("Cancel", this), "cmdCancel", 3300, 600, 1095, 345);
    cmdOK->setDefault(true);
    setTabOrder(txtWidth, txtHeight);
    setTabOrder(txtHeight, optPercent);
    setTabOrder(optPercent, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    widthCheck_ = new BoxCheck(txtWidth, [this] { return CheckBox(txtWidth, state_.Sel.SelMaxX); });
    heightCheck_ = new BoxCheck(txtHeight, [this] { return CheckBox(txtHeight, state_.Sel.SelMaxY); });
    connect(optPercent, &QRadioButton::clicked, this, &frmResize::optPercentClick);
    connect(optPixels, &QRadioButton::clicked, this, &frmResize::optPixelsClick);
    connect(cmdOK, &QPushButton::clicked, this, &frmResize::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    SetFormFont(*this, state_.UseNewFont);
    SetResizeCaptions(*this);
    // Every way of closing but OK counts as cancelled.
    state_.Format.NewMaxX = -1;
}

void SetResizeCaptions(frmResize& dialog)
{
    dialog.setWindowTitle(
        QString::fromStdString(GetLangString("frmResize", "Caption", dialog.windowTitle().toStdString())));
    dialog.fraResize->setTitle(
        QString::fromStdString(GetLangString("frmResize", "fraResize", dialog.fraResize->title().toStdString())));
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
    if (IsResizeValue(box->text().toStdString()))
        return true;
    questions_.MessageBox({GetLangString("Messages", "Integer500", "Please enter an integer between 1 and 500"),
                           MessageButtons::OK, MessageIcon::Exclamation});
    box->setText(QString::number(lastIndex));
    return false;
}

void frmResize::cmdOKClick()
{
    if (!widthCheck_->CheckIfFocused() || !heightCheck_->CheckIfFocused())
        return;
    Selection& selection = state_.Sel;
    const bool percent = optPercent->isChecked();
    state_.Format.NewMaxY = ResizedLastIndex(txtHeight->text().toStdString(), percent, selection.SelMaxY + 1);
    state_.Format.NewMaxX = ResizedLastIndex(txtWidth->text().toStdString(), percent, selection.SelMaxX + 1);
    selection.SelLeft = 0;
    selection.SelTop = 0;
    accept();
}

} // namespace glimworth
