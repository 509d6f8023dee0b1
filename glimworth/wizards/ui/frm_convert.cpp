/*
 * A two-page dialog that turns a picture file into icon images. The picture page loads a picture
 * through Browse or a drop. It shows the picture with the mask colour's effect and lets the user
 * crop it, either by dragging in imgSelect or by typing in four boxes; both paths share crop_. The
 * formats page lists the chosen template's formats, all selected, and previews the current one
 * from source_, which is rebuilt each time Next is pressed. Finish passes source_ and the selected
 * rows to CreateIconsFromPicture, and RunConvertWizard reports whether icons were made.
 */
#include "glimworth/wizards/ui/frm_convert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/wizards/picture_to_icon.h"
#include "glimworth/services/ui/link_label.h"
#include "glimworth/services/ui/work_events.h"
#include "glimworth/wizards/ui/mask_controls.h"
#include "glimworth/wizards/ui/wizard_widgets.h"
#include "glimworth/wizards/wizard_picture.h"

namespace glimworth {
namespace {

constexpr int PageWidth = 486;
constexpr int PageHeight = 360;
// The side of the square area in which the picture is centred, one screen pixel per cell.
constexpr int ViewSide = 300;
// Where the progress page waits until Finish brings it into view.
constexpr int OutOfSight = 2000;

// The eyedropper's 13 x 13 picture.
QIcon EyedropperIcon()
{
    // A transparent pixmap leaves only the drawn pen and tip visible on the button.
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(2, 11, 8, 5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(9, 4), 2, 2);
    return QIcon(pixmap);
}

// A framed panel with a centred label. A progress bar is added, and returned through bar, only
// when bar is not null.
QWidget* WaitPanel(QWidget* parent, const char* name, const QString& text, QRect geometry, QProgressBar** bar)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setGeometry(geometry);
    MakeLabel(panel, text, QRect(8, 6, geometry.width() - 16, 18))->setAlignment(Qt::AlignCenter);
    if (bar) {
        *bar = new QProgressBar(panel);
        (*bar)->setGeometry(8, 28, geometry.width() - 16, 18);
        (*bar)->setTextVisible(false);
    }
    return panel;
}

} // namespace

frmConvert::frmConvert(WizardContext context, QWidget* parent) : QDialog(parent), context_(std::move(context))
{
    setObjectName("frmConvert");
    setWindowTitle("Convert Image to Icon");
    SetDesignFont(*this);
    // The extra 48 pixels hold the button row below the pages.
    setFixedSize(PageWidth, PageHeight + 48);
    setAcceptDrops(true);

    // The pages are built before the template code below, because BuildFormatsPage creates
    // cboTemplates and lstTemplates.
    BuildPicturePage();
    BuildFormatsPage();
    BuildProgressPage();
    const int buttonsTop = PageHeight + 12;
    cmdHelp = MakeButton(this, "cmdHelp", "&Help", QRect(8, buttonsTop, 78, 26));
    cmdBack = MakeButton(this, "cmdBack", "&Back", QRect(230, buttonsTop, 78, 26));
    cmdOK = MakeButton(this, "cmdOK", "&Next", QRect(312, buttonsTop, 78, 26));
    cmdCancel = MakeButton(this, "cmdCancel", "&Cancel", QRect(400, buttonsTop, 78, 26));
    cmdOK->setDefault(true);
    cmdBack->setEnabled(false);
    cmdOK->setEnabled(false); // Next waits for a picture
    connect(cmdOK, &QPushButton::clicked, this, &frmConvert::cmdOKClick);
    connect(cmdBack, &QPushButton::clicked, this, &frmConvert::cmdBackClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { context_.ShowHelp("Convert.htm"); });

    // The templates, and the main window's choice; "Custom" takes the third,
    // or the first when there are fewer.
    const TemplateTable& templates = context_.State.Templates;
    // The combo is filled in table order, so its index is the template index that ChosenTemplate
    // relies on.
    for (int t = 0; t < templates.Count(); ++t)
        cboTemplates->addItem(QString::fromStdString(templates.TemplateList[static_cast<std::size_t>(t)].TemplateName));
    int chosen = context_.View.CurrentTemplate();
    if (chosen < 0 || chosen >= templates.Count())
        chosen = templates.Count() > 2 ? 2 : 0;
    cboTemplates->setCurrentIndex(chosen);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the list
    // is filled here by a direct call.
    cboTemplatesClick();
    connect(cboTemplates, &QComboBox::activated, this, [this] { cboTemplatesClick(); });
    // The form font is applied last, once every widget exists.
    SetFormFont(*this, context_.State.UseNewFont);
}

