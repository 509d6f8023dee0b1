/*
 * Builds the update reminder over the banner: a bold title, then a message panel holding the
 * reminder text and the Yes and No buttons. The text comes from the stored date of the last update
 * check and today's date. Yes opens the update page and then closes the dialog as accepted; No
 * closes it as rejected.
 */
#include "glimworth/shell/ui/frm_update.h"

#include <QLabel>
#include <QPushButton>

#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/services/xml_store.h"
#include "glimworth/shell/reminder_texts.h"
#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/shell/ui/shell_controls.h"
#include "glimworth/services/web_pages.h"

namespace glimworth {

frmUpdate::frmUpdate(QWidget* owner, ShellContext& context, const QPixmap& banner) : QDialog(owner), context_(context)
{
    PrepareDialog(*this, "frmUpdate", "Check for Update", 7500, 3000);
    SetBackgroundPicture(*this, banner);

    lblUpdate = AddLabel(this, "lblUpdate", "Check for Update", 240, 1080, 6000, 300, true);
    picMessage = Place(new QWidget(this), "picMessage", 240, 1440, 7020, 1440);
    lblMessage = AddLabel(picMessage, "lblMessage", "", 0, 0, 7020, 700);
    // When the setting is missing it reads as "0", and UpdateReminderText receives that as the
    // last check.
    const std::string lastChecked =
        GetXMLString("Settings\\LastCheckedForUpdate", context_.State.SettingsXml, "0");
    lblMessage->setText(QString::fromStdString(UpdateReminderText(lastChecked, context_.Today())));

    cmdYes = Place(new QPushButton("Yes", picMessage), "cmdYes", 4680, 960, 1095, 345);
    // Pressing Enter presses Yes.
    cmdYes->setDefault(true);
    cmdNo = Place(new QPushButton("No", picMessage), "cmdNo", 5880, 960, 1095, 345);
    connect(cmdYes, &QPushButton::clicked, this, [this] {
        UpdateWeb(context_.Opener, context_.Ask);
        accept();
    });
    connect(cmdNo, &QPushButton::clicked, this, &QDialog::reject);

    SetFormFont(*this, context_.State.UseNewFont);
}

} // namespace glimworth
