/*
 * Builds the About dialog entirely in its constructor. Each position and size is given in twips
 * and converted by Twips or Place, except the banner's height and the icon's 48-pixel size, which
 * are in pixels. OK closes the dialog through accept, and the form font is applied last.
 */
#include "glimworth/shell/ui/frm_about.h"

#include <QLabel>
#include <QPushButton>

#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/shell/version_texts.h"
#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {

frmAbout::frmAbout(QWidget* owner, const QPixmap& banner, bool useNewFont) : QDialog(owner)
{
    PrepareDialog(*this, "frmAbout", "About Tarnwick Glimworth", 7500, 4200);

    imgBanner = new QLabel(this);
    imgBanner->setObjectName("imgBanner");
    imgBanner->setPixmap(banner);
    // The width is 7500 twips, the form's own width, converted to pixels. BannerHeight is used as
    // a pixel height as it stands.
    imgBanner->setGeometry(0, 0, Twips(7500), BannerHeight);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName("imgIcon");
    imgIcon->setPixmap(QPixmap::fromImage(ProgramIconPicture(48)));
    // The icon's position is in twips, but its size is 48 x 48 pixels to match the 48-pixel
    // picture.
    imgIcon->setGeometry(Twips(240), Twips(1260), 48, 48);

    lblVID = AddLabel(this, "lblVID", "Tarnwick Glimworth", 1200, 1260, 5000, 300, true);
    lblVersion = AddLabel(this, "lblVersion", QString::fromStdString(AboutVersionLine()), 1200, 1560, 5000, 255);
    lblSoftwareVersion = AddLabel(this, "lblSoftwareVersion", LanguageName, 1200, 1830, 5000, 255);
    AddLabel(this, "lblCopyright", "Copyright (C) Tarnwick. All rights reserved.", 1200, 2280, 6000, 255);
    AddLabel(this, "lblWarning",
             "Glimworth is offered as it is, without any warranty. Windows is a trademark of its owner; Glimworth "
             "is not made by or tied to it.",
             1200, 2580, 6000, 700);

    cmdOK = Place(new QPushButton("OK", this), "cmdOK", 6240, 3660, 1095, 345);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // The font is applied after every child has been created, so it reaches all of them.
    SetFormFont(*this, useNewFont);
}

} // namespace glimworth
