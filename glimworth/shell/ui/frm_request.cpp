/*
 * Builds the request dialog over the banner picture: a label with the request text for the
 * requesting program, two radio choices on a sub-panel, and a default Continue button. The picture
 * choice is enabled and preselected only when the context holds a ConvertPicture callback;
 * otherwise the blank choice is preselected. Continue ends the dialog first and only then starts
 * the callback.
 */
#include "glimworth/shell/ui/frm_request.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/shell/reminder_texts.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {

frmRequest::frmRequest(QWidget* owner, ShellContext& context, const QPixmap& banner)
    : QDialog(owner), context_(context)
{
    PrepareDialog(*this, "frmRequest", "Request", 7500, 3600);
    SetBackgroundPicture(*this, banner);

    lblRequest = AddLabel(this, "lblRequest", QString::fromStdString(RequestText(context_.State.RequestName)), 240,
                          1080, 7020, 700);
    picOptions = Place(new QWidget(this), "picOptions", 240, 1860, 7020, 840);
    optScratch = Place(new QRadioButton("Start with a blank icon", picOptions), "optScratch", 0, 0, 7020, 300);
    optImage = Place(new QRadioButton("Use Glimworth's Convert an Image utility to convert an image I have", picOptions),
                     "optImage", 0, 360, 7020, 300);
    // The wizard is offered only where the window has one.
    const bool wizard = static_cast<bool>(context_.Wizards.ConvertPicture);
    // Without the callback the picture option stays greyed, so only the blank start can be chosen.
    optImage->setEnabled(wizard);
    (wizard ? optImage : optScratch)->setChecked(true);

    cmdContinue = Place(new QPushButton("Continue", this), "cmdContinue", 6165, 3060, 1095, 345);
    cmdContinue->setDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, &frmRequest::cmdContinueClick);

    // Set after every control exists, so the chosen form font reaches all of them.
    SetFormFont(*this, context_.State.UseNewFont);
}

void frmRequest::cmdContinueClick()
{
    // The choice is read before accept(), and the callback is tested again so an empty one is
    // never called.
    const bool convert = optImage->isChecked();
    accept();
    if (convert && context_.Wizards.ConvertPicture)
        context_.Wizards.ConvertPicture();
}

} // namespace glimworth