void frmConvert::BuildPicturePage()
{
    picImage = new QWidget(this);
    picImage->setObjectName("picImage");
    picImage->setGeometry(0, 0, PageWidth, PageHeight);

    Frame1 = new QGroupBox("Image", picImage);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(8, 4, 318, 350);
    picConverCon = new QFrame(Frame1);
    picConverCon->setObjectName("picConverCon");
    picConverCon->setGeometry(9, 20, ViewSide, ViewSide);
    picConverCon->setAutoFillBackground(true);
    // The picture box stays hidden until a picture loads.
    picConvert = new PictureBox(picConverCon);
    picConvert->setObjectName("picConvert");
    picConvert->hide();
    shpSelect = new QFrame(picConvert);
    shpSelect->setObjectName("shpSelect");
    shpSelect->setStyleSheet("border: 1px dashed #000000;");
    // The dashed outline only shows the crop; mouse events pass through it.
    shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgSelect = new QWidget(picConvert);
    imgSelect->setObjectName("imgSelect");
    // Mouse tracking lets button-less moves reach eventFilter, which sets the resize cursors on
    // hover.
    imgSelect->setMouseTracking(true);
    imgSelect->installEventFilter(this);
    picNoImage = MakeLabel(picConverCon, "No Image Loaded", QRect(0, 120, ViewSide, 20), "picNoImage");
    picNoImage->setAlignment(Qt::AlignCenter);
    cmdBrowse = MakeButton(picConverCon, "cmdBrowse", "Select Image", QRect(100, 148, 100, 26));
    connect(cmdBrowse, &QPushButton::clicked, this, &frmConvert::Browse);
    lblBrowse = new LinkLabel("Change Image", Frame1);
    lblBrowse->setObjectName("lblBrowse");
    lblBrowse->setGeometry(9, 325, 80, 18);
    connect(lblBrowse, &LinkLabel::Clicked, this, [this] { Browse(); });
    lblPath = MakeLabel(Frame1, "(no image selected)", QRect(96, 325, 212, 18), "lblPath");

    // One left click with the eyedropper down picks a colour, then releases the button; the
    // toggled signal restores the arrow cursor.
    picConvert->MousePress = [this](QMouseEvent& event) {
        if (event.button() == Qt::LeftButton && chkPickColor->isChecked()) {
            PickColorAt(event.position().toPoint());
            RepaintPicture();
            chkPickColor->setChecked(false);
        }
    };
    // Dragging with the left button keeps picking colours while the mask is on and enabled.
    picConvert->MouseMove = [this](QMouseEvent& event) {
        if (event.buttons() == Qt::LeftButton && mask->chkMask->isEnabled() && mask->chkMask->isChecked())
            PickColorAt(event.position().toPoint());
    };

    chkCrop = new QCheckBox("Crop", picImage);
    chkCrop->setObjectName("chkCrop");
    chkCrop->setGeometry(342, 6, 120, 18);
    chkCrop->setEnabled(false);
    connect(chkCrop, &QCheckBox::toggled, this, &frmConvert::CropVis);
    fraCrop = new QGroupBox(picImage);
    fraCrop->setObjectName("fraCrop");
    fraCrop->setGeometry(334, 16, 144, 118);
    const std::pair<const char*, const char*> boxes[] = {
        {"Left:", "txtLeft"}, {"Top:", "txtTop"}, {"Width:", "txtWidth"}, {"Height:", "txtHeight"}};
    QLineEdit** fields[] = {&txtLeft, &txtTop, &txtWidth, &txtHeight};
    for (int i = 0; i < 4; ++i) {
        // The label name is the field name after "txt": "txtLeft" gives "lblLeft".
        const std::string labelName = std::string("lbl") + (boxes[i].second + 3);
        MakeLabel(fraCrop, boxes[i].first, QRect(10, 18 + 24 * i, 50, 20), labelName.c_str());
        QLineEdit* box = MakeLineEdit(fraCrop, boxes[i].second, "", QRect(64, 18 + 24 * i, 66, 20));
        *fields[i] = box;
        // textEdited fires only on typing, not on setText, so SetTextBoxes does not feed back into
        // CropBoxChanged. editingFinished then limits the typed rectangle.
        connect(box, &QLineEdit::textEdited, this, [this, box] { CropBoxChanged(box); });
        connect(box, &QLineEdit::editingFinished, this, &frmConvert::CropRelease);
    }
    // The crop outline, handles and boxes start hidden and disabled.
    CropVis(false);

    mask = new MaskControls(picImage, QRect(334, 150, 144, 98), context_.Ask);
    mask->Repaint = [this] { RepaintPicture(); };
    chkPickColor = new QPushButton(mask->fraMask);
    chkPickColor->setObjectName("chkPickColor");
    chkPickColor->setGeometry(126, 20, 24, 22);
    // move replaces the x given above, placing the button 30 pixels from the mask frame's right
    // edge.
    chkPickColor->move(mask->fraMask->width() - 30, 20);
    chkPickColor->setCheckable(true);
    chkPickColor->setIcon(EyedropperIcon());
    chkPickColor->setIconSize(QSize(13, 13));
    connect(chkPickColor, &QPushButton::toggled, this, &frmConvert::chkPickColorClick);

    picWait = WaitPanel(picImage, "picWait", "Please Wait...Processing Image", QRect(334, 262, 144, 54), &barPicture);
    barPicture->setObjectName("barPicture");
    picWait->hide();
}

