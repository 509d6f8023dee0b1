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
    setObjectName("frmRequest");
    setWindowTitle("Request");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetDesignFont(*this);
    setFixedSize(Twips(7500), Twips(3600));
    SetBackgroundPicture(*this, banner);

    lblRequest = AddLabel(this, "lblRequest", QString::fromStdString(RequestText(context_.State.RequestName)), 240,
                          1080, 7020, 700);
    picOptions = new QWidget(this);
    picOptions->setObjectName("picOptions");
    picOptions->setGeometry(Twips(240), Twips(1860), Twips(7020), Twips(840));
    optScratch = new QRadioButton("Start with a blank icon", picOptions);
    optScratch->setObjectName("optScratch");
    optScratch->setGeometry(0, 0, Twips(7020), Twips(300));
    optImage = new QRadioButton("Use Glimworth's Convert an Image utility to convert an image I have", picOptions);
    optImage->setObjectName("optImage");
    optImage->setGeometry(0, Twips(360), Twips(7020), Twips(300));
    // The wizard is offered only where the window has one.
    const bool wizard = static_cast<bool>(context_.Wizards.ConvertPicture);
    optImage->setEnabled(wizard);
    (wizard ? optImage : optScratch)->setChecked(true);

    cmdContinue = new QPushButton("Continue", this);
    cmdContinue->setObjectName("cmdContinue");
    cmdContinue->setGeometry(Twips(6165), Twips(3060), Twips(1095), Twips(345));
    cmdContinue->setDefault(true);
    connect(cmdContinue, &QPushButton::clicked, this, &frmRequest::cmdContinueClick);

    SetFormFont(*this, context_.State.UseNewFont);
}

void frmRequest::cmdContinueClick()
{
    const bool convert = optImage->isChecked();
    accept();
    if (convert && context_.Wizards.ConvertPicture)
        context_.Wizards.ConvertPicture();
}

} // namespace glimworth
