/*
 * Builds a folder-icon wizard whose pages all share one area, with ShowPage showing exactly one of
 * them. Next and Back decide what to do from which page is visible and from the changingPicture_
 * flag, not from a stored step number. In Change mode the change page is shown and the buttons
 * become Set Icon and Remove Icon. Otherwise the path runs welcome, picture, previews and
 * per-format adjust, and Finish builds the icon through CreateFolderIcon. The shared state is
 * picture_ (the loaded picture), formats_ (one setting per format), edit_ (the format being
 * adjusted) and newPicture_ (whether picture_ has not yet been applied).
 */
#include "glimworth/wizards/ui/frm_folder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/spin_bar.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/wizards/draw_folder.h"
#include "glimworth/wizards/folder_icon_setting.h"
#include "glimworth/wizards/replace_document.h"
#include "glimworth/services/ui/link_label.h"
#include "glimworth/services/ui/work_events.h"
#include "glimworth/wizards/ui/mask_controls.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "glimworth/wizards/wizard_picture.h"

namespace glimworth {
namespace {

// Every page fills this area; the button bar sits below it, inside the extra 44 pixels of the
// form's height.
constexpr int PageWidth = 470;
constexpr int PageHeight = 326;

// Indexed by format number. The names also build the object names of each format's preview, check
// box and edit link, such as "pic1616", "chk1616" and "lblEdit1616".
const char* const FormatCaptions[FolderFormatCount] = {
    "16 x 16      16", "32 x 32      16", "48 x 48      16", "16 x 16     256", "32 x 32     256",
    "48 x 48    256",  "16 x 16   Alpha", "32 x 32   Alpha", "48 x 48   Alpha"};
const char* const FormatNames[FolderFormatCount] = {"1616", "3216", "4816", "16256", "32256",
                                                    "48256", "16Alpha", "32Alpha", "48Alpha"};

// Every label on these pages wraps its words.
QLabel* Label(QWidget* parent, const QString& text, QRect geometry, const char* name = nullptr)
{
    QLabel* label = MakeLabel(parent, text, geometry, name);
    label->setWordWrap(true);
    return label;
}

// A page title is bold and three points larger than the page font.
QLabel* Title(QWidget* parent, const QString& text)
{
    QLabel* title = Label(parent, text, QRect(16, 12, PageWidth - 32, 24));
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() + 3);
    title->setFont(font);
    return title;
}

// A white-filled label that serves as a picture area.
QLabel* WhiteBox(QWidget* parent, const char* name, QRect geometry)
{
    QLabel* box = Label(parent, "", geometry, name);
    box->setAutoFillBackground(true);
    box->setStyleSheet("background-color: white;");
    return box;
}

} // namespace

