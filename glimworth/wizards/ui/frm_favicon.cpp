#include "glimworth/wizards/ui/frm_favicon.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "glimworth/services/ui/form_font.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "glimworth/wizards/favicon.h"

namespace glimworth {
namespace {

QLabel* Step(QWidget* parent, const char* name, const QString& text, int top, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // "<head>" is text, not markup
    label->setObjectName(name);
    label->setGeometry(24, top, 380, 18);
    if (bold)
        label->setStyleSheet("font-weight: bold;");
    return label;
}

} // namespace

frmFavicon::frmFavicon(WizardContext context, std::string desktopFolder, const QPixmap& banner, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), desktopFolder_(std::move(desktopFolder))
{
    setObjectName("frmFavicon");
    setWindowTitle("Favicon Wizard");
    SetDesignFont(*this);
    setFixedSize(420, 300);
    if (!banner.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(banner));
        setPalette(palette);
        setAutoFillBackground(true);
    }

    Step(this, "Label1", "Add icon to web page", 14, true);
    Step(this, "Label6", "Use this wizard after you have created the icon.", 38);
    Step(this, "Label2", "Click Save to save the icon to your desktop.", 72);
    cmdSave = MakeButton(this, "cmdSave", "Save", QRect(40, 94, 80, 26));
    Step(this, "Label3", "Copy the icon to the root directory on your website.", 134);
    Step(this, "Label4", "(http://www.example.com/favicon.ico)", 154);
    Step(this, "Label5", "Add this code to your webpage in the <head> section:", 186);
    txtCode = MakeLineEdit(this, "txtCode", FaviconLinkLine, QRect(40, 208, 290, 22));
    cmdCopy = MakeButton(this, "cmdCopy", "Copy", QRect(336, 206, 64, 26));
    cmdClose = MakeButton(this, "cmdClose", "&Close", QRect(320, 262, 80, 26));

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
