#include "glimworth/shell/ui/frm_update.h"

#include <QLabel>
#include <QPushButton>

#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/shell/reminder_texts.h"
#include "glimworth/shell/shell_pictures.h"
#include "glimworth/shell/ui/shell_controls.h"
#include "glimworth/shell/web_pages.h"

namespace glimworth {

frmUpdate::frmUpdate(QWidget* owner, ShellContext& context, const QPixmap& banner) : QDialog(owner), context_(context)
{
    setObjectName("frmUpdate");
    setWindowTitle("Check for Update");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetDesignFont(*this);
    setFixedSize(Twips(7500), Twips(3000));
    SetBackgroundPicture(*this, banner);

    lblUpdate = AddLabel(this, "lblUpdate", "Check for Update", 240, 1080, 6000, 300, true);
    picMessage = new QWidget(this);
    picMessage->setObjectName("picMessage");
    picMessage->setGeometry(Twips(240), Twips(1440), Twips(7020), Twips(1440));
    lblMessage = AddLabel(picMessage, "lblMessage", "", 0, 0, 7020, 700);
    const std::string lastChecked =
        GetXMLString("Settings\\LastCheckedForUpdate", context_.State.SettingsXml, "0");
    lblMessage->setText(QString::fromStdString(UpdateReminderText(lastChecked, context_.Today())));

    cmdYes = new QPushButton("Yes", picMessage);
    cmdYes->setObjectName("cmdYes");
    cmdYes->setGeometry(Twips(4680), Twips(960), Twips(1095), Twips(345));
    cmdYes->setDefault(true);
    cmdNo = new QPushButton("No", picMessage);
    cmdNo->setObjectName("cmdNo");
    cmdNo->setGeometry(Twips(5880), Twips(960), Twips(1095), Twips(345));
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        UpdateWeb(context_.Opener);
        accept();
    });
    connect(cmdNo, &QPushButton::clicked, this, &QDialog::reject);

    SetFormFont(*this, context_.State.UseNewFont);
}

} // namespace glimworth
