/*
 * Builds the start dialog: four page buttons down the left and, on the right, three auto-filled
 * panels sharing one rectangle (welcome, icon tray, open tray) over cursor buttons placed straight
 * on the dialog. Qt stacks later siblings above earlier ones, so the welcome panel, built last,
 * covers the others at first. Each Show method hides the panels that must not show, and the cursor
 * page hides all three. Actions that start work accept the dialog first through CloseFirst and
 * then call the document commands, while Create accepts after its command. done() stores the
 * startup check box once, however the dialog ends.
 */
#include "glimworth/shell/ui/frm_startup.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/mainwindow/preview_painter.h"
#include "glimworth/services/help_and_shell.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/shell/version_texts.h"
#include "glimworth/shell/ui/shell_controls.h"
#include "glimworth/services/web_pages.h"

namespace glimworth {
namespace {

// Page rectangle in pixels, used by the panels and as the offset of the cursor page's controls.
constexpr int PageLeft = 124;
constexpr int PageTop = 12;
constexpr int PageWidth = 424;
constexpr int PageHeight = 330;
constexpr int RecentIconSide = 32;
// Starting grid cell for the recent list; FillRecentFiles widens it when a title needs more room.
constexpr QSize RecentCell(100, 64);

const QColor OpenRest(0x40, 0x40, 0x40);
const QColor OpenHover(0xC0, 0x40, 0x00);
// OpenHover also serves as the resting colour of the footer links, with TutorialHover as their
// hover colour.
const QColor TutorialHover(0xFF, 0x80, 0x00);

// The filled background lets a panel hide whatever lies under it in the same rectangle.
QWidget* Panel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(PageLeft, PageTop, PageWidth, PageHeight);
    panel->setAutoFillBackground(true);
    return panel;
}

// Editable, so any text can be typed; CheckSize checks it on editingFinished. Default 32.
QComboBox* SizeBox(QWidget* parent, const char* name, int left, int top)
{
    auto* box = PlaceInPixels(new QComboBox(parent), name, left, top, 70, 24);
    box->setEditable(true);
    box->addItems({"16", "32", "48", "256"});
    box->setCurrentText("32");
    return box;
}

// The first image of an icon file, at most 32 x 32; the new-icon picture
// when the file does not read.
QIcon RecentIcon(const std::string& path)
{
    // A scratch state and view, so reading a recent file never touches the open document.
    EditorState scratch;
    DocumentView nowhere;
    // Image 0 is painted only when the read succeeds and LastIcon is at least 0.
    if (ReadIconFile(scratch, nowhere, path).Succeeded() && scratch.Document.LastIcon >= 0) {
        QImage image = PaintPreview(scratch.Document, 0, {0xFFFFFF, 0xFFFFFF});
        // Only larger images shrink, keeping their aspect: 48 by 48 becomes 32 by 32, and 64 by 32
        // becomes 32 by 16.
        if (image.width() > RecentIconSide || image.height() > RecentIconSide)
            image = image.scaled(RecentIconSide, RecentIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A smaller image stands in the middle of a full cell, so every
        // entry's caption lines up.
        QPixmap cell(RecentIconSide, RecentIconSide);
        cell.fill(Qt::transparent);
        // The image is centred in the cell: a 32 by 16 image is drawn at (0, 8).
        QPainter(&cell).drawImage((RecentIconSide - image.width()) / 2, (RecentIconSide - image.height()) / 2, image);
        return QIcon(cell);
    }
    return QIcon(QPixmap::fromImage(SymbolPicture(ShellSymbol::NewIcon, RecentIconSide)));
}

} // namespace

frmStartup::frmStartup(QWidget* owner, ShellContext& context) : QDialog(owner), context_(context)
{
    PrepareDialog(*this, "frmStartup", "Welcome to Tarnwick Glimworth!", 8400, 6300);

    // Build order sets the stacking: the cursor widgets lie under the trays, and the welcome panel
    // lies over both trays.
    BuildPageButtons();
    BuildCursorPage();
    BuildIconPage();
    BuildOpenPage();
    BuildWelcome();
    BuildFooter();

    // The fonts first: the recent files' cells are measured in them.
    SetFormFont(*this, context_.State.UseNewFont);
    FillTemplates();
    FillRecentFiles();
}

void frmStartup::BuildWelcome()
{
    picWelcome = Panel(this, "picWelcome");
    QImage watermark(220, 220, QImage::Format_ARGB32_Premultiplied);
    watermark.fill(Qt::transparent);
    QPainter painter(&watermark);
    painter.setOpacity(0.15);
    painter.drawImage(0, 0, ProgramIconPicture(220));
    painter.end();
    // The program icon is drawn at 15% opacity as a faint picture in the panel's lower right.
    PlaceInPixels(new QLabel(picWelcome), "imgWatermark", 196, 100, 220, 220)->setPixmap(QPixmap::fromImage(watermark));
    PlaceInPixels(new QLabel("Welcome to Tarnwick Glimworth!", picWelcome), "lblWelcome", 8, 8, 400, 24)
        ->setStyleSheet("font-size: 14pt; font-weight: bold");
    auto* text = PlaceInPixels(new QLabel("Make a new icon or cursor, turn a picture into an icon, or open a file: choose "
                                  "from the list on the left.",
                                  picWelcome),
                       "lblWelcomeText", 8, 40, 400, 40);
    text->setWordWrap(true);
}

void frmStartup::BuildPageButtons()
{
    const QPixmap frame = QPixmap::fromImage(HoverFramePicture(76));
    // Each button has its 76-pixel hover frame and a centred caption below it; the tops 8, 98, 188
    // and 278 are 90 apart.
    const auto pageButton = [&](const char* name, const char* caption, ShellSymbol symbol, int top) {
        auto* button = PlaceInPixels(new HoverPicture(QPixmap::fromImage(SymbolPicture(symbol, 48)), frame, this), name, 16,
                             top, 76, 76);
        auto* label = PlaceInPixels(new QLabel(caption, this), "lblPage", 4, top + 76, 100, 16);
        label->setAlignment(Qt::AlignHCenter);
        return std::pair{button, label};
    };
    imgIcon = pageButton("imgIcon", "New Icon", ShellSymbol::NewIcon, 8).first;
    imgCursor = pageButton("imgCursor", "New Cursor", ShellSymbol::NewCursor, 98).first;
    // The caption is kept only for Convert, so it can be greyed along with its button.
    const auto [convert, convertCaption] = pageButton("imgConvert", "Convert Image", ShellSymbol::ConvertImage, 188);
    imgConvert = convert;
    imgOpen = pageButton("imgOpen", "Open File", ShellSymbol::OpenFile, 278).first;
    connect(imgIcon, &HoverPicture::Clicked, this, &frmStartup::ShowIconPage);
    connect(imgCursor, &HoverPicture::Clicked, this, &frmStartup::ShowCursorPage);
    connect(imgOpen, &HoverPicture::Clicked, this, &frmStartup::DoOpen);
    connect(imgConvert, &HoverPicture::Clicked, this, &frmStartup::ConvertPicture);
    // The wizard is offered only where the window has one.
    imgConvert->setEnabled(static_cast<bool>(context_.Wizards.ConvertPicture));
    convertCaption->setEnabled(imgConvert->isEnabled());

    picSep = PlaceInPixels(new QFrame(this), "picSep", 110, 8, 2, PageHeight + 8);
    picSep->setFrameShape(QFrame::VLine);
    picSep->setFrameShadow(QFrame::Sunken);
}

void frmStartup::BuildCursorPage()
{
    const QPixmap frame = QPixmap::fromImage(HoverFramePicture(55));
    // These buttons go on the dialog itself, offset into the page rectangle, and show only once
    // every panel above them is hidden.
    const auto cursorButton = [&](const char* name, ShellSymbol symbol, int top, const char* title, const char* text) {
        auto* button = PlaceInPixels(new HoverPicture(QPixmap::fromImage(SymbolPicture(symbol, 40)), frame, this), name,
                             PageLeft + 24, PageTop + top, 55, 55);
        PlaceInPixels(new QLabel(title, this), "lblCursorTitle", PageLeft + 96, PageTop + top + 8, 300, 18)
            ->setStyleSheet("font-weight: bold");
        PlaceInPixels(new QLabel(text, this), "lblCursorText", PageLeft + 96, PageTop + top + 28, 300, 18);
        return button;
    };
    imgCUR = cursorButton("imgCUR", ShellSymbol::NewCursor, 40, "Static Cursor", "Create a static mouse cursor.");
    imgANI = cursorButton("imgANI", ShellSymbol::AnimatedCursor, 130, "Animated Cursor",
                          "Create an animated mouse cursor.");
    connect(imgCUR, &HoverPicture::Clicked, this, [this] { NewCursor(false); });
    connect(imgANI, &HoverPicture::Clicked, this, [this] { NewCursor(true); });
}

void frmStartup::BuildIconPage()
{
    picIconTray = Panel(this, "picIconTray");
    optTemplate = PlaceInPixels(new QRadioButton("Create a blank icon using a template:", picIconTray), "optTemplate", 8, 8,
                        400, 22);
    optTemplate->setChecked(true);
    lblTemplates = PlaceInPixels(new QLabel("Using icon for:", picIconTray), "lblTemplates", 32, 42, 90, 20);
    cboTemplates = PlaceInPixels(new QComboBox(picIconTray), "cboTemplates", 126, 38, 260, 24);
    optCustom = PlaceInPixels(new QRadioButton("Create a blank custom icon:", picIconTray), "optCustom", 8, 84, 400, 22);
    lblWidth = PlaceInPixels(new QLabel("Width:", picIconTray), "lblWidth", 32, 118, 60, 20);
    cboWidth = SizeBox(picIconTray, "cboWidth", 96, 114);
    lblHeight = PlaceInPixels(new QLabel("Height:", picIconTray), "lblHeight", 32, 150, 60, 20);
    cboHeight = SizeBox(picIconTray, "cboHeight", 96, 146);
    lblColors = PlaceInPixels(new QLabel("Colors:", picIconTray), "lblColors", 32, 182, 60, 20);
    cboColors = PlaceInPixels(new QComboBox(picIconTray), "cboColors", 96, 178, 150, 24);
    // Preselects index 4; cmdOKClick clamps the index to 0 through 4 before it reads
    // StartDialogDepths.
    for (const int16_t depth : StartDialogDepths)
        cboColors->addItem(QString::fromStdString(GetDepthName(depth)));
    cboColors->setCurrentIndex(4);
    cmdOK = PlaceInPixels(new QPushButton("Create", picIconTray), "cmdOK", 316, 292, 96, 26);

    // The two radio buttons share one parent and exclude each other, so picking either one toggles
    // optTemplate and calls CheckCustom.
    connect(optTemplate, &QRadioButton::toggled, this, &frmStartup::CheckCustom);
    connect(cboWidth->lineEdit(), &QLineEdit::editingFinished, this, [this] { CheckSize(cboWidth); });
    connect(cboHeight->lineEdit(), &QLineEdit::editingFinished, this, [this] { CheckSize(cboHeight); });
    connect(cmdOK, &QPushButton::clicked, this, &frmStartup::cmdOKClick);
    // Sets the controls' enabled state to match the checked template option.
    CheckCustom();
}

void frmStartup::BuildOpenPage()
{
    picOpenTray = Panel(this, "picOpenTray");
    lstRecent = PlaceInPixels(new QListWidget(picOpenTray), "lstRecent", 0, 0, PageWidth, 260);
    lstRecent->setViewMode(QListView::IconMode);
    lstRecent->setIconSize(QSize(RecentIconSide, RecentIconSide));
    lstRecent->setGridSize(RecentCell);
    // The titles are already cut to length: the view shows them whole.
    lstRecent->setTextElideMode(Qt::ElideNone);
    lstRecent->setMovement(QListView::Static);
    // Child of the list, so the empty-list note sits inside it; FillRecentFiles shows it when
    // there are no entries.
    picRecent = PlaceInPixels(new QLabel("(no recent files)", lstRecent), "picRecent", 0, 0, PageWidth - 4, 40);
    picRecent->setAlignment(Qt::AlignCenter);
    picRecent->hide();
    lblOpen = PlaceInPixels(new LinkLabel("Browse for File...", OpenRest, OpenHover, picOpenTray), "lblOpen", 4, 276, 200, 20);
    // List rows follow recent_ order, since FillRecentFiles adds the items in that order.
    connect(lstRecent, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenRecent(lstRecent->row(item)); });
    connect(lblOpen, &LinkLabel::Clicked, this, &frmStartup::BrowseForFile);
}

