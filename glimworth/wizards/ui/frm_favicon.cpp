/*
 * Builds a fixed-size dialog of three numbered steps for putting the open icon on a web page. An
 * optional banner picture sits at the top left, and every step below is offset by its height. Save
 * hands the shared state, view and question service to SaveFavicon with the desktop folder and
 * leaves the dialog open; Copy puts the link line from the text box on the clipboard; Close
 * accepts the dialog.
 */
#include "glimworth/wizards/ui/frm_favicon.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "glimworth/wizards/favicon.h"

namespace glimworth {
namespace {

constexpr int FormWidth = 500;
constexpr int TextLeft = 52;
constexpr int ButtonWidth = 80;

// Each step's text starts at TextLeft and reaches to 16 pixels short of the form's right edge.
QLabel* Step(QWidget* parent, const char* name, const QString& text, int top, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // "<head>" is text, not markup
    label->setObjectName(name);
    label->setGeometry(TextLeft, top, FormWidth - TextLeft - 16, 18);
    if (bold)
        label->setStyleSheet("font-weight: bold;");
    return label;
}

// The number of a step in a round badge.
QPixmap StepBadge(int number)
{
    constexpr int Side = 24;
    QPixmap badge(Side, Side);
    badge.fill(Qt::transparent);
    QPainter painter(&badge);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x5C, 0x73));
    painter.drawEllipse(QRectF(0.5, 0.5, Side - 1, Side - 1));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, QString::number(number));
    return badge;
}

// Badges stand at x 16, left of the step text. Each badge is placed 3 pixels above its 18-pixel
// label, so both centres meet: the label's centre is 9 below its top, the badge's is 12 below a
// top 3 pixels higher.
void AddStepBadge(QWidget* parent, const char* name, int number, int top)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(StepBadge(number));
    picture->setGeometry(16, top, 24, 24);
}

} // namespace

frmFavicon::frmFavicon(WizardContext context, std::string desktopFolder, const QPixmap& banner, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), desktopFolder_(std::move(desktopFolder))
{
    setObjectName("frmFavicon");
    setWindowTitle("Favicon Wizard");
    SetDesignFont(*this);
    // The banner is the form's background picture, drawn once at the top
    // left as a form picture is; the steps stand below it.
    const int top = banner.isNull() ? 0 : banner.height();
    if (!banner.isNull()) {
        auto* picture = new QLabel(this);
        picture->setObjectName("picBanner");
        picture->setPixmap(banner);
        picture->setGeometry(0, 0, banner.width(), banner.height());
    }
    // The 300 pixels below the banner hold the steps; without a banner the form is 300 pixels
    // tall.
    setFixedSize(FormWidth, top + 300);

    Step(this, "Label1", "Add icon to web page", top + 12, true);
    Step(this, "Label6", "Use this wizard after you have created the icon.", top + 34);
    AddStepBadge(this, "Image1", 1, top + 64);
    Step(this, "Label2", "Click Save to save the icon to your desktop.", top + 67);
    cmdSave = MakeButton(this, "cmdSave", "Save", QRect(TextLeft, top + 90, ButtonWidth, 26));
    EtchedLine(this, "Line1")->setGeometry(16, top + 128, FormWidth - 32, 2);
    AddStepBadge(this, "Image2", 2, top + 140);
    Step(this, "Label3", "Copy the icon to the root directory on your website.", top + 143);
    Step(this, "Label4", "(http://www.example.com/favicon.ico)", top + 163);
    EtchedLine(this, "Line2")->setGeometry(16, top + 192, FormWidth - 32, 2);
    AddStepBadge(this, "Image3", 3, top + 204);
    Step(this, "Label5", "Add this code to your webpage in the <head> section:", top + 207);
    // Copy and Close end where the separating lines end.
    const int buttonLeft = FormWidth - 16 - ButtonWidth;
    // With the sizes above, buttonLeft is 500 - 16 - 80 = 404, so the buttons end at 484, where
    // the lines end (16 + 468), and the code box is 404 - 8 - 52 = 344 pixels wide, leaving an
    // 8-pixel gap before the buttons.
    txtCode = MakeLineEdit(this, "txtCode", FaviconLinkLine, QRect(TextLeft, top + 230, buttonLeft - 8 - TextLeft, 22));
    cmdCopy = MakeButton(this, "cmdCopy", "Copy", QRect(buttonLeft, top + 228, ButtonWidth, 26));
    cmdClose = MakeButton(this, "cmdClose", "&Close", QRect(buttonLeft, top + 264, ButtonWidth, 26));

    // Saving does not close the dialog, so steps 2 and 3 can follow.
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { SaveFavicon(context_.State, context_.View, context_.Ask, desktopFolder_); });
    connect(cmdCopy, &QPushButton::clicked, this, [this] {
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(txtCode->text());
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    SetFormFont(*this, context_.State.UseNewFont);
}

} // namespace glimworth
