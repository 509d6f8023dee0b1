/*
 * Builds the Sequence Editor: a white icon list with one thumbnail per frame and, on a painted
 * film band, a strip of cells that mirrors a SequenceStrip. The strip model holds the order; drop
 * handlers change it through DropCell, DropThumbnail, MoveIcon or RemoveIcon, and ShowStrip then
 * refits the cell widgets and, through UpdateScr, the strip's width and scroll bar. Drops arrive
 * through the OnDrop callbacks of the drop areas, thumbnails and cells, each with a
 * FrameDragSource saying whether it came from the strip and carrying its strip position or frame
 * number. OK writes the strip's text form and the radio choice back into the document.
 */
#include "glimworth/dialogs/ui/frm_seq.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/wheel_scroll.h"

namespace glimworth {
namespace {

// ListWidth is the width of both drop areas and of the film picture; IconListInner is the width of
// the icon scroll bar and the visible width given to IconListScrollMax and to wheel scrolling.
constexpr int ListWidth = 375;
constexpr int IconListHeight = 65;
constexpr int IconListInner = 371;
constexpr int FilmHeight = 73;
constexpr int CellSide = 32;
constexpr int ThumbnailTop = 8;
constexpr int StripTop = 12;

// The film-strip picture behind the strip: a dark band with sprocket holes.
QImage FilmPicture()
{
    QImage film(ListWidth, FilmHeight, QImage::Format_RGB32);
    film.fill(QColor(24, 24, 24));
    QPainter painter(&film);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 210, 196));
    // Holes start at x 4 and repeat every 14 pixels while x stays under 375, giving 27 per row,
    // the last at 368 and ending exactly at the right edge; the two rows sit at y 3 and 64.
    for (int x = 4; x < ListWidth; x += 14)
        for (int y : {3, FilmHeight - 9})
            painter.drawRoundedRect(QRectF(x, y, 7, 5), 1.5, 1.5);
    return film;
}

QLabel* WrappedLabel(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFixedWidth(width);
    // The minimum height is the wrapped height at the fixed width, so the layout leaves room for
    // every line when FixDialogSize sizes the dialog.
    label->setMinimumHeight(label->heightForWidth(width));
    return label;
}

QString FrameTip(int frame) { return QString("Frame %1").arg(frame); }

} // namespace

frmSeq::frmSeq(IconDocument& document, Questions& questions, std::function<void()> showHelp, QWidget* owner,
               bool useNewFont)
    : QDialog(owner), document_(document), questions_(questions), showHelp_(std::move(showHelp))
{
    SetUpDialogFrame(*this, "frmSeq", "Sequence Editor");
    BuildControls();
    SetFormFont(*this, useNewFont);
    // The frame starts disabled to match optNoSeq, which BuildControls checks.
    DisableSeq();
    // BuildIconList must run before ShowStrip: it fills thumbnails_, indexed by frame number, and
    // ShowStrip takes each cell's picture from there.
    BuildIconList();
    strip_.Load(document_.DocProps.Sequence, document_);
    ShowStrip();
    if (document_.HasSequence) {
        // setChecked emits no clicked signal, so EnableSeq is called directly.
        optSeq->setChecked(true);
        EnableSeq();
    }
}