void frmConvert::BuildFormatsPage()
{
    picIcons = new QWidget(this);
    picIcons->setObjectName("picIcons");
    picIcons->setGeometry(0, 0, PageWidth, PageHeight);
    picIcons->hide();
    MakeLabel(picIcons, "Using icon for:", QRect(8, 10, 90, 20));
    cboTemplates = new QComboBox(picIcons);
    cboTemplates->setObjectName("cboTemplates");
    cboTemplates->setGeometry(100, 8, 200, 24);
    lstTemplates = new QListWidget(picIcons);
    lstTemplates->setObjectName("lstTemplates");
    lstTemplates->setGeometry(8, 40, 200, 280);
    // In multi-selection mode each click toggles a row without clearing the others.
    lstTemplates->setSelectionMode(QAbstractItemView::MultiSelection);
    // A click previews the row it makes current. Selection changes only update the Finish button.
    connect(lstTemplates, &QListWidget::itemClicked, this, [this] { PreviewCurrentFormat(); });
    connect(lstTemplates, &QListWidget::itemSelectionChanged, this, &frmConvert::UpdateFinish);
    chkGrid = new QCheckBox("Show Transparency Grid", picIcons);
    chkGrid->setObjectName("chkGrid");
    chkGrid->setGeometry(8, 328, 200, 20);
    connect(chkGrid, &QCheckBox::toggled, this, [this] {
        // Grid changes do not redraw while the picture page's wait panel shows.
        if (picWait->isHidden())
            PreviewCurrentFormat();
    });
    // The extra 2 pixels leave room for the box frame around the 256-pixel preview.
    picPreview = MakeLabel(picIcons, "", QRect(218, 40, ConvertPreviewSide + 2, ConvertPreviewSide + 2), "picPreview");
    picPreview->setFrameShape(QFrame::Box);
    picPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIconWait = WaitPanel(picIcons, "picIconWait", "Please Wait...Preparing Preview", QRect(246, 150, 200, 32), nullptr);
    picIconWait->hide();
}

void frmConvert::BuildProgressPage()
{
    picProcessing = WaitPanel(this, "picProcessing", "Please Wait...Creating Icons",
                              QRect(OutOfSight, 140, PageWidth - 16, 56), &barProcess);
    barProcess->setObjectName("barProcess");
}

