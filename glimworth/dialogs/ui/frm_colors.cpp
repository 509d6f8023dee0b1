/*
 * The "Pick Color" dialog. A picker object holds the selected colour and draws the picture for the
 * current tab; presses and moves on the picture go to it, and the boxes and swatch are refreshed
 * from it. The red, green, blue, decimal and hexadecimal boxes are applied when focus leaves them,
 * or on OK for the box that has the focus. The result is written through the dialogColor_
 * reference: the selected colour on OK, InverseColor on Cancel. The constructor builds the
 * controls, sets the font and captions, places the controls and only then shows the colours.
 */
#include "glimworth/dialogs/ui/frm_colors.h"

#include <array>

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "glimworth/dialogs/typed_colour_values.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/colour_texts.h"
#include "glimworth/services/language.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The red, green and blue captions: bold, in their colour, right-aligned.
// Only the weight is their own: face and size follow the dialog's font.
void StyleChannelLabel(QLabel* label, const QColor& color, const char* tip)
{
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(tip);
}

QLabel* AddSwatch(QWidget* parent, const char* name)
{
    QLabel* swatch = AddLabel(parent, name, "");
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setAutoFillBackground(true);
    return swatch;
}

void SetSwatchColor(QLabel* swatch, int32_t color)
{
    QPalette palette = swatch->palette();
    // The stored colour is converted by ToQRgb before it becomes the swatch's background.
    palette.setColor(QPalette::Window, QColor(ToQRgb(color)));
    swatch->setPalette(palette);
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Modal: the answer comes back through dialogColor only, as set by accept or reject.
void frmColors::Pick(int32_t& dialogColor, Questions& questions, bool useNewFont, QWidget* owner)
{
    frmColors dialog(dialogColor, questions, useNewFont, owner);
    dialog.exec();
}

frmColors::frmColors(int32_t& dialogColor, Questions& questions, bool useNewFont, QWidget* owner)
    : QDialog(owner), dialogColor_(dialogColor), questions_(questions),
      picker_(dialogColor, palette().color(QPalette::Window).rgb())
{
    SetUpDialogFrame(*this, "frmColors", "Pick Color");
    BuildControls();
    SetFormFont(*this, useNewFont);
    SetColorsCaptions(*this);
    PlaceControls();

    // A special start colour is shown, and answered by OK, as black.
    dialogColor_ = picker_.StartColor();
    SetSwatchColor(lblOld, picker_.StartColor());
    ShowColor(picker_.StartColor());
    ShowPicture();
}

void frmColors::BuildControls()
{
    Tabs = new QTabBar(this);
    Tabs->setObjectName("Tabs");
    // Tab indices 0 to 2 become picker modes 1 to 3 in TabChanged.
    for (const char* tab : {"Hue", "Sat", "Lum"})
        Tabs->addTab(tab);
    Tabs->setDrawBase(false);
    Tabs->setExpanding(false);
    Tabs->setFocusPolicy(Qt::StrongFocus);
    tabPage_ = new QFrame(this);
    tabPage_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    connect(Tabs, &QTabBar::currentChanged, this, &frmColors::TabChanged);

    picColorBox = new ImageBox(this);
    picColorBox->setObjectName("picColorBox");
    // Clicking the picture takes the focus, so a box being edited gets a FocusOut and is applied
    // before the pick.
    picColorBox->setFocusPolicy(Qt::ClickFocus);
    connect(picColorBox, &ImageBox::PointerPressed, this, [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPointF at) {
        // The picker's answer says whether the boxes and swatch should show its new selected
        // colour; PointerPicked redraws the picture in every case.
        PointerPicked(picker_.MouseDown(button, at.toPoint().x(), at.toPoint().y()));
    });
    connect(picColorBox, &ImageBox::PointerMoved, this, [this](Qt::MouseButtons held, Qt::KeyboardModifiers, QPointF at) {
        PointerPicked(picker_.MouseMove(held, at.toPoint().x(), at.toPoint().y()));
    });
    connect(picColorBox, &ImageBox::PointerReleased, this, [this] { PointerPicked(picker_.MouseUp()); });

    Frame2 = new QFrame(this);
    Frame2->setObjectName("Frame2");
    lblNew = AddLabel(Frame2, "lblNew", "New");
    lblNew->setAlignment(Qt::AlignCenter);
    lblSelColor = AddSwatch(Frame2, "lblSelColor");
    lblOld = AddSwatch(Frame2, "lblOld");
    lblCurrent = AddLabel(Frame2, "lblCurrent", "Current");
    lblCurrent->setAlignment(Qt::AlignCenter);
    lblR = AddLabel(Frame2, "lblR", "Red");
    StyleChannelLabel(lblR, QColor(255, 0, 0), "Red");
    txtRed = AddBox(Frame2, "txtRed");
    lblG = AddLabel(Frame2, "lblG", "Green");
    StyleChannelLabel(lblG, QColor(0, 192, 0), "Green");
    txtGreen = AddBox(Frame2, "txtGreen");
    lblB = AddLabel(Frame2, "lblB", "Blue");
    StyleChannelLabel(lblB, QColor(0, 0, 255), "Blue");
    txtBlue = AddBox(Frame2, "txtBlue");
    txtRed->setToolTip("Red");
    txtGreen->setToolTip("Green");
    txtBlue->setToolTip("Blue");
    lblLong = AddLabel(Frame2, "lblLong", "Long Value:");
    txtLong = AddBox(Frame2, "txtLong");
    lblHex = AddLabel(Frame2, "lblHex", "Hex Value:");
    txtHex = AddBox(Frame2, "txtHex");

    // The etched separator above the buttons (the design's linGrey over linWhite).
    linGrey = EtchedLine(this, "linGrey");

    cmdOK = DialogButton(this, "cmdOK", "&OK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmColors::accept);
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");
    connect(cmdCancel, &QPushButton::clicked, this, &frmColors::reject);
}

QLineEdit* frmColors::AddBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Every value box is watched by the dialog's own eventFilter.
    box->installEventFilter(this);
    return box;
}

// The controls are placed for the font the dialog shows; a change of font
// places them anew.
void frmColors::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Frame2 is null until BuildControls makes it, so a font change that arrives earlier places
    // nothing.
    if (event->type() == QEvent::FontChange && Frame2 != nullptr)
        PlaceControls();
}

