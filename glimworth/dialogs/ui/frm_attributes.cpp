/*
 * The "Icon Attributes" dialog: it opens on PresetFormatChoice(request), couples each custom size
 * box with its spin bar (and with the other pair while Square is checked), and checks a box when
 * focus leaves it. OK checks the custom boxes again and hands Choice() to AcceptFormatChoice,
 * which may ask questions through the Questions service and may refuse. Cancel goes through
 * CancelFormatChoice. The constructor builds the controls, connects them, sets the font and only
 * then presets, so Preset finds every control in place.
 */
#include "glimworth/dialogs/ui/frm_attributes.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/spin_bar.h"

namespace glimworth {
namespace {

// The custom sizes' spin bars run from 256 at the top to 1 at the bottom.
QScrollBar* SideBar(QWidget* parent, const char* name)
{
    QScrollBar* bar = MakeSpinBar(parent, name, 1, 256);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // 64 matches the "64" the width and height boxes start with.
    SetSpinValue(*bar, 64);
    return bar;
}

// Reparenting every option into one column gives them a common parent, which is what makes Qt's
// auto-exclusive radio buttons act as one group.
QWidget* OptionColumn(QWidget* parent, const char* name, std::initializer_list<QRadioButton*> options)
{
    auto* column = Named(new QWidget(parent), name);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* option : options) {
        option->setParent(column);
        layout->addWidget(option);
    }
    // The stretch keeps the options packed at the top when the column is taller than they need.
    layout->addStretch(1);
    return column;
}

} // namespace

frmAttributes::frmAttributes(FormatRequest& request, std::string& messagesXml, Questions& questions,
                             QWidget* owner, bool useNewFont)
    : QDialog(owner), request_(request), messagesXml_(messagesXml), questions_(questions)
{
    SetUpDialogFrame(*this, "frmAttributes", "Icon Attributes");
    BuildControls();
    ConnectHandlers();
    SetFormFont(*this, useNewFont);
    Preset(PresetFormatChoice(request_));
}

void frmAttributes::BuildControls()
{
    fraSize = Named(new QGroupBox("Size", this), "fraSize");
    optSz16 = Named(new QRadioButton("16 x 16"), "optSz16");
    optSz32 = Named(new QRadioButton("32 x 32"), "optSz32");
    optSz48 = Named(new QRadioButton("48 x 48"), "optSz48");
    optSz256 = Named(new QRadioButton("256 x 256"), "optSz256");
    optSzCustom = Named(new QRadioButton("Custom"), "optSzCustom");
    picSize = OptionColumn(fraSize, "picSize", {optSz16, optSz32, optSz48, optSz256, optSzCustom});
    lblWidth = Named(new QLabel("Width:", fraSize), "lblWidth");
    txtWidth = Named(new QLineEdit("64", fraSize), "txtWidth");
    scrWidth = SideBar(fraSize, "scrWidth");
    lblHeight = Named(new QLabel("Height:", fraSize), "lblHeight");
    txtHeight = Named(new QLineEdit("64", fraSize), "txtHeight");
    scrHeight = SideBar(fraSize, "scrHeight");
    chkSquare = Named(new QCheckBox("Square", fraSize), "chkSquare");
    chkSquare->setChecked(true);
    for (QLineEdit* box : {txtWidth, txtHeight}) {
        // Wide enough for four zeros in the box's font, plus 12 pixels of margin.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 12);
        // The dialog watches its own boxes for FocusOut; see eventFilter.
        box->installEventFilter(this);
    }
    for (QScrollBar* bar : {scrWidth, scrHeight})
        bar->setFixedHeight(txtWidth->sizeHint().height());

    auto* custom = new QGridLayout;
    custom->addWidget(lblWidth, 0, 0);
    custom->addWidget(txtWidth, 0, 1);
    custom->addWidget(scrWidth, 0, 2);
    custom->addWidget(lblHeight, 1, 0);
    custom->addWidget(txtHeight, 1, 1);
    custom->addWidget(scrHeight, 1, 2);
    custom->addWidget(chkSquare, 2, 0, 1, 3);
    custom->setRowStretch(3, 1);
    auto* sizeLayout = new QHBoxLayout(fraSize);
    sizeLayout->addWidget(picSize);
    sizeLayout->addSpacing(8);
    sizeLayout->addLayout(custom);

    fraColors = Named(new QGroupBox("Color Depth", this), "fraColors");
    optMono = Named(new QRadioButton("Monochrome  (1 bit)"), "optMono");
    optCol16 = Named(new QRadioButton("16 Colors  (4 bit)"), "optCol16");
    opt256 = Named(new QRadioButton("256 Colors  (8 bit)"), "opt256");
    optTrueColor = Named(new QRadioButton("True Color  (24 bit)"), "optTrueColor");
    optAlpha = Named(new QRadioButton("Alpha  (32 bit)"), "optAlpha");
    picFormat = OptionColumn(fraColors, "picFormat", {optMono, optCol16, opt256, optTrueColor, optAlpha});
    (new QVBoxLayout(fraColors))->addWidget(picFormat);

    fraAdvanced = Named(new QGroupBox("Advanced", this), "fraAdvanced");
    chkUseCurrent = Named(new QCheckBox("Use Current Icon Image", fraAdvanced), "chkUseCurrent");
    chkUseCurrent->setChecked(true);
    // Checked but disabled until ShowCurrent offers it.
    chkUseCurrent->setEnabled(false);
    chkCompress = Named(new QCheckBox("Compress this icon", fraAdvanced), "chkCompress");
    auto* advanced = new QHBoxLayout(fraAdvanced);
    advanced->addWidget(chkUseCurrent);
    advanced->addStretch(1);
    advanced->addWidget(chkCompress);

    lneGrey = EtchedLine(this, "lneGrey");
    cmdOK = DialogButton(this, "cmdOK", "OK");
    cmdOK->setDefault(true);
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");

    auto* groups = new QHBoxLayout;
    groups->addWidget(fraSize);
    groups->addWidget(fraColors);
    auto* layout = new QVBoxLayout;
    layout->addLayout(groups);
    layout->addWidget(fraAdvanced);
    layout->addWidget(lneGrey);
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);
}