void frmConvert::cboTemplatesClick()
{
    lstTemplates->clear();
    // The list is disabled while it is refilled, and PreviewCurrentFormat returns early on a
    // disabled list.
    lstTemplates->setEnabled(false);
    const int chosen = ChosenTemplate();
    if (chosen >= 0) {
        const TemplateEntry& entry = context_.State.Templates.TemplateList[static_cast<std::size_t>(chosen)];
        for (int k = 0; k <= entry.LastFormat; ++k) {
            const TemplateFormat& format = entry.Formats[static_cast<std::size_t>(k)];
            auto* line = new QListWidgetItem(QString::fromStdString(std::to_string(format.MaxX + 1) + " x " +
                                                                    std::to_string(format.MaxY + 1) + "  " +
                                                                    GetDepthName(format.BitDepth)),
                                             lstTemplates);
            // Every format starts selected.
            line->setSelected(true);
        }
    }
    lstTemplates->setEnabled(true);
    // NoUpdate makes row 0 current without toggling its selection, so the preview has a row to
    // show.
    lstTemplates->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    PreviewCurrentFormat();
    UpdateFinish();
}

int frmConvert::ChosenTemplate() const { return cboTemplates->currentIndex(); }

void frmConvert::Browse()
{
    if (const auto chosen = AskFileToOpen(context_.Ask, WizardPictureFilter()))
        LoadConvert(*chosen);
}

void frmConvert::LoadConvert(const std::string& fileName)
{
    // The wait panel is shown and events are pumped so that it paints before the slow load starts.
    picWait->show();
    picWait->raise();
    barPicture->setRange(0, 100);
    barPicture->setValue(1);
    repaint();
    PumpWorkEvents();

    BarProgress bar(*barPicture);
    const double half = barPicture->maximum() / 2.0;
    auto picture = LoadWizardPicture(context_.State, context_.Ask, context_.View, fileName, &bar, half);
    // If loading or fitting fails, picture_, the crop and the mask are left as they were; only the
    // wait panel is hidden.
    if (!picture || !FitWizardPicture(*picture, ConvertPictureLimit, {&bar, half, &context_.View})) {
        picWait->hide();
        return;
    }
    picture_ = std::move(*picture);
    hasPicture_ = true;
    lblPath->setText(QString::fromStdString(GetFileName(fileName)));

    // The mask is preset with the colour of the picture's top-left cell.
    mask->PresetForPicture(picture_, picture_.at(0, 0, PixelSlab::ColourPlane));
    // The mask is turned on only for a picture that brings no fully transparent cell of its own.
    const bool useMask = !HasFullyTransparentCell(picture_);
    {
        // Blocking chkMask's signals keeps setChecked from running its handlers; EnableMask or
        // DisableMask is called explicitly below.
        const QSignalBlocker quiet(mask->chkMask);
        mask->chkMask->setChecked(useMask);
    }
    if (useMask)
        mask->EnableMask();
    else
        mask->DisableMask();

    const int width = picture_.MaxX() + 1;
    const int height = picture_.MaxY() + 1;
    // The picture is centred in the 300-pixel area with integer halves: a 100-cell width gives x =
    // 150 - 50 = 100.
    picConvert->setGeometry(ViewSide / 2 - width / 2, ViewSide / 2 - height / 2, width, height);
    picConvert->show();
    chkCrop->setEnabled(true);
    // Each new picture resets the crop to the whole picture. CropRelease then limits it, sets
    // hitArea_ and fills the boxes.
    crop_ = {0, 0, width, height};
    CropRelease();
    // The Crop box keeps its checked state from the previous picture.
    CropVis(chkCrop->isChecked());
    RepaintPicture();
    cmdBrowse->hide();
    picNoImage->hide();
    picWait->hide();
    cmdOK->setEnabled(true);
}

void frmConvert::RepaintPicture()
{
    // Nothing is painted before a picture has loaded.
    if (!hasPicture_)
        return;
    const ColourKey key = mask->Key();
    picConvert->SetPicture(SurfaceImage(PaintPictureView(picture_, &key, ViewBackground::Checkerboard)));
}

void frmConvert::chkPickColorClick(bool down)
{
    picConvert->setCursor(down ? Qt::CrossCursor : Qt::ArrowCursor);
    // While the eyedropper is down imgSelect is hidden, so clicks inside the crop reach
    // picConvert's MousePress.
    imgSelect->setVisible(!down && chkCrop->isChecked());
}

void frmConvert::PickColorAt(QPoint at)
{
    if (const auto shown = picConvert->ShownColor(at))
        mask->SetColor(*shown);
}