void frmStartup::BuildFooter()
{
    lblTutorial = PlaceInPixels(new LinkLabel("Getting Started", OpenHover, TutorialHover, this), "lblTutorial", PageLeft,
                        356, 120, 20);
    lblUpdate = PlaceInPixels(new LinkLabel("Check for Update", OpenHover, TutorialHover, this), "lblUpdate", PageLeft + 130,
                      356, 140, 20);
    lblVersion = PlaceInPixels(new QLabel(QString::fromStdString(StartDialogVersionLine()), this), "lblVersion", 8, 390, 110,
                       20);
    chkStartup = PlaceInPixels(new QCheckBox("Show this on startup", this), "chkStartup", PageLeft, 388, 240, 22);
    chkStartup->setChecked(true);
    cmdClose = PlaceInPixels(new QPushButton("&Close", this), "cmdClose", 452, 384, 96, 26);
    connect(lblTutorial, &LinkLabel::Clicked, this,
            [this] { ShowHelpTopic("Tutorial.htm", context_.Ask, context_.Help); });
    connect(lblUpdate, &LinkLabel::Clicked, this, [this] { UpdateWeb(context_.Opener, context_.Ask); });
    // Close rejects the dialog, and done() still stores the startup choice.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmStartup::FillTemplates()
{
    const TemplateTable& templates = context_.State.Templates;
    for (int i = 0; i < templates.Count(); ++i)
        cboTemplates->addItem(QString::fromStdString(templates.TemplateList[static_cast<std::size_t>(i)].TemplateName));
    // With no templates, checking optCustom unchecks optTemplate; the toggle then calls
    // CheckCustom, which enables the custom controls.
    if (templates.Count() == 0) {
        optTemplate->setEnabled(false);
        optCustom->setChecked(true);
        return;
    }
    const int chosen = context_.View.CurrentTemplate();
    // A stored index out of range falls back to the first template; for example -1 becomes 0.
    cboTemplates->setCurrentIndex(chosen >= 0 && chosen < templates.Count() ? chosen : 0);
}

void frmStartup::FillRecentFiles()
{
    // Kept so that a clicked row can be mapped back to its file path.
    recent_ = RecentEntries(context_.State.SettingsXml);
    for (const RecentEntry& entry : recent_)
        lstRecent->addItem(new QListWidgetItem(RecentIcon(entry.Path), QString::fromStdString(entry.Title)));
    picRecent->setVisible(recent_.empty());
    // Every cell as wide as the widest title needs, so the captions stay in line.
    lstRecent->setGridSize(QSize(std::max(RecentCell.width(), lstRecent->sizeHintForColumn(0)), RecentCell.height()));
}

void frmStartup::CheckCustom()
{
    const bool custom = optCustom->isChecked();
    // Size and colour controls are enabled only for a custom icon, and the template controls only
    // for a template.
    for (QWidget* control : std::initializer_list<QWidget*>{lblWidth, cboWidth, lblHeight, cboHeight, lblColors,
                                                            cboColors})
        control->setEnabled(custom);
    lblTemplates->setEnabled(!custom);
    cboTemplates->setEnabled(!custom);
}

void frmStartup::ShowIconPage()
{
    picOpenTray->hide();
    picIconTray->show();
    picWelcome->hide();
}

// Hiding all three panels uncovers the cursor buttons built underneath them.
void frmStartup::ShowCursorPage()
{
    picIconTray->hide();
    picOpenTray->hide();
    picWelcome->hide();
}

void frmStartup::DoOpen()
{
    picOpenTray->show();
    picIconTray->hide();
    picWelcome->hide();
}

void frmStartup::CheckSize(QComboBox* box)
{
    // Each box keeps the last text this method accepted; text that fails AcceptableSize is
    // replaced by it.
    std::string& accepted = box == cboWidth ? acceptedWidth_ : acceptedHeight_;
    const std::string text = box->currentText().toStdString();
    if (AcceptableSize(text))
        accepted = text;
    else
        box->setCurrentText(QString::fromStdString(accepted));
}

void frmStartup::cmdOKClick()
{
    if (optTemplate->isChecked()) {
        CreateFromTemplate(context_, cboTemplates->currentIndex());
    } else {
        // Enter may press Create before a size box has lost its focus.
        CheckSize(cboWidth);
        CheckSize(cboHeight);
        CreateCustomIcon(context_, acceptedWidth_, acceptedHeight_,
                         StartDialogDepths[std::clamp(cboColors->currentIndex(), 0, 4)]);
    }
    // Accepted after the command has run, unlike the actions that go through CloseFirst.
    accept();
}

void frmStartup::NewCursor(bool animated)
{
    // The dialog is accepted before the cursor is created.
    CloseFirst();
    CreateCursor(context_, animated);
}

void frmStartup::OpenRecent(int row)
{
    // Rows outside the recent list are ignored.
    if (row < 0 || row >= static_cast<int>(recent_.size()))
        return;
    // The path is copied into a local string before the dialog closes and the string is passed on.
    std::string path = recent_[static_cast<std::size_t>(row)].Path;
    CloseFirst();
    OpenDocument(context_.State, context_.View, context_.Ask, path);
}

void frmStartup::BrowseForFile()
{
    CloseFirst();
    std::string path;
    // A new local string is passed in place of a recent file's path.
    OpenDocument(context_.State, context_.View, context_.Ask, path);
}

void frmStartup::ConvertPicture()
{
    // Nothing happens without the callback, even though the button is then disabled anyway.
    if (!context_.Wizards.ConvertPicture)
        return;
    CloseFirst();
    context_.Wizards.ConvertPicture();
}

void frmStartup::CloseFirst() { accept(); }

void frmStartup::done(int result)
{
    // closed_ makes the startup choice be stored only on the first call, however many times done()
    // runs.
    if (!closed_) {
        closed_ = true;
        StoreStartupChoice(context_.State.SettingsXml, chkStartup->isChecked());
    }
    QDialog::done(result);
}

} // namespace glimworth