void frmAttributes::ConnectHandlers()
{
    // Connected to clicked, which programmatic setChecked does not emit; this is why Preset calls
    // EnableCustom or DisableCustom itself.
    for (QRadioButton* fixed : {optSz16, optSz32, optSz48, optSz256})
        connect(fixed, &QRadioButton::clicked, this, &frmAttributes::DisableCustom);
    connect(optSzCustom, &QRadioButton::clicked, this, &frmAttributes::EnableCustom);

    // A scroll bar writes its box, and with Square the other size too; a box
    // typed into copies its text across at every keystroke.
    auto couple = [this](QScrollBar* bar, QLineEdit* box, QScrollBar* otherBar, QLineEdit* otherBox) {
        connect(bar, &QScrollBar::valueChanged, this, [=, this] {
            box->setText(QString::number(SpinValue(*bar)));
            if (chkSquare->isChecked()) {
                otherBox->setText(box->text());
                SetSpinValue(*otherBar, SpinValue(*bar));
            }
        });
        connect(box, &QLineEdit::textChanged, this, [=, this](const QString& text) {
            // Typing only copies the text across; the scroll bars follow once the box is checked
            // on leaving it.
            if (chkSquare->isChecked())
                otherBox->setText(text);
        });
    };
    // Coupled in both directions, so either pair can lead while Square is checked.
    couple(scrWidth, txtWidth, scrHeight, txtHeight);
    couple(scrHeight, txtHeight, scrWidth, txtWidth);

    connect(cmdOK, &QPushButton::clicked, this, &frmAttributes::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAttributes::reject);
}

void frmAttributes::Preset(const FormatChoice& choice)
{
    // Any size that is not one of the four fixed options opens on Custom.
    QRadioButton* size = choice.Size == SizeOption::Size16    ? optSz16
                         : choice.Size == SizeOption::Size32  ? optSz32
                         : choice.Size == SizeOption::Size48  ? optSz48
                         : choice.Size == SizeOption::Size256 ? optSz256
                                                              : optSzCustom;
    size->setChecked(true);
    if (size == optSzCustom) {
        EnableCustom();
        // Square is set before the texts, so the boxes' textChanged copies across only when the
        // proposal is square.
        chkSquare->setChecked(choice.Square);
        txtWidth->setText(QString::fromStdString(choice.Width));
        txtHeight->setText(QString::fromStdString(choice.Height));
        SetSpinValue(*scrWidth, std::stoi(choice.Width));
        SetSpinValue(*scrHeight, std::stoi(choice.Height));
    } else {
        DisableCustom();
    }
    // Unlisted depths fall through to Alpha, as 32 does: a proposal of 2 bits opens on Alpha.
    QRadioButton* depth = choice.BitDepth == 1   ? optMono
                          : choice.BitDepth == 4 ? optCol16
                          : choice.BitDepth == 8 ? opt256
                          : choice.BitDepth == 24 ? optTrueColor
                                                  : optAlpha;
    depth->setChecked(true);
    chkCompress->setChecked(choice.Compress);
}