void frmConvert::CropVis(bool show)
{
    shpSelect->setVisible(show);
    imgSelect->setVisible(show && !chkPickColor->isChecked());
    fraCrop->setEnabled(show);
}

// picConvert matches the picture cell for cell, so crop coordinates are also the outline's pixel
// coordinates.
void frmConvert::ShowOutline(const CropRect& rect) { shpSelect->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height); }

void frmConvert::SetTextBoxes()
{
    txtWidth->setText(QString::number(crop_.Width));
    txtHeight->setText(QString::number(crop_.Height));
    txtLeft->setText(QString::number(crop_.Left));
    txtTop->setText(QString::number(crop_.Top));
}

void frmConvert::CropRelease()
{
    // hitArea_ is a snapshot of the limited crop. It is the base for the next drag and for the
    // hover zones.
    crop_ = LimitCrop(crop_, picture_.MaxX() + 1, picture_.MaxY() + 1);
    hitArea_ = crop_;
    ShowOutline(crop_);
    imgSelect->setGeometry(crop_.Left, crop_.Top, crop_.Width, crop_.Height);
    SetTextBoxes();
}

void frmConvert::CropBoxChanged(QLineEdit* box)
{
    const std::string text = box->text().toStdString();
    // Text that is not a valid integer is ignored, and crop_ keeps its last value.
    if (!IsValidInteger(text))
        return;
    const int value = RoundHalfEvenToInt(*ReadNumber(text));
    if (box == txtWidth)
        crop_.Width = value;
    else if (box == txtHeight)
        crop_.Height = value;
    else if (box == txtLeft)
        crop_.Left = value;
    else
        crop_.Top = value;
    // A typed value only moves the outline. crop_ is limited to the picture when editing finishes,
    // through CropRelease.
    ShowOutline(crop_);
}