frmFolder::frmFolder(WizardContext context, platform::DesktopFolderIcon& desktop, Mode mode, QWidget* parent)
    : QDialog(parent), context_(std::move(context)), desktop_(desktop), art_(FolderArt::Load().value_or(FolderArt{}))
{
    setObjectName("frmFolder");
    setWindowTitle("Create Windows Folder Icon");
    SetDesignFont(*this);
    // The form's height is a page plus the button bar.
    setFixedSize(PageWidth, PageHeight + 44);

    BuildWelcomePage();
    BuildPicturePage();
    BuildPreviewsPage();
    BuildProcessPage();
    BuildAdjustPanel();
    BuildChangePage();

    auto* picButtons = new QFrame(this);
    picButtons->setObjectName("picButtons");
    picButtons->setGeometry(0, PageHeight, PageWidth, 2);
    picButtons->setFrameShape(QFrame::HLine);
    cmdBack = MakeButton(this, "cmdBack", "< &Back", QRect(206, PageHeight + 10, 82, 26));
    cmdNext = MakeButton(this, "cmdNext", "&Next >", QRect(290, PageHeight + 10, 82, 26));
    cmdCancel = MakeButton(this, "cmdCancel", "&Cancel", QRect(380, PageHeight + 10, 82, 26));
    cmdNext->setDefault(true);
    // Back starts disabled because the first create page is the welcome page.
    cmdBack->setEnabled(false);
    connect(cmdNext, &QPushButton::clicked, this, &frmFolder::cmdNextClick);
    connect(cmdBack, &QPushButton::clicked, this, &frmFolder::cmdBackClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const IconDocument& document = context_.State.Document;
    // A document with a file name is offered as the icon on the change page, with the cursor at
    // the end so the file name's end shows.
    if (document.FileNamed) {
        ShowFirstIcon(document.FileName);
        txtIconPath->setText(QString::fromStdString(document.FileName));
        txtIconPath->setCursorPosition(static_cast<int>(txtIconPath->text().size()));
    }
    if (mode == Mode::ChangeIcon) {
        cmdNext->setText(QString::fromStdString(GetLangString("Constants", "SetIcon", "Set Icon")));
        cmdBack->setEnabled(true);
        cmdBack->setText(QString::fromStdString(GetLangString("Constants", "RemoveIcon", "Remove Icon")));
        ShowPage(picChange);
    } else {
        ShowPage(picWelcome);
    }
    SetFormFont(*this, context_.State.UseNewFont);
}

// Every page is placed at the same rectangle, so pages overlap and only visibility tells them
// apart.
QWidget* frmFolder::Page(const char* name)
{
    auto* page = new QWidget(this);
    page->setObjectName(name);
    page->setGeometry(0, 0, PageWidth, PageHeight);
    return page;
}

// Pass one of the six pages; that page becomes visible and all the others are hidden.
void frmFolder::ShowPage(QWidget* page)
{
    for (QWidget* each : {picWelcome, picPicture, picEdit, picProcess, picAdjust, picChange})
        each->setVisible(each == page);
}

void frmFolder::BuildWelcomePage()
{
    picWelcome = Page("picWelcome");
    Title(picWelcome, "Welcome!");
    Label(picWelcome,
          "Welcome to the Folder Icon utility.  There are two easy steps in creating your custom Windows Folder icon.",
          QRect(24, 48, 420, 36));
    Label(picWelcome, "1.  Select your image you want to use", QRect(24, 100, 420, 18))->setStyleSheet("font-weight: bold;");
    Label(picWelcome, "This can either be a Bitmap, JPEG Image, GIF or Icon File.  You can have an optional mask color.",
          QRect(44, 120, 400, 36));
    Label(picWelcome, "2.  Make Adjustments", QRect(24, 170, 420, 18))->setStyleSheet("font-weight: bold;");
    Label(picWelcome,
          "Glimworth will automatically arrange and position you image in the folder icon.  However, you'll still "
          "able to change it for each icon.",
          QRect(44, 190, 400, 36));
    Label(picWelcome, "Please click next to continue.", QRect(24, 260, 420, 18));
}

void frmFolder::BuildPicturePage()
{
    picPicture = Page("picPicture");
    Title(picPicture, "Select Picture");
    Label(picPicture, "Image Path:", QRect(16, 50, 80, 18));
    txtPath = MakeLineEdit(picPicture, "txtPath", "  No Image Selected", QRect(16, 70, 340, 22));
    txtPath->setReadOnly(true);
    cmdBrowse = MakeButton(picPicture, "cmdBrowse", "Browse", QRect(364, 68, 88, 26));
    connect(cmdBrowse, &QPushButton::clicked, this, &frmFolder::cmdBrowseClick);

    auto* picConvertBox = new QFrame(picPicture);
    picConvertBox->setObjectName("picConvertBox");
    picConvertBox->setFrameShape(QFrame::Box);
    picConvertBox->setGeometry(16, 110, 60, 60);
    picConvertBox->setStyleSheet("background-color: white;");
    // The picture box sits 6 pixels inside a white 60-pixel frame.
    picConvert = new PictureBox(picConvertBox);
    picConvert->setObjectName("picConvert");
    picConvert->setGeometry(6, 6, FolderPictureLimit + 1, FolderPictureLimit + 1);
    // Picks the mask colour under the pointer only while the left button alone is held and the
    // mask box is enabled and ticked. Press and move share this handler, so dragging keeps
    // updating the colour. A point where ShownColor gives nothing is ignored.
    const auto pick = [this](QMouseEvent& event) {
        if (event.buttons() == Qt::LeftButton && mask->chkMask->isEnabled() && mask->chkMask->isChecked())
            if (const auto shown = picConvert->ShownColor(event.position().toPoint()))
                mask->SetColor(*shown);
    };
    picConvert->MousePress = pick;
    picConvert->MouseMove = pick;

    barPicture = new QProgressBar(picPicture);
    barPicture->setObjectName("barPicture");
    barPicture->setGeometry(16, 290, 436, 16);
    barPicture->setTextVisible(false);
    barPicture->setRange(0, 100);
    barPicture->hide();

    mask = new MaskControls(picPicture, QRect(96, 118, 180, 98), context_.Ask);
    // The mask controls call back here to redraw the picture with the current key.
    mask->Repaint = [this] { RepaintPicture(); };
}

void frmFolder::BuildPreviewsPage()
{
    picEdit = Page("picEdit");
    Title(picEdit, "Preview Folders");
    // Previews form a grid with a column per size and a row per depth: column 2, row 1 gives left
    // 24 + 296 = 320 and top 46 + 92 = 138.
    for (int format = 0; format < FolderFormatCount; ++format) {
        const int column = FolderSizeIndex(format);
        const int row = FolderDepthIndex(format);
        const int left = 24 + column * 148;
        const int top = 46 + row * 92;
        const std::string name = FormatNames[format];
        QLabel* preview = WhiteBox(picEdit, ("pic" + name).c_str(), QRect(left, top, FolderPreviewSide, FolderPreviewSide));
        picFormats[static_cast<std::size_t>(format)] = preview;
        auto* box = new QCheckBox(FormatCaptions[format], picEdit);
        box->setObjectName(("chk" + name).c_str());
        box->setGeometry(left - 4, top + 52, 120, 20);
        // All formats start ticked.
        box->setChecked(true);
        // clicked fires only for user clicks, so FormatBoxClick's own setChecked does not call it
        // again.
        connect(box, &QCheckBox::clicked, this, [this, format] { FormatBoxClick(format); });
        chkFormats[static_cast<std::size_t>(format)] = box;
        auto* edit = new LinkLabel("edit", picEdit);
        edit->setObjectName(("lblEdit" + name).c_str());
        edit->setGeometry(left + 56, top + 16, 40, 18);
        // Each format's edit link opens the adjust page for that format.
        connect(edit, &LinkLabel::Clicked, this, [this, format] { ShowEdit(format); });
        lblEdits[static_cast<std::size_t>(format)] = edit;
    }
}

void frmFolder::BuildProcessPage()
{
    picProcess = Page("picProcess");
    Title(picProcess, "Processing...");
    Label(picProcess, "Please wait...", QRect(24, 120, 420, 18));
    barProcess = new QProgressBar(picProcess);
    barProcess->setObjectName("barProcess");
    barProcess->setGeometry(24, 144, 420, 18);
    barProcess->setTextVisible(false);
}

void frmFolder::BuildAdjustPanel()
{
    picAdjust = Page("picAdjust");
    Title(picAdjust, "Edit Folder");
    auto* fraPreview = new QGroupBox("Preview", picAdjust);
    fraPreview->setObjectName("fraPreview");
    fraPreview->setGeometry(16, 44, 80, 80);
    picPreview = WhiteBox(fraPreview, "picPreview", QRect(16, 22, FolderPreviewSide, FolderPreviewSide));
    Label(picAdjust, "Size:", QRect(108, 56, 50, 18), "lblSizeLabel");
    lblSize = Label(picAdjust, "", QRect(160, 56, 100, 18), "lblSize");
    Label(picAdjust, "Format:", QRect(108, 78, 50, 18), "lblFormatLabel");
    lblFormat = Label(picAdjust, "", QRect(160, 78, 100, 18), "lblFormat");
    auto* fraPicture = new QGroupBox("Picture", picAdjust);
    fraPicture->setObjectName("fraPicture");
    fraPicture->setGeometry(16, 134, 80, 100);
    picFolderPicture = WhiteBox(fraPicture, "picFolderPicture", QRect(16, 22, FolderPictureLimit + 1, FolderPictureLimit + 1));
    lblChangePicture = new LinkLabel("change", fraPicture);
    lblChangePicture->setObjectName("lblChangePicture");
    lblChangePicture->setGeometry(22, 74, 50, 18);
    connect(lblChangePicture, &LinkLabel::Clicked, this, &frmFolder::lblChangePictureClick);

    const auto group = [this](const char* name, const char* caption, QRect geometry) {
        auto* frame = new QGroupBox(caption, picAdjust);
        frame->setObjectName(name);
        frame->setGeometry(geometry);
        return frame;
    };
    QGroupBox* fraSize = group("fraSize", "Size", QRect(112, 110, 160, 124));
    QGroupBox* fraPosition = group("fraPosition", "Position", QRect(288, 110, 160, 124));
    // Places a caption, a text box and a spin bar on a frame row; rows are 32 pixels apart.
    const auto adjuster = [](QGroupBox* frame, int row, const char* caption, const char* box, const char* bar,
                             int low, int high) {
        Label(frame, caption, QRect(10, 24 + row * 32, 56, 20));
        QLineEdit* text = MakeLineEdit(frame, box, "", QRect(68, 22 + row * 32, 52, 22));
        QScrollBar* scroll = MakeSpinBar(frame, bar, low, high);
        scroll->setGeometry(122, 21 + row * 32, 16, 24);
        return std::pair{text, scroll};
    };
    std::tie(txtWidth, scrWidth) = adjuster(fraSize, 0, "Width:", "txtWidth", "scrWidth", FolderFormat::MinSize, FolderFormat::MaxSize);
    std::tie(txtHeight, scrHeight) = adjuster(fraSize, 1, "Height:", "txtHeight", "scrHeight", FolderFormat::MinSize, FolderFormat::MaxSize);
    std::tie(txtDensity, scrDensity) = adjuster(fraSize, 2, "Density:", "txtDensity", "scrDensity", FolderFormat::MinDensity, FolderFormat::MaxDensity);
    std::tie(txtLeft, scrLeft) = adjuster(fraPosition, 0, "Left:", "txtLeft", "scrLeft", FolderFormat::MinPosition, FolderFormat::MaxPosition);
    std::tie(txtTop, scrTop) = adjuster(fraPosition, 1, "Top:", "txtTop", "scrTop", FolderFormat::MinPosition, FolderFormat::MaxPosition);
    std::tie(txtAngle, scrAngle) = adjuster(fraPosition, 2, "Angle:", "txtAngle", "scrAngle", FolderFormat::MinAngle, FolderFormat::MaxAngle);

    constexpr const char* Integer48 = "Please enter an integer between -48 and 48.";
    // Ties each box and bar to the FolderFormat member it edits, and to the language key and
    // fallback text of the message shown when a typed value lies outside the bar's range.
    adjusters_ = {
        {txtWidth, scrWidth, &FolderFormat::Width, "Integer48", Integer48},
        {txtHeight, scrHeight, &FolderFormat::Height, "Integer48", Integer48},
        {txtLeft, scrLeft, &FolderFormat::Left, "Integer48", Integer48},
        {txtTop, scrTop, &FolderFormat::Top, "Integer48", Integer48},
        {txtAngle, scrAngle, &FolderFormat::Angle, "Integer359", "Please enter an integer between 0 and 359."},
        {txtDensity, scrDensity, &FolderFormat::Density, "Integer256", "Please enter an integer between 0 and 256."},
    };
    // The handlers capture an index and look up adjusters_[i] when called, so the table must keep
    // its size and order after this.
    for (std::size_t i = 0; i < adjusters_.size(); ++i) {
        connect(adjusters_[i].Bar, &QScrollBar::valueChanged, this, [this, i] { AdjustBarChange(adjusters_[i]); });
        connect(adjusters_[i].Box, &QLineEdit::editingFinished, this, [this, i] { AdjustBoxLostFocus(adjusters_[i]); });
    }
    chkChangeAll = new QCheckBox("Set these attributes for all other icons of this size", picAdjust);
    chkChangeAll->setObjectName("chkChangeAll");
    chkChangeAll->setGeometry(112, 250, 340, 20);
}

void frmFolder::BuildChangePage()
{
    picChange = Page("picChange");
    Title(picChange, "Change Folder Icon")->setObjectName("lblChangeIcon");
    Label(picChange, "Here you can customize a folder icon.", QRect(24, 42, 420, 18), "lblHereCustomize");
    Label(picChange, "1.  Select the folder you want to customize", QRect(24, 72, 420, 18), "lblSelectFolder");
    txtSelFolder = MakeLineEdit(picChange, "txtSelFolder", "[no folder selected]", QRect(40, 94, 320, 22));
    cmdChange = MakeButton(picChange, "cmdChange", "&Browse", QRect(368, 92, 84, 26));
    connect(cmdChange, &QPushButton::clicked, this, &frmFolder::cmdChangeClick);
    Label(picChange, "2.  Select the icon you wish to use.", QRect(24, 130, 420, 18), "lblSelectIcon");
    txtIconPath = MakeLineEdit(picChange, "txtIconPath", "[no icon selected]", QRect(40, 152, 320, 22));
    cmdIconBrowse = MakeButton(picChange, "cmdIconBrowse", "&Browse", QRect(368, 150, 84, 26));
    connect(cmdIconBrowse, &QPushButton::clicked, this, &frmFolder::cmdIconBrowseClick);
    picFolderIcon = WhiteBox(picChange, "picFolderIcon", QRect(40, 184, FolderPreviewSide, FolderPreviewSide));
    chkCopy = new QCheckBox("Copy icon to folder (reccomended)", picChange);
    chkCopy->setObjectName("chkCopy");
    chkCopy->setGeometry(100, 196, 300, 20);
    chkCopy->setChecked(true);
    Label(picChange,
          "To set the selected folder to use your custom icon, click Set Icon.  To remove the selected folder's icon, "
          "click Remove Icon.",
          QRect(24, 250, 420, 36), "lblClick");
}

bool frmFolder::AnySelected() const
{
    for (const QCheckBox* box : chkFormats)
        if (box->isChecked())
            return true;
    return false;
}

// Unticking the last ticked format ticks it again, so at least one format is always chosen.
void frmFolder::FormatBoxClick(int format)
{
    if (!AnySelected())
        chkFormats[static_cast<std::size_t>(format)]->setChecked(true);
}

// Only the Next button is relabelled; the key picks the language text ("cmdNext" or "cmdFinish").
void frmFolder::SetCaption(const char* key, const char* text)
{
    cmdNext->setText(QString::fromStdString(GetLangString("Constants", key, text)));
}

void frmFolder::cmdNextClick()
{
    // On the change page Next means Set Icon. A backslash is added to the folder text, and the
    // document's file name is passed only when the document has one. The dialog closes only when
    // SetFolderIcon reports success.
    if (!picChange->isHidden()) {
        txtSelFolder->setText(QString::fromStdString(AddBackslash(txtSelFolder->text().toStdString())));
        const FolderIconRequest request{txtSelFolder->text().toStdString(), txtIconPath->text().toStdString(),
                                        chkCopy->isChecked(),
                                        context_.State.Document.FileNamed ? context_.State.Document.FileName : ""};
        if (SetFolderIcon(request, context_.Ask, desktop_))
            accept();
        return;
    }
    // The editor's floating selection is left alone: Cancel loses nothing.
    SetCaption("cmdNext", "Next >");
    // Welcome to picture: Next is enabled only when a picture is loaded and not yet applied.
    if (!picWelcome->isHidden()) {
        ShowPage(picPicture);
        cmdBack->setEnabled(true);
        cmdNext->setEnabled(!picture_.Empty() && newPicture_);
    } else if (!picPicture->isHidden()) {
        mask->DisableMask();
        if (newPicture_)
            LayOutNewPicture();
        ShowPage(picEdit);
        SetCaption("cmdFinish", "Finish >");
    } else if (!picEdit->isHidden()) {
        SetCaption("cmdFinish", "Finish >");
        LastStep();
    }
}

void frmFolder::cmdBackClick()
{
    // On the change page Back means Remove Icon, and the dialog closes only if the removal
    // succeeds.
    if (!picChange->isHidden()) {
        txtSelFolder->setText(QString::fromStdString(AddBackslash(txtSelFolder->text().toStdString())));
        if (RemoveFolderIcon(txtSelFolder->text().toStdString(), context_.Ask, desktop_))
            accept();
        return;
    }
    SetCaption("cmdNext", "Next >");
    // Checked before the page tests because the picture page is visible while a format's picture
    // is being changed. Going back applies a newly browsed picture to the edited format only, then
    // reopens the adjust page.
    if (changingPicture_) {
        changingPicture_ = false;
        ShowPage(picAdjust);
        if (newPicture_) {
            ChangeFormatPicture(formats_, edit_, picture_, mask->Key());
            newPicture_ = false;
        }
        ShowEdit(edit_);
    } else if (!picPicture->isHidden()) {
        cmdBack->setEnabled(false);
        ShowPage(picWelcome);
        cmdNext->setEnabled(true);
    } else if (!picEdit->isHidden()) {
        newPicture_ = false;
        cmdBack->setEnabled(true);
        ShowPage(picPicture);
        mask->DisableMask();
        mask->chkMask->setEnabled(false);
    } else if (!picAdjust->isHidden()) {
        SetCaption("cmdFinish", "Finish >");
        cmdNext->setEnabled(true);
        ShowPage(picEdit);
        LeaveAdjustPanel();
    }
}

// The bar is shown, repainted and given a pass of the event loop before the long load so it
// appears at once. Loading fills the first half of the bar and fitting the second. If either
// fails, the bar is hidden and the previous picture and path stay.
void frmFolder::cmdBrowseClick()
{
    const auto chosen = AskFileToOpen(context_.Ask, WizardPictureFilter());
    if (!chosen)
        return;
    barPicture->show();
    barPicture->setValue(1);
    repaint();
    PumpWorkEvents();
    BarProgress bar(*barPicture);
    auto picture = LoadWizardPicture(context_.State, context_.Ask, context_.View, *chosen, &bar,
                                     barPicture->maximum() / 2.0);
    if (!picture ||
        !FitWizardPicture(*picture, FolderPictureLimit, {&bar, barPicture->maximum() / 2.0, &context_.View})) {
        barPicture->hide();
        return;
    }
    txtPath->setText(QString::fromStdString(*chosen));
    txtPath->setCursorPosition(static_cast<int>(txtPath->text().size()));
    // While a format's picture is being changed, Next stays disabled and Back applies the picture.
    if (!changingPicture_)
        cmdNext->setEnabled(true);
    picture_ = std::move(*picture);
    picConvert->SetPicture(SurfaceImage(PaintPictureView(picture_, nullptr, ViewBackground::White)));
    barPicture->setValue(90);
    // The colour shown at the picture's top-left corner is offered to the mask controls as the
    // suggested key.
    mask->PresetForPicture(picture_, *picConvert->ShownColor({0, 0}));
    if (mask->chkMask->isChecked()) {
        RepaintPicture();
        mask->EnableMask();
    }
    barPicture->setValue(100);
    barPicture->hide();
    // Set last, so a failed load above leaves the flag as it was.
    newPicture_ = true;
}

// Redraws the picture with the current key so the keyed colour shows as masked.
void frmFolder::RepaintPicture()
{
    const ColourKey key = mask->Key();
    picConvert->SetPicture(SurfaceImage(PaintPictureView(picture_, &key, ViewBackground::White)));
}

// The bar has 20 steps: the layout of all formats counts 11, then each of the nine previews adds
// one, ending at 20.
void frmFolder::LayOutNewPicture()
{
    ShowPage(picProcess);
    barProcess->setRange(0, 20);
    barProcess->setValue(0);
    PumpWorkEvents();
    LayOutAllFormats(formats_, picture_, mask->Key());
    barProcess->setValue(11);
    for (int format : {3, 4, 5, 6, 7, 8, 0, 1, 2}) {
        DrawPreview(format, *picFormats[static_cast<std::size_t>(format)]);
        barProcess->setValue(barProcess->value() + 1);
    }
}

// Draws one format's folder into a preview-sized surface and shows it in the target label.
void frmFolder::DrawPreview(int format, QLabel& target)
{
    WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
    DrawFolder(formats_[static_cast<std::size_t>(format)], format, art_, preview);
    target.setPixmap(QPixmap::fromImage(SurfaceImage(preview)));
}

void frmFolder::LastStep()
{
    // A floating selection is committed and the work saved first, if wanted;
    // Cancel stays on the previews with nothing changed.
    if (!AgreeToReplaceDocument(context_.State, context_.View, context_.Ask))
        return;
    std::array<bool, FolderFormatCount> ticked{};
    int count = 0;
    // The assignment's bool result adds 1 for each ticked format, so count is the number of ticked
    // formats.
    for (int format = 0; format < FolderFormatCount; ++format)
        count += ticked[static_cast<std::size_t>(format)] = chkFormats[static_cast<std::size_t>(format)]->isChecked();
    ShowPage(picProcess);
    // One step more than the ticked formats; the callback advances the bar once per step
    // CreateFolderIcon reports.
    barProcess->setRange(0, count + 1);
    barProcess->setValue(0);
    PumpWorkEvents();
    CreateFolderIcon(context_.State, context_.View, formats_, ticked, art_,
                     [this] { barProcess->setValue(barProcess->value() + 1); });
    // The wizard is accepted before the closing message is shown.
    accept();
    ShowMessage(context_.State.MessagesXml, context_.Ask, "CreateFolderIcon",
                GetLangString("Messages", "CreateFolderIcon",
                              "You've just created a folder icon.  After your done making changes, save your icon "
                              "and then click File->Set Folder Icon to use your folder icon."),
                true, 2, AnswerOK, false, "Tarnwick Glimworth", false);
}

// Loads the format's settings into the adjust page. Each bar's signals are blocked while it is
// set, so AdjustBarChange does not write the values back and redraw once per field; the boxes are
// filled directly.
void frmFolder::ShowEdit(int format)
{
    edit_ = format;
    ShowPage(picAdjust);
    cmdNext->setEnabled(false);
    const FolderFormat& settings = formats_[static_cast<std::size_t>(format)];
    picFolderPicture->setPixmap(
        QPixmap::fromImage(SurfaceImage(PaintPictureView(settings.Picture, nullptr, ViewBackground::White))));
    lblSize->setText(QString::fromStdString(FolderSizeText(format)));
    lblFormat->setText(QString::fromStdString(GetLangString("Constants", FolderDepthText(format), FolderDepthText(format))));
    for (const Adjuster& adjuster : adjusters_) {
        const QSignalBlocker quiet(adjuster.Bar);
        SetSpinValue(*adjuster.Bar, settings.*adjuster.Field);
        adjuster.Box->setText(QString::number(settings.*adjuster.Field));
    }
    UpdateIcon();
}

void frmFolder::UpdateIcon() { DrawPreview(edit_, *picPreview); }

// The bar is the source of the value: it is stored into the edited format, mirrored in the box and
// the preview redrawn.
void frmFolder::AdjustBarChange(const Adjuster& adjuster)
{
    formats_[static_cast<std::size_t>(edit_)].*adjuster.Field = SpinValue(*adjuster.Bar);
    adjuster.Box->setText(QString::number(SpinValue(*adjuster.Bar)));
    UpdateIcon();
}

// A valid integer is rounded half to even (2.5 gives 2, 3.5 gives 4). If the bar can hold it,
// setting the bar lets the bar's change handler store it. Out of range, the field's message is
// shown and the box reverts to the stored value; text that is not a valid integer reverts with no
// message.
void frmFolder::AdjustBoxLostFocus(const Adjuster& adjuster)
{
    const int stored = formats_[static_cast<std::size_t>(edit_)].*adjuster.Field;
    const std::string text = adjuster.Box->text().toStdString();
    if (IsValidInteger(text)) {
        const int value = RoundHalfEvenToInt(*ReadNumber(text));
        if (SpinHolds(*adjuster.Bar, value)) {
            SetSpinValue(*adjuster.Bar, value);
            adjuster.Box->setText(QString::number(value));
            return;
        }
        ShowFailure(context_.Ask, GetLangString("Messages", adjuster.MessageKey, adjuster.MessageText));
    }
    adjuster.Box->setText(QString::number(stored));
}

// With the box ticked, the edited format's settings are copied to the other formats of its size,
// which lie 3 apart: a start of 1 redraws 1, 4 and 7. The edited format's own preview is redrawn
// either way.
void frmFolder::LeaveAdjustPanel()
{
    if (chkChangeAll->isChecked()) {
        CopyToSameSize(formats_, edit_);
        for (int format = FolderSizeIndex(edit_); format < FolderFormatCount; format += 3)
            DrawPreview(format, *picFormats[static_cast<std::size_t>(format)]);
    }
    DrawPreview(edit_, *picFormats[static_cast<std::size_t>(edit_)]);
}

// Reuses the picture page to replace one format's picture: it shows that format's current picture,
// disables the mask and Next, and Back then applies any picture browsed here.
void frmFolder::lblChangePictureClick()
{
    changingPicture_ = true;
    ShowPage(picPicture);
    picConvert->SetPicture(SurfaceImage(
        PaintPictureView(formats_[static_cast<std::size_t>(edit_)].Picture, nullptr, ViewBackground::White)));
    mask->DisableMask();
    cmdNext->setEnabled(false);
    newPicture_ = false;
}

// Shows the top-left preview-sized square of the file's first image, or clears the box when
// nothing can be read.
void frmFolder::ShowFirstIcon(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    const QImage icon = reader.read();
    if (icon.isNull()) {
        picFolderIcon->clear();
        return;
    }
    picFolderIcon->setPixmap(QPixmap::fromImage(icon.copy(0, 0, FolderPreviewSide, FolderPreviewSide)));
}

void frmFolder::cmdChangeClick()
{
    FolderDialogRequest request;
    request.Title = GetLangString("Constants", "SelectFolder", "Please select a folder.");
    const auto folder = context_.Ask.FolderDialog(request);
    // Cancelling the browser empties the folder text.
    txtSelFolder->setText(QString::fromStdString(folder.value_or("")));
    txtSelFolder->setCursorPosition(static_cast<int>(txtSelFolder->text().size()));
}

// A cancelled dialog keeps the current path and preview.
void frmFolder::cmdIconBrowseClick()
{
    const auto chosen =
        AskFileToOpen(context_.Ask, GetLangString("Constants", "OpenIconFilter", "Icon Files (*.ico)|*.ico"));
    if (!chosen)
        return;
    txtIconPath->setText(QString::fromStdString(*chosen));
    ShowFirstIcon(*chosen);
}

} // namespace glimworth