void frmColors::accept()
{
    // A box still holding the focus (Enter pressed in it) has had no FocusOut; it is applied
    // first, and a bad decimal value keeps the dialog open.
    for (QLineEdit* box : {txtRed, txtGreen, txtBlue, txtLong, txtHex})
        if (box->hasFocus() && !ApplyBox(box))
            return;
    // Set before closing, so the FocusOut sent while the dialog closes applies nothing.
    closing_ = true;
    dialogColor_ = picker_.SelectedColor();
    QDialog::accept();
}

void frmColors::reject()
{
    closing_ = true;
    // Cancel answers InverseColor instead of leaving the caller's colour in place.
    dialogColor_ = InverseColor;
    QDialog::reject();
}

// Leaving a box applies it. Focus that goes to another window (a message,
// another program) leaves the box as it is. As in Icon Attributes, the
// dialog filters itself, so a box's last FocusOut while the dialog is being
// destroyed applies nothing.
bool frmColors::eventFilter(QObject* watched, QEvent* event)
{
    // Only the value boxes install this filter, so the cast gives one of them.
    if (event->type() == QEvent::FocusOut && !closing_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ApplyBox(qobject_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

bool frmColors::ApplyBox(QLineEdit* box)
{
    // Only the decimal box can fail. The hex box is turned into red, green and blue texts first;
    // the three channel boxes go straight to UseRGB.
    if (box == txtLong)
        return UseLong();
    if (box == txtHex)
        ShowChannelTexts(ChannelTextsOf(HexToLong(txtHex->text().toStdString())));
    UseRGB();
    return true;
}

void frmColors::UseRGB()
{
    std::array<std::string, 3> texts = {txtRed->text().toStdString(), txtGreen->text().toStdString(),
                                        txtBlue->text().toStdString()};
    // The three texts decide the colour and are shown back once ApplyChannelTexts has read them.
    const int32_t color = ApplyChannelTexts(texts);
    ShowChannelTexts(texts);
    ShowColorValues(color);
    dialogColor_ = color;
    picker_.UseTypedColor(color);
    // The blocker switches the bar to the first tab without calling TabChanged; UseTypedColor has
    // already given the picker the colour.
    const QSignalBlocker blocker(Tabs);
    Tabs->setCurrentIndex(0);
    ShowPicture();
}

bool frmColors::UseLong()
{
    const std::optional<int32_t> value = LongBoxValue(txtLong->text().toStdString());
    if (!value) {
        // The boxes keep the colour; the user is told what the box takes.
        txtLong->setText(Text(ColorLongText(picker_.SelectedColor())));
        ShowFailure(questions_, GetLangString("Messages", "LongValue",
                                                  "Please type a whole number from -2147483648 to 2147483647."));
        return false;
    }
    ShowChannelTexts(ChannelTextsOf(*value));
    UseRGB();
    return true;
}

void frmColors::PointerPicked(bool shown)
{
    if (shown)
        ShowColor(picker_.SelectedColor());
    ShowPicture();
}

void frmColors::ShowColor(int32_t color)
{
    ShowChannelTexts(ChannelTextsOf(color));
    ShowColorValues(color);
}

void frmColors::ShowChannelTexts(const std::array<std::string, 3>& texts)
{
    txtRed->setText(Text(texts[0]));
    txtGreen->setText(Text(texts[1]));
    txtBlue->setText(Text(texts[2]));
}

// The new swatch and the hexadecimal and decimal boxes.
void frmColors::ShowColorValues(int32_t color)
{
    SetSwatchColor(lblSelColor, color);
    txtHex->setText(Text(ColorHexText(color)));
    txtLong->setText(Text(ColorLongText(color)));
}

void frmColors::ShowPicture() { picColorBox->SetImage(picker_.Picture()); }

void frmColors::TabChanged(int index)
{
    // Example: the "Sat" tab, index 1, asks the picker for mode 2.
    picker_.ChangeTab(static_cast<PickerMode>(index + 1));
    ShowPicture();
}

void SetColorsCaptions(frmColors& window)
{
    // The title found in the language file replaces the current one; the current title is the
    // fallback.
    window.setWindowTitle(LookUpCaption("frmColors", "Caption", window.windowTitle()));
    LookUpText(window.lblNew, "frmColors", "lblNew");
    LookUpText(window.lblCurrent, "frmColors", "lblCurrent");
    LookUpText(window.lblLong, "frmColors", "lblLong");
    LookUpText(window.lblHex, "frmColors", "lblHex");
    LookUpText(window.lblR, "Constants", "Red");
    LookUpText(window.lblG, "Constants", "Green");
    LookUpText(window.lblB, "Constants", "Blue");
    // The keys are in the order the tabs were added, and the loop stops at the tab count, which is
    // three.
    const char* keys[] = {"Tabs-Hue", "Tabs-Sat", "Tabs-Lum"};
    for (int i = 0; i < window.Tabs->count(); ++i)
        window.Tabs->setTabText(i, LookUpCaption("frmColors", keys[i], window.Tabs->tabText(i)));
    LookUpText(window.cmdOK, "Constants", "cmdOK");
    LookUpText(window.cmdCancel, "Constants", "cmdCancel");
}

} // namespace glimworth