bool frmConvert::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgSelect)
        return QDialog::eventFilter(watched, event);
    // Events on imgSelect that are not mouse events go on to the default handling.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return QDialog::eventFilter(watched, event);
    const QPoint at = mouse->position().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            dragStart_ = at;
            // A press starts a move only when the hover left the all-ways cursor, that is inside
            // the crop. Edge drags are chosen during hover.
            if (imgSelect->cursor().shape() == Qt::SizeAllCursor)
                drag_ = CropDrag::Move;
        }
        return true;
    case QEvent::MouseMove: {
        // A button-less move ends any drag, so hovering picks the zone afresh.
        if (mouse->buttons() == Qt::NoButton)
            drag_ = CropDrag::None;
        if (drag_ != CropDrag::Move) {
            // Hover zones are measured against hitArea_'s size, because imgSelect covers hitArea_.
            const CropDrag zone = HoverZone(at.x(), at.y(), hitArea_.Width, hitArea_.Height);
            const bool sideways = zone == CropDrag::LeftEdge || zone == CropDrag::RightEdge;
            if (zone != CropDrag::Move) {
                imgSelect->setCursor(sideways ? Qt::SizeHorCursor : Qt::SizeVerCursor);
                // Hovering over an edge arms drag_ with that edge, so a following press drags the
                // edge rather than moving the crop.
                if (drag_ == CropDrag::None)
                    drag_ = zone;
            } else if (drag_ == CropDrag::None) {
                imgSelect->setCursor(Qt::SizeAllCursor);
            }
        }
        if (mouse->buttons() & Qt::LeftButton && drag_ != CropDrag::None) {
            // Each move rebuilds the crop from hitArea_ and the press point, not from the previous
            // move.
            crop_ = DragCrop(hitArea_, drag_, dragStart_.x(), dragStart_.y(), at.x(), at.y());
            ShowOutline(crop_);
            SetTextBoxes();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            CropRelease();
        return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

void frmConvert::dragEnterEvent(QDragEnterEvent* event)
{
    // File drags are accepted only while the picture page shows.
    if (event->mimeData()->hasUrls() && !picImage->isHidden())
        event->acceptProposedAction();
}

void frmConvert::dropEvent(QDropEvent* event)
{
    const QPoint at = picConverCon->mapFrom(this, event->position().toPoint());
    const auto urls = event->mimeData()->urls();
    // The drop must land inside the picture area. Only the first URL is used, and it must be a
    // local file.
    if (!picConverCon->rect().contains(at) || urls.isEmpty() || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    LoadConvert(urls.front().toLocalFile().toStdString());
}

void frmConvert::cmdOKClick()
{
    // On the picture page Next switches to the formats page. On the formats page the same button
    // is Finish.
    if (!picImage->isHidden()) {
        picImage->hide();
        picIcons->show();
        cmdBack->setEnabled(true);
        cmdOK->setText("Finish");
        // PreviewIcons rebuilds source_ on each entry, so crop and mask changes made since the
        // last visit apply.
        PreviewIcons();
        UpdateFinish();
    } else {
        Finish();
    }
}

void frmConvert::cmdBackClick()
{
    picImage->show();
    picIcons->hide();
    cmdBack->setEnabled(false);
    cmdOK->setText(QString::fromStdString(GetLangString("Constants", "cmdNext", "&Next")));
    // Back re-enables Next only when a picture is loaded.
    cmdOK->setEnabled(hasPicture_);
}

void frmConvert::UpdateFinish()
{
    // Only the formats page's Next depends on the list; the picture page sets its own state.
    if (!picIcons->isHidden())
        cmdOK->setEnabled(!lstTemplates->selectedItems().isEmpty());
}

void frmConvert::PreviewIcons()
{
    if (!hasPicture_)
        return;
    picPreview->clear();
    // The crop applies only while Crop is checked; otherwise the whole picture is used.
    source_ = PrepareConvertSource(picture_, chkCrop->isChecked() ? &crop_ : nullptr, mask->Key());
    PreviewCurrentFormat();
}

void frmConvert::PreviewCurrentFormat()
{
    const int chosen = ChosenTemplate();
    const int line = lstTemplates->currentRow();
    // Several signals call this, so it returns while the page is hidden, the list is disabled, no
    // picture is loaded or no row is current.
    if (picIcons->isHidden() || !lstTemplates->isEnabled() || !hasPicture_ || chosen < 0 || line < 0)
        return;
    // Disabling the list during drawing makes calls from signals raised meanwhile return early.
    lstTemplates->setEnabled(false);
    picIconWait->show();
    picIconWait->raise();
    picPreview->clear();
    const TemplateFormat& format =
        context_.State.Templates.TemplateList[static_cast<std::size_t>(chosen)].Formats[static_cast<std::size_t>(line)];
    WorkSurface preview(ConvertPreviewSide, ConvertPreviewSide);
    DrawFormatPreview(source_, format, chkGrid->isChecked(), preview, {nullptr, 1, &context_.View});
    picPreview->setPixmap(QPixmap::fromImage(SurfaceImage(preview)));
    lstTemplates->setEnabled(true);
    picIconWait->hide();
}

void frmConvert::Finish()
{
    std::vector<int> chosenFormats;
    // Row indexes are format indexes, because cboTemplatesClick fills the list from format 0 to
    // LastFormat.
    for (int line = 0; line < lstTemplates->count(); ++line)
        if (lstTemplates->item(line)->isSelected())
            chosenFormats.push_back(line);
    if (chosenFormats.empty() || ChosenTemplate() < 0)
        return;
    cmdOK->setEnabled(false);
    // The progress panel moves from OutOfSight into view at x 8.
    picProcessing->move(8, picProcessing->y());
    picProcessing->raise();
    // afterEach adds one step per image, so after n images the bar stands at n of n + 1.
    barProcess->setRange(0, static_cast<int>(chosenFormats.size()) + 1);
    barProcess->setValue(0);
    repaint();
    CreateIconsFromPicture(context_.State, context_.View, source_, ChosenTemplate(), chosenFormats, [this] {
        barProcess->setValue(barProcess->value() + 1);
        // Events are pumped so that the bar repaints between images.
        PumpWorkEvents();
    });
    // madeIcons_ is set before accept. RunConvertWizard reads it through MadeIcons rather than
    // using exec's result.
    madeIcons_ = true;
    accept();
}

bool RunConvertWizard(WizardContext context, QWidget* parent)
{
    frmConvert wizard(std::move(context), parent);
    // exec runs the dialog modally; Cancel is connected to reject.
    wizard.exec();
    return wizard.MadeIcons();
}

} // namespace glimworth
