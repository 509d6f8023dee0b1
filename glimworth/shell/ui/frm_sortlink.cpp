/*
 * Builds the first-run dialog as three page widgets that share one rectangle under the banner,
 * with only the register page left visible. AddPage gives each page its title, and AddCheck places
 * each check box. cmdNextClick treats whichever page is visible as the current step: register,
 * then online, then help. On the help page it gathers all six check boxes into FileTypeChoices,
 * passes them to FinishFileTypes and accepts.
 */
#include "glimworth/shell/ui/frm_sortlink.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/menu_path_text.h"
#include "glimworth/services/ui/twips.h"
#include "glimworth/shell/ui/shell_controls.h"

namespace glimworth {
namespace {
// Page rectangle shared by all three pages, so they overlap exactly and only their visibility
// tells them apart.
constexpr int PageTop = 1080;
constexpr int PageWidth = 7020;
constexpr int PageHeight = 4200;
// Bullet character and a space, put in front of each list line on the online and help pages.
const QString Bullet = QString(QChar(0x2022)) + " ";

// Left is fixed at 120 and converted with Twips like the top, but the size stays 32 by 32
// unconverted, matching the 32-pixel symbol picture.
QLabel* AddSymbol(QWidget* page, const char* name, ShellSymbol symbol, int top)
{
    auto* picture = new QLabel(page);
    picture->setObjectName(name);
    picture->setPixmap(QPixmap::fromImage(SymbolPicture(symbol, 32)));
    picture->setGeometry(Twips(120), Twips(top), 32, 32);
    return picture;
}
} // namespace

// With no owner the dialog is a top-level window.
frmSortlink::frmSortlink(ShellContext& context, const QPixmap& banner) : QDialog(nullptr), context_(context)
{
    PrepareDialog(*this, "frmSortlink", "Register File Types", 7500, 6000);
    SetBackgroundPicture(*this, banner);

    picRegister = AddPage("picRegister", "Register File Types");
    AddLabel(picRegister, "lblTypes",
             "Glimworth will be set as the default editor for the file types checked below.", 0, 360, PageWidth, 300);
    chkICO = AddCheck(picRegister, "chkICO", "Icon Files (*.ico)", 720, 780, true);
    // Each symbol shares its check box's top but sits at left 120, in the margin before the check
    // box at 720.
    AddSymbol(picRegister, "imgICO", ShellSymbol::NewIcon, 780);
    AddLabel(picRegister, "lblICO", "Icons are small graphics that represent files and applications.", 720, 1050,
             6300, 255);
    chkANI = AddCheck(picRegister, "chkANI", "Animated Cursor Files (*.ani)", 720, 1500, true);
    AddSymbol(picRegister, "imgANI", ShellSymbol::AnimatedCursor, 1500);
    AddLabel(picRegister, "lblANI", "Animated Cursors consist of several icons played as an animation.", 720, 1770,
             6300, 255);
    chkCUR = AddCheck(picRegister, "chkCUR", "Cursor Files (*.cur)", 720, 2220, true);
    AddSymbol(picRegister, "imgCUR", ShellSymbol::NewCursor, 2220);
    AddLabel(picRegister, "lblCUR", "Cursors are static mouse pointers.", 720, 2490, 6300, 255);
    // The settings-watch box starts at left 0, outside the indented type rows.
    chkCheck =
        AddCheck(picRegister, "chkCheck", "Tell me if another application changes these settings", 0, 3060, true);

    picOnline = AddPage("picOnline", "Glimworth Online");
    AddLabel(picOnline, "lblOnline1",
             "We are constantly improving Glimworth and there may be a newer version available.", 0, 360, PageWidth,
             500);
    AddLabel(picOnline, "lblOnline2",
             "We recommend that you check for an update now to ensure the best possible Glimworth experience.", 0,
             900, PageWidth, 500);
    AddLabel(picOnline, "lblOnline3", "Visit Glimworth Online to:", 0, 1440, PageWidth, 255);
    AddLabel(picOnline, "lblOnline4", Bullet + "Check for updates", 240, 1740, PageWidth, 255);
    AddLabel(picOnline, "lblOnline5", Bullet + "Sign up for our free newsletter (optional)", 240, 2010, PageWidth,
             255);
    chkOnline = AddCheck(picOnline, "chkOnline", "Go to Glimworth Online now", 0, 3060, true);

    picHelp = AddPage("picHelp", "Getting Started Tutorial");
    AddLabel(picHelp, "lblHelp1",
             "To help you get right down to work with Glimworth, we've created a Getting Started tutorial.", 0, 360,
             PageWidth, 500);
    AddLabel(picHelp, "lblHelp2", "This tutorial covers the following:", 0, 900, PageWidth, 255);
    int top = 1170;
    // Tops step by 270: 1170, 1440, 1710, 1980 and 2250, so the fifth line ends at 2505, above the
    // note at 2700. All five labels share the name lblTopic.
    for (const char* topic : {"Overview of Glimworth", "Converting an image to an icon", "Editing icons and using effects",
                              "Checking your icon and saving", "Using your icon as a file, folder or Favicon."}) {
        AddLabel(picHelp, "lblTopic", Bullet + topic, 240, top, PageWidth, 255);
        top += 270;
    }
    AddLabel(picHelp, "lblNote", MenuPathsUnbroken("Note: You can view this later by clicking Help->Getting Started"),
             0, 2700, PageWidth, 255);
    // Unlike every other box here, the tutorial starts unticked.
    chkHelp = AddCheck(picHelp, "chkHelp", "Show me the Getting Started tutorial", 0, 3060, false);
    // Hidden so that only the register page shows when the dialog opens.
    picOnline->hide();
    picHelp->hide();

    // Being the default button, Next is the one that Enter presses.
    cmdNext = Place(new QPushButton("&Next >", this), "cmdNext", 6165, 5460, 1095, 345);
    cmdNext->setDefault(true);
    connect(cmdNext, &QPushButton::clicked, this, &frmSortlink::cmdNextClick);

    SetFormFont(*this, context_.State.UseNewFont);
}

// Each page takes the shared rectangle at left 240 and gets its title label at its own top-left
// corner.
QWidget* frmSortlink::AddPage(const char* name, const char* title)
{
    auto* page = Place(new QWidget(this), name, 240, PageTop, PageWidth, PageHeight);
    AddLabel(page, "lblTitle", title, 0, 0, PageWidth, 300, true);
    return page;
}

QCheckBox* frmSortlink::AddCheck(QWidget* page, const char* name, const char* caption, int left, int top,
                                  bool ticked)
{
    // Raised by 30 so the box's caption lines up with labels placed at the same top; every box is
    // 6300 wide and 285 high.
    auto* box = Place(new QCheckBox(caption, page), name, left, top - 30, 6300, 285);
    box->setChecked(ticked);
    return box;
}

void frmSortlink::cmdNextClick()
{
    // Checked from the last page back, so the single visible page picks the branch. From the
    // start: register shows, so the else branch moves on to online; the next click moves to help;
    // the third click finishes.
    if (!picHelp->isHidden()) {
        FileTypeChoices choices;
        choices.ICO = chkICO->isChecked();
        choices.ANI = chkANI->isChecked();
        choices.CUR = chkCUR->isChecked();
        choices.KeepChecking = chkCheck->isChecked();
        choices.GoOnline = chkOnline->isChecked();
        choices.ShowTutorial = chkHelp->isChecked();
        // The choices are carried out before accept(), so they take effect only on this last Next.
        FinishFileTypes(context_, choices);
        accept();
    } else if (!picOnline->isHidden()) {
        picOnline->hide();
        picHelp->show();
    } else {
        picRegister->hide();
        picOnline->show();
    }
}

} // namespace glimworth