FormatChoice frmAttributes::Choice() const
{
    FormatChoice choice;
    // Choice reverses Preset: with 48 x 48 and 256 Colors checked it gives Size48 and BitDepth 8.
    // Width and Height are read even when a fixed size is checked.
    choice.Size = optSz16->isChecked()    ? SizeOption::Size16
                  : optSz32->isChecked()  ? SizeOption::Size32
                  : optSz48->isChecked()  ? SizeOption::Size48
                  : optSz256->isChecked() ? SizeOption::Size256
                                          : SizeOption::Custom;
    choice.Width = txtWidth->text().toStdString();
    choice.Height = txtHeight->text().toStdString();
    choice.Square = chkSquare->isChecked();
    choice.BitDepth = optMono->isChecked()       ? 1
                      : optCol16->isChecked()    ? 4
                      : opt256->isChecked()      ? 8
                      : optTrueColor->isChecked() ? 24
                                                  : 32;
    choice.Compress = chkCompress->isChecked();
    choice.UseCurrent = chkUseCurrent->isChecked();
    return choice;
}

void frmAttributes::Ask()
{
    if (request_.OfferCurrentImage)
        ShowCurrent();
    // Each opener flag is paired with the option it disables; a flag that is false leaves its
    // option as it was.
    const std::pair<bool, QRadioButton*> disabled[] = {{request_.Disable16, optSz16},
                                                        {request_.Disable32, optSz32},
                                                        {request_.Disable48, optSz48},
                                                        {request_.Disable256, optSz256}};
    for (const auto& [off, option] : disabled)
        if (off)
            option->setEnabled(false);
    // The openers that disable the fixed sizes leave only 32 x 32: no custom size either.
    if (request_.Disable16 && request_.Disable48 && request_.Disable256)
        optSzCustom->setEnabled(false);
    // exec blocks until OK, Cancel, Escape or the close box ends the dialog.
    exec();
    // Reset after exec returns, however the dialog was closed.
    request_.OfferCurrentImage = false;
    request_.Disable16 = request_.Disable32 = request_.Disable48 = request_.Disable256 = false;
}

void frmAttributes::ShowCurrent() { chkUseCurrent->setEnabled(true); }

void frmAttributes::EnableCustom() { SetCustomEnabled(true); }

void frmAttributes::DisableCustom() { SetCustomEnabled(false); }

void frmAttributes::SetCustomEnabled(bool enabled)
{
    // The labels are greyed along with the controls they name.
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtWidth, txtHeight, scrWidth, scrHeight, chkSquare, lblWidth, lblHeight})
        control->setEnabled(enabled);
}

bool frmAttributes::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a box for another control of the dialog checks it; switching
    // to another window or opening a menu does not. The dialog filters
    // itself rather than through a BoxCheck: a box destroyed with the focus
    // still on it sends a last FocusOut, which then reaches only the base
    // class instead of checking against controls already gone.
    if ((watched == txtWidth || watched == txtHeight) && event->type() == QEvent::FocusOut) {
        // A FocusOut event is always a QFocusEvent, so the cast holds.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            CheckCustomBox(static_cast<QLineEdit*>(watched));
    }
    // The event is always passed on, never swallowed, so the box still loses the focus normally.
    return QDialog::eventFilter(watched, event);
}

bool frmAttributes::CheckCustomBox(QLineEdit* box)
{
    const bool width = box == txtWidth;
    QScrollBar* bar = width ? scrWidth : scrHeight;
    // CheckSizeBox returns the text the box should show, its number, and whether the typed value
    // was out of range.
    const SizeBoxCheck check = CheckSizeBox(box->text().toStdString());
    // The message comes before the box is rewritten, so the user is told before seeing the new
    // value.
    if (check.OutOfRange)
        ShowInteger256Message(questions_);
    // Compared before the overwrite: the result says whether the user's text was changed.
    const bool corrected = box->text() != QString::fromStdString(check.Text);
    box->setText(QString::fromStdString(check.Text));
    SetSpinValue(*bar, check.Value);
    // With Square the corrected value goes to the other box and bar as well.
    if (chkSquare->isChecked()) {
        (width ? txtHeight : txtWidth)->setText(box->text());
        SetSpinValue(*(width ? scrHeight : scrWidth), check.Value);
    }
    return corrected;
}

void frmAttributes::cmdOKClick()
{
    // Enter in a custom box reaches OK without leaving the box: check both
    // first, and let the user see a corrected value before accepting it.
    if (optSzCustom->isChecked()) {
        // Both boxes are checked before the test, so one click corrects both instead of stopping
        // at the first.
        const bool widthCorrected = CheckCustomBox(txtWidth);
        const bool heightCorrected = CheckCustomBox(txtHeight);
        if (widthCorrected || heightCorrected)
            return;
    }
    // AcceptFormatChoice may ask questions and turn the choice down; the dialog then stays open.
    if (AcceptFormatChoice(request_, Choice(), messagesXml_, questions_))
        accept();
}

void frmAttributes::reject()
{
    // The request gets its proposal back before the dialog closes; Escape and the close box come
    // here too.
    CancelFormatChoice(request_);
    QDialog::reject();
}

} // namespace glimworth