void frmSeq::BuildControls()
{
    lblWelcome = new QLabel("Sequence Editor", this);
    lblWelcome->setObjectName("lblWelcome");
    QFont title = QApplication::font();
    title.setPointSize(18);
    title.setBold(true);
    lblWelcome->setFont(title);
    lblInfo = WrappedLabel(this, "lblInfo",
                           "Here you can select whether you want a custom sequence for your animated cursor.",
                           ListWidth + 16);
    optNoSeq = new QRadioButton("Play the frames in the order they appear in the icon list.", this);
    optNoSeq->setObjectName("optNoSeq");
    optNoSeq->setChecked(true);
    optSeq = new QRadioButton("Play the frames in a custom sequence.", this);
    optSeq->setObjectName("optSeq");

    fraSeq = new QGroupBox("Custom Sequence", this);
    fraSeq->setObjectName("fraSeq");
    lblSeq = WrappedLabel(fraSeq, "lblSeq",
                          "To add frames to the play sequence, drag them from the icon list to the postion you want.  "
                          "To remove them, drag them back to the icon list.  Hold your mouse cursor over a icon to "
                          "display the frame number.",
                          ListWidth);
    lblIcon = new QLabel("Icon List:", fraSeq);
    lblIcon->setObjectName("lblIcon");
    picIconList = new FrameDropArea(fraSeq, "picIconList", Qt::white);
    picIconList->setFixedSize(ListWidth, IconListHeight);
    picIconList->OnDrop = [this](FrameDragSource source, QPoint) { picIconListDragDrop(source); };
    scrIcons = new QScrollBar(Qt::Horizontal, picIconList);
    scrIcons->setObjectName("scrIcons");
    scrIcons->setGeometry(0, 44, IconListInner, 17);
    lblFilm = new QLabel("Frame List (play order):", fraSeq);
    lblFilm->setObjectName("lblFilm");
    picBackground = new FrameDropArea(fraSeq, "picBackground", Qt::black);
    picBackground->setFixedSize(ListWidth, FilmHeight);
    picBackground->SetPicture(FilmPicture());
    picBackground->OnDrop = [this](FrameDragSource source, QPoint) { picBackgroundDragDrop(source); };
    picFilmStrip = new FrameDropArea(picBackground, "picFilmStrip", Qt::black);
    // The strip is a child of the film band, one Pitch wide until UpdateScr resizes it to fit the
    // cells, which are placed in its coordinates.
    picFilmStrip->setGeometry(SequenceStrip::StripLeft, StripTop, SequenceStrip::Pitch, CellSide);
    picFilmStrip->OnDrop = [this](FrameDragSource source, QPoint at) { picFilmStripDragDrop(source, at.x()); };
    scrFilm = new QScrollBar(Qt::Horizontal, picBackground);
    scrFilm->setObjectName("scrFilm");
    scrFilm->setGeometry(SequenceStrip::StripLeft, 46, SequenceStrip::VisibleWidth, 16);
    // Both rows stand at the same pitch and scroll in the same steps.
    ScrollWithWheel(*picIconList, *scrIcons,
                    {SequenceStrip::ScrollStep, [] { return EntryEdges{0, SequenceStrip::Pitch}; },
                     [] { return IconListInner; },
                     [this] { return picIcons.empty() ? 0 : -picIcons[0]->x(); },
                     [this](int offset) { PlaceIconList(offset); }});
    ScrollWithWheel(*picBackground, *scrFilm,
                    {SequenceStrip::ScrollStep, [] { return EntryEdges{0, SequenceStrip::Pitch}; },
                     [] { return SequenceStrip::VisibleWidth; },
                     [this] { return SequenceStrip::StripLeft - picFilmStrip->x(); },
                     [this](int offset) { picFilmStrip->move(SequenceStrip::StripLeft - offset, StripTop); }});
    auto* sequence = new QVBoxLayout(fraSeq);
    for (QWidget* control : std::initializer_list<QWidget*>{lblSeq, lblIcon, picIconList, lblFilm, picBackground})
        sequence->addWidget(control);

    cmdHelp = DialogButton(this, "cmdHelp", "&Help");
    cmdOK = DialogButton(this, "cmdOK", "&OK");
    cmdOK->setDefault(true);
    cmdCancel = DialogButton(this, "cmdCancel", "&Cancel");

    auto* layout = new QVBoxLayout;
    layout->addWidget(lblWelcome);
    layout->addWidget(lblInfo);
    layout->addWidget(optNoSeq);
    layout->addWidget(optSeq);
    layout->addWidget(fraSeq);
    layout->addLayout(ButtonRow({cmdHelp, cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);

    connect(optNoSeq, &QRadioButton::clicked, this, &frmSeq::DisableSeq);
    connect(optSeq, &QRadioButton::clicked, this, &frmSeq::EnableSeq);
    // The scroll bars set positions directly: scrFilm through StripLeftAt, scrIcons through an
    // offset of value times ScrollStep.
    connect(scrFilm, &QScrollBar::valueChanged, this,
            [this](int value) { picFilmStrip->move(SequenceStrip::StripLeftAt(value), StripTop); });
    connect(scrIcons, &QScrollBar::valueChanged, this,
            [this](int value) { PlaceIconList(value * SequenceStrip::ScrollStep); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // An empty help function is skipped.
        if (showHelp_)
            showHelp_();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmSeq::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSeq::reject);
}

void frmSeq::PlaceIconList(int offset)
{
    for (std::size_t i = 0; i < picIcons.size(); ++i)
        picIcons[i]->move(static_cast<int>(i) * SequenceStrip::Pitch - offset, ThumbnailTop);
}

void frmSeq::BuildIconList()
{
    // LastIcon is inclusive, so LastIcon + 1 thumbnails are made and each thumbnails_ index equals
    // its frame number.
    for (int frame = 0; frame <= document_.LastIcon; ++frame) {
        thumbnails_.push_back(SequenceThumbnail(document_, frame));
        auto* thumb = new FrameThumb(picIconList, "picIcons", {false, frame});
        thumb->setPixmap(QPixmap::fromImage(thumbnails_.back()));
        thumb->setToolTip(FrameTip(frame));
        thumb->setProperty("Tag", QString::number(frame));
        thumb->move(frame * SequenceStrip::Pitch, ThumbnailTop);
        thumb->OnDrop = [this](FrameDragSource source, QPoint) { picIconListDragDrop(source); };
        picIcons.push_back(thumb);
    }
    // The thumbnails are created after the scroll bar in the same parent, so raise puts the bar
    // back on top of them.
    scrIcons->raise();
    const int scrollMax = IconListScrollMax(document_.ImageCount(), IconListInner);
    scrIcons->setRange(0, scrollMax);
    // A maximum of 0 means all thumbnails fit, and the bar is disabled.
    scrIcons->setEnabled(scrollMax > 0);
}

// The cells follow the strip: one per entry, each showing its frame's
// thumbnail with the frame number as tooltip and tag. Cells left over are
// hidden, not destroyed: the cell being dragged may be one of them.
void frmSeq::ShowStrip()
{
    const std::vector<int>& cells = strip_.Cells();
    while (picFilm.size() < cells.size()) {
        const int index = static_cast<int>(picFilm.size());
        // A new cell's drag source and drop callback both hold its strip position; that stays
        // right because cells are only hidden, never renumbered or moved.
        auto* cell = new FrameThumb(picFilmStrip, "picFilm", {true, index});
        cell->move(index * SequenceStrip::Pitch, 0);
        cell->OnDrop = [this, index](FrameDragSource source, QPoint) { picFilmDragDrop(index, source); };
        picFilm.push_back(cell);
    }
    for (std::size_t i = 0; i < picFilm.size(); ++i) {
        FrameThumb* cell = picFilm[i];
        cell->setVisible(i < cells.size());
        if (i >= cells.size())
            continue;
        cell->setPixmap(QPixmap::fromImage(thumbnails_[static_cast<std::size_t>(cells[i])]));
        cell->setToolTip(FrameTip(cells[i]));
        cell->setProperty("Tag", QString::number(cells[i]));
    }
    UpdateScr();
}

void frmSeq::AddFrame(int frame)
{
    if (document_.HasImage(frame) && strip_.AddFrame(frame))
        ShowStrip();
}

void frmSeq::MoveIcon(int from, int to)
{
    strip_.MoveIcon(from, to);
    ShowStrip();
}

void frmSeq::RemoveIcon(int index)
{
    strip_.RemoveIcon(index);
    ShowStrip();
}

void frmSeq::UpdateScr()
{
    picFilmStrip->resize(strip_.Width(), CellSide);
    // ScrollMax may be below 0, so the range is floored at 0.
    scrFilm->setRange(0, std::max(0, strip_.ScrollMax()));
    scrFilm->setEnabled(strip_.ScrollEnabled());
    // The strip is placed again from the bar's value so it matches the bar after the range
    // changes.
    picFilmStrip->move(SequenceStrip::StripLeftAt(scrFilm->value()), StripTop);
}

void frmSeq::EnableSeq()
{
    fraSeq->setEnabled(true);
    UpdateScr();
}

void frmSeq::DisableSeq() { fraSeq->setEnabled(false); }

void frmSeq::picIconListDragDrop(FrameDragSource source)
{
    // A thumbnail dropped back on the list does nothing; only a strip cell is removed.
    if (source.FromStrip)
        RemoveIcon(source.Index);
}

void frmSeq::picFilmStripDragDrop(FrameDragSource source, int x)
{
    if (source.FromStrip)
        strip_.DropCell(source.Index, x);
    else if (!document_.HasImage(source.Index) || !strip_.DropThumbnail(source.Index, x))
        QApplication::beep();
    ShowStrip();
}

// A drop on the film band outside the strip counts as a drop at strip_.EndX().
void frmSeq::picBackgroundDragDrop(FrameDragSource source) { picFilmStripDragDrop(source, strip_.EndX()); }

void frmSeq::picFilmDragDrop(int index, FrameDragSource source)
{
    if (source.FromStrip)
        MoveIcon(source.Index, index);
    else
        picFilmStripDragDrop(source, index * SequenceStrip::Pitch);
}

// A custom order needs at least one frame; the document counts as changed
// only when the order or the choice differ from what it held.
void frmSeq::cmdOKClick()
{
    const bool custom = optSeq->isChecked();
    if (custom && strip_.Count() == 0) {
        ShowFailure(questions_, GetLangString("Messages", "EmptySequence",
                                                  "Please add at least one frame to the custom sequence."));
        return;
    }
    // The strip's text form is stored whichever option is chosen.
    const std::string sequence = strip_.Sequence();
    if (sequence != document_.DocProps.Sequence || custom != document_.HasSequence)
        document_.Saved = false;
    document_.DocProps.Sequence = sequence;
    document_.HasSequence = custom;
    accept();
}

} // namespace glimworth
