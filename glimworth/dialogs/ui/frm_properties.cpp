/*
 * Builds the properties dialog as two pages, one for icons and cursors and one for animated
 * cursors, and shows only the one that document_.ANIMode selects. Document-wide texts are set once
 * in the constructor; per-image texts and pictures come from ShowImage, which also keeps both
 * image lists on the same row. For an animated cursor, a FramePlayer plays the frames into a small
 * picture drawn over the window colour. OK on either page runs cmdOKClick, which stores the name
 * and artist.
 */
#include "glimworth/dialogs/ui/frm_properties.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "glimworth/dialogs/document_properties_texts.h"
#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"

namespace glimworth {
namespace {

// Pixel sizes; the height is also the list's maximum, so the list never grows taller than this.
constexpr int ListWidth = 241;
constexpr int ListHeight = 69;

QLabel* Label(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A caption and the value it names, in one row of a grid.
QLabel* AddField(QWidget* parent, QGridLayout* grid, int row, const char* captionName, const QString& caption,
                 const char* valueName, const QString& value)
{
    grid->addWidget(Label(parent, captionName, caption), row, 0);
    QLabel* shown = Label(parent, valueName, value);
    grid->addWidget(shown, row, 1);
    return shown;
}

QLabel* PictureBox(QWidget* parent, const char* name, int side)
{
    QLabel* box = Label(parent, name, {});
    box->setFixedSize(side, side);
    // A picture smaller than the box sits in its top-left corner instead of being centred
    // vertically.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

QListWidget* ImageList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setMinimumSize(ListWidth, ListHeight);
    list->setMaximumHeight(ListHeight);
    return list;
}

QGridLayout* FieldGrid()
{
    auto* grid = new QGridLayout;
    // The value column takes all spare width, and the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    return grid;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A page of the dialog: a borderless container whose layout fills it.
QVBoxLayout* Page(QWidget* page, const char* name)
{
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    // The page adds no margin of its own, so its controls line up with the dialog's layout.
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// A picture with its fields to the right.
QHBoxLayout* BesidePicture(QLabel* picture, QLayout* fields)
{
    auto* row = new QHBoxLayout;
    // The picture is top-aligned so that a taller column of fields does not centre it, and stretch
    // 1 gives the fields the spare width.
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(fields, 1);
    return row;
}

} // namespace

frmProperties::frmProperties(IconDocument& document, QWidget* owner, bool useNewFont, FrameClock* clock,
                             const QLocale& locale)
    : QDialog(owner), document_(document), locale_(locale)
{
    SetUpDialogFrame(*this, "frmProperties", "Icon Properties");
    BuildIconPage();
    BuildAnimatedPage();
    auto* layout = new QVBoxLayout;
    // Both pages go into one vertical layout; the hidden one takes no space there.
    layout->addWidget(picI);
    layout->addWidget(picA);
    FixDialogSize(*this, *layout);
    SetFormFont(*this, useNewFont);

    const bool animated = document_.ANIMode;
    picI->setVisible(!animated);
    picA->setVisible(animated);
    (animated ? cmdOKANI : cmdOK)->setDefault(true);
    // Only the animated title is replaced; otherwise the caption from SetUpDialogFrame stays.
    if (animated)
        setWindowTitle(Text(GetLangString("Constants", "ANIProperties", "Animated Cursor Properties")));

    // These boxes are filled even when their page is hidden, so OK on the icon page writes back
    // the same name and artist and leaves Saved untouched.
    txtName->setText(Text(document_.DocProps.Title));
    txtArtist->setText(Text(document_.DocProps.Author));
    const DocumentPropertiesTexts texts = DocumentTexts(document_, locale_);
    // Every entry goes into both lists, so a row number is the same image index on either page.
    for (const std::string& entry : texts.Entries) {
        lstIcons->addItem(Text(entry));
        lstIconsANI->addItem(Text(entry));
    }
    lblTotalSize->setText(Text(texts.TotalSize));
    lblCompression->setVisible(texts.ShowCompressionNote);
    lblFilename->setText(Text(texts.FileName));
    lblIcons->setText(Text(texts.Icons));
    lblTime->setText(Text(texts.Duration));
    // The animated page copies the icon page's labels instead of reading the texts again.
    lblTotalSizeANI->setText(lblTotalSize->text());
    lblFilenameANI->setText(lblFilename->text());
    lblIconsANI->setText(lblIcons->text());
    // With no images, nothing is shown and neither list has a selection.
    if (document_.ImageCount() > 0)
        ShowImage(0);

    // Both lists pass their current row to ShowImage as the image index.
    connect(lstIcons, &QListWidget::currentRowChanged, this, &frmProperties::ShowImage);
    connect(lstIconsANI, &QListWidget::currentRowChanged, this, &frmProperties::ShowImage);
    connect(cmdOK, &QPushButton::clicked, this, &frmProperties::cmdOKClick);
    connect(cmdOKANI, &QPushButton::clicked, this, &frmProperties::cmdOKClick);

    if (animated) {
        // A single background the size of picAni, filled with the window colour, so the callback
        // gets one image and uses boxes.front().
        QImage ground(picAni->size(), QImage::Format_RGB32);
        ground.fill(palette().color(QPalette::Window));
        player_ = std::make_unique<FramePlayer>(document_, std::vector<QImage>{ground}, QPoint(0, 0), clock,
                                                [this](const std::vector<QImage>& boxes) {
                                                    picAni->setPixmap(QPixmap::fromImage(boxes.front()));
                                                });
        // Unlike the preview, the animation starts as soon as the dialog is built.
        player_->Start();
    }
}

void frmProperties::BuildIconPage()
{
    picI = new QWidget(this);
    QVBoxLayout* page = Page(picI, "picI");
    // The icon page shows the image at up to 48 pixels; the animated page uses 32-pixel boxes.
    picIcon = PictureBox(picI, "picIcon", 48);
    auto* imageFields = FieldGrid();
    lstIcons = ImageList(picI, "lstIcons");
    auto* totals = FieldGrid();
    cmdOK = DialogButton(picI, "cmdOK", "OK");
    lblCompression = Label(picI, "lblCompression", "*Uncompressed Size");

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCompression);
    // The stretch keeps the compression note at the left and OK at the right edge.
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    page->addLayout(BesidePicture(picIcon, imageFields));
    page->addWidget(lstIcons);
    page->addWidget(EtchedLine(picI, "lneTotals"));
    page->addLayout(totals);
    page->addWidget(EtchedLine(picI, "lneButton"));
    page->addLayout(bottom);

    lblSize = AddField(picI, imageFields, 0, "lblIcoSize", "Icon Size:", "lblSize", "0 bytes");
    lblPalette = AddField(picI, imageFields, 1, "lblPal2", "Palette:", "lblPalette", "unknown");
    // The empty third row takes the spare height, keeping the size and palette rows at the top
    // beside the picture.
    imageFields->setRowStretch(2, 1);
    lblTotalSize = AddField(picI, totals, 0, "lblTS", "Total File Size:", "lblTotalSize", "unknown");
    lblIcons = AddField(picI, totals, 1, "lblNumIcons", "Number of Icons:", "lblIcons", "1 icon");
    lblFilename = AddField(picI, totals, 2, "lblFN", "Filename:", "lblFilename", "unsaved");
}

void frmProperties::BuildAnimatedPage()
{
    picA = new QWidget(this);
    QVBoxLayout* page = Page(picA, "picA");
    picAni = PictureBox(picA, "picAni", 32);
    auto* names = FieldGrid();
    picIconANI = PictureBox(picA, "picIconANI", 32);
    auto* frameFields = FieldGrid();
    lstIconsANI = ImageList(picA, "lstIconsANI");
    auto* duration = FieldGrid();
    auto* totals = FieldGrid();
    cmdOKANI = DialogButton(picA, "cmdOKANI", "OK");

    page->addLayout(BesidePicture(picAni, names));
    page->addWidget(EtchedLine(picA, "lneTexts"));
    page->addLayout(BesidePicture(picIconANI, frameFields));
    page->addWidget(lstIconsANI);
    page->addLayout(duration);
    page->addWidget(EtchedLine(picA, "lneTotalsANI"));
    page->addLayout(totals);
    page->addWidget(EtchedLine(picA, "lneButtonANI"));
    page->addLayout(ButtonRow({cmdOKANI}));

    names->addWidget(Label(picA, "lblName", "Name:"), 0, 0);
    txtName = new QLineEdit(picA);
    txtName->setObjectName("txtName");
    // txtArtist shares column 1, so this minimum sets the width of both boxes.
    txtName->setMinimumWidth(153);
    names->addWidget(txtName, 0, 1);
    names->addWidget(Label(picA, "lblArtist", "Artist:"), 1, 0);
    txtArtist = new QLineEdit(picA);
    txtArtist->setObjectName("txtArtist");
    names->addWidget(txtArtist, 1, 1);
    lblSizeANI = AddField(picA, frameFields, 0, "lblIconSize", "Icon Size:", "lblSizeANI", "0 bytes");
    lblPaletteANI = AddField(picA, frameFields, 1, "lblPal", "Palette:", "lblPaletteANI", "unknown");
    lblRate = AddField(picA, frameFields, 2, "lblSpeed", "Rate:", "lblRate", "1 jiffy");
    lblTime = AddField(picA, duration, 0, "lblDuration", "Duration:", "lblTime", "0");
    lblTotalSizeANI = AddField(picA, totals, 0, "lblTSize", "Total File Size:", "lblTotalSizeANI", "unknown");
    lblIconsANI = AddField(picA, totals, 1, "lblNIcons", "Number of Icons:", "lblIconsANI", "1 icon");
    lblFilenameANI = AddField(picA, totals, 2, "lblANIFilename", "Filename:", "lblFilenameANI", "unsaved");
}

// Selecting an image in either list shows it on both pages.
void frmProperties::ShowImage(int index)
{
    // An index with no image, such as the -1 row of a list with no current item, changes nothing.
    if (!document_.HasImage(index))
        return;
    for (QListWidget* list : {lstIcons, lstIconsANI}) {
        // Without the blocker, setting the row would emit currentRowChanged and call ShowImage
        // again; the blocker lifts at the end of each pass.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(index);
    }
    const ImagePropertiesTexts texts = ImageTexts(document_, index, locale_);
    lblSize->setText(Text(texts.Size));
    lblSizeANI->setText(Text(texts.SizeANI));
    lblPalette->setText(Text(texts.Palette));
    // The two pages show the same palette text, while the size has a separate text for each page.
    lblPaletteANI->setText(Text(texts.Palette));
    lblRate->setText(Text(texts.Rate));
    const PropertiesPictures pictures =
        ImagePictures(document_, index, FromQRgb(palette().color(QPalette::Window).rgb()));
    picIcon->setPixmap(QPixmap::fromImage(pictures.Icon));
    picIconANI->setPixmap(QPixmap::fromImage(pictures.IconANI));
}

// The name and artist are stored; the document counts as changed only when
// they differ from what it held.
void frmProperties::cmdOKClick()
{
    DocumentProperties& properties = document_.DocProps;
    const std::string title = txtName->text().toStdString();
    const std::string author = txtArtist->text().toStdString();
    // Saved is only ever cleared here, never set; an OK with unchanged values keeps the document's
    // saved state.
    if (title != properties.Title || author != properties.Author)
        document_.Saved = false;
    properties.Title = title;
    properties.Author = author;
    accept();
}

} // namespace glimworth
