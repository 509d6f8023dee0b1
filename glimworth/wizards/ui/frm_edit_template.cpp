/*
 * Builds the template editor: a scrolling tray holds one control set per template row, and the
 * selected row shows its editing boxes and combos while every other row shows plain captions. The
 * row data lives in rows_. Add, delete and move change rows_ first; SyncRowControls then trims or
 * grows controls_ to match and rewrites every row's text. A press on a row's background or on one
 * of its captions reaches eventFilter through the widget's "row" property and selects that row. OK
 * checks the name of a new template, asks before replacing an existing file, writes the rows and
 * stores the written path back into the shared TemplateFile.
 */
#include "glimworth/wizards/ui/frm_edit_template.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/data_folders.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/wheel_scroll.h"
#include "glimworth/wizards/ui/wizard_widgets.h"

namespace glimworth {
namespace {

// Each row takes RowPitch pixels, so row n starts at n * RowPitch and the tray is (LastRow() + 1)
// * RowPitch tall.
constexpr int RowPitch = 21;
// Captions start this many pixels below their row's top and are this much shorter than a row, so
// they end exactly at the row's bottom edge.
constexpr int CaptionOffset = 2;
// One scroll bar unit is this many pixels: the tray's upward offset is the bar value times
// ScrollStep.
constexpr int ScrollStep = 10;
constexpr int BoxWidth = 330;
// The visible inside of the box. Eight rows (8 * 21 = 168) fit exactly; a ninth makes the tray
// overflow and turns on the scroll bar.
constexpr int BoxHeight = 168;
// Compared with TemplateFile here, in cmdOKClick and in EditTemplate to tell a new template from
// an existing file's path.
constexpr const char* NewTemplate = "NEW";
// The combo index chosen from these captions is stored as TemplateRow::Compressed, so "No" is 0
// and "Yes" is 1.
constexpr const char* CompressedNames[] = {"No", "Yes"};

// Shows the language file's "not saved" message, with %e replaced by the reason text.
void TellTemplateNotSaved(Questions& questions, const std::string& reason)
{
    ShowFailure(questions, ReplaceText(GetLangString("Messages", "TemplateNotSaved", "The template could not be saved.  %e"),
                                       "%e", reason));
}

} // namespace

frmEditTemplate::frmEditTemplate(WizardContext context, const std::vector<TemplateRow>& rows, QWidget* parent)
    : QDialog(parent), context_(std::move(context))
{
    setObjectName("frmEditTemplate");
    setWindowTitle("Edit Template");
    SetDesignFont(*this);
    // The size is fixed because every control below is placed at absolute pixel positions.
    setFixedSize(372, 312);

    auto* lblTemplateName = new QLabel("Template Name:", this);
    lblTemplateName->setObjectName("lblTemplateName");
    lblTemplateName->setGeometry(12, 14, 90, 18);
    txtTemplateName = MakeLineEdit(this, "txtTemplateName", "New Template", QRect(104, 12, 256, 22));
    // Column headings Label1 to Label3, each placed above its column of row captions.
    const std::pair<const char*, int> headings[] = {{"Size:", 16}, {"Color:", 140}, {"Compressed:", 250}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* heading = new QLabel(headings[i].first, this);
        heading->setObjectName(("Label" + std::to_string(i + 1)).c_str());
        heading->setGeometry(headings[i].second, 44, 100, 18);
    }
    picBox = new QFrame(this);
    picBox->setObjectName("picBox");
    picBox->setFrameShape(QFrame::Box);
    // The frame is two pixels larger than the clipping window inside it, leaving a one-pixel
    // border on each side.
    picBox->setGeometry(12, 64, BoxWidth + 2, BoxHeight + 2);
    auto* window = new QWidget(picBox); // clips the tray to the box's inside
    window->setGeometry(1, 1, BoxWidth, BoxHeight);
    picTray = new QWidget(window);
    picTray->setObjectName("picTray");
    // The tray starts one row tall; SyncRowControls resizes it to fit all rows.
    picTray->setGeometry(0, 0, BoxWidth, RowPitch);
    scrItems = new QScrollBar(Qt::Vertical, this);
    scrItems->setObjectName("scrItems");
    scrItems->setGeometry(346, 64, 16, BoxHeight + 2);
    // Moving the bar shifts the tray up by value * ScrollStep pixels inside the clipping window.
    connect(scrItems, &QScrollBar::valueChanged, this, [this](int value) { picTray->move(0, -ScrollStep * value); });
    // The wheel helper receives the step size, the edges of one entry, the view height, and a
    // getter and a setter for the tray's upward offset; the setter moves the tray directly.
    ScrollWithWheel(*picBox, *scrItems,
                    {ScrollStep, [] { return EntryEdges{0, RowPitch}; }, [] { return BoxHeight; },
                     [this] { return -picTray->y(); }, [this](int offset) { picTray->move(0, -offset); }});

    cmdAddIcon = MakeButton(this, "cmdAddIcon", "&Add Icon", QRect(12, 240, 84, 26));
    cmdDeleteIcon = MakeButton(this, "cmdDeleteIcon", "&Delete Icon", QRect(100, 240, 84, 26));
    cmdMoveUp = MakeButton(this, "cmdMoveUp", "Move &Up", QRect(188, 240, 84, 26));
    cmdMoveDown = MakeButton(this, "cmdMoveDown", "Move &Down", QRect(276, 240, 86, 26));
    cmdOK = MakeButton(this, "cmdOK", "&OK", QRect(188, 278, 84, 26));
    cmdCancel = MakeButton(this, "cmdCancel", "&Cancel", QRect(276, 278, 86, 26));
    cmdOK->setDefault(true);

    // Appends a default row and selects the last row. If rows_ refuses the row, nothing is added
    // and the current last row is selected.
    connect(cmdAddIcon, &QPushButton::clicked, this, [this] {
        AddItem(TemplateRow{});
        SelectRow(rows_.LastRow());
    });
    // Delete and the moves act on rows_ only; SyncRowControls then redraws the control sets and
    // the selection from it.
    connect(cmdDeleteIcon, &QPushButton::clicked, this, [this] {
        rows_.Remove(rows_.Selected());
        SyncRowControls();
    });
    connect(cmdMoveUp, &QPushButton::clicked, this, [this] {
        rows_.MoveUp(rows_.Selected());
        SyncRowControls();
    });
    connect(cmdMoveDown, &QPushButton::clicked, this, [this] {
        rows_.MoveDown(rows_.Selected());
        SyncRowControls();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmEditTemplate::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const std::string& file = context_.State.Dialogs.TemplateFile;
    // An existing template keeps its file: the name box shows the file name minus its last four
    // characters ("Icons.ini" shows "Icons") and is disabled, because OK writes back to that same
    // path. A name of four characters or fewer is shown whole.
    if (file != NewTemplate) {
        const std::string name = GetFileName(file);
        txtTemplateName->setText(QString::fromStdString(name.size() > 4 ? name.substr(0, name.size() - 4) : name));
        txtTemplateName->setEnabled(false);
    }
    for (const TemplateRow& row : rows)
        AddItem(row);
    // A template with no rows still opens with one default row, so row 0 can always be selected.
    if (rows.empty())
        AddItem(TemplateRow{});
    SelectRow(0);
    SetFormFont(*this, context_.State.UseNewFont);
}

// Creates the nine widgets of one row in the tray and returns them. Captions are made at their
// column's left edge with a top of 0 and then moved down to the row. The background and the three
// captions carry the "row" property and this dialog's event filter, so pressing them selects the
// row; the editors do not carry it and handle presses themselves. Each handler captures the row
// index by value, which ties a control set to a position rather than to a row's data, so after a
// move UpdateLabel rewrites the set from whatever row now sits there.
frmEditTemplate::RowControls frmEditTemplate::MakeRowControls(int row)
{
    RowControls set{};
    set.shpBack = new QFrame(picTray);
    set.shpBack->setAutoFillBackground(true);
    const auto caption = [this](int left, int width) {
        auto* label = new QLabel(picTray);
        label->setGeometry(left, 0, width, RowPitch - CaptionOffset);
        return label;
    };
    set.lblSize = caption(4, 110);
    set.lblColor = caption(128, 100);
    set.lblCompressed = caption(238, 80);
    set.txtWidth = new QLineEdit(picTray);
    set.lblX = caption(47, 10);
    set.lblX->setText("x");
    set.txtHeight = new QLineEdit(picTray);
    set.cboColor = new QComboBox(picTray);
    set.cboCompressed = new QComboBox(picTray);
    // The colour combo lists TemplateColorNames in order, and its index is what ColorIndex holds.
    for (const char* name : TemplateColorNames)
        set.cboColor->addItem(name);
    for (const char* name : CompressedNames)
        set.cboCompressed->addItem(name);
    for (QWidget* clickable : {static_cast<QWidget*>(set.shpBack), static_cast<QWidget*>(set.lblSize),
                               static_cast<QWidget*>(set.lblColor), static_cast<QWidget*>(set.lblCompressed)}) {
        clickable->setProperty("row", row);
        clickable->installEventFilter(this);
    }
    connect(set.txtWidth, &QLineEdit::editingFinished, this, [this, row] { SizeEntry(row, true); });
    connect(set.txtHeight, &QLineEdit::editingFinished, this, [this, row] { SizeEntry(row, false); });
    // A choice is written straight into the row and the captions are refreshed, so the row's
    // caption matches the combo once the row loses the selection.
    connect(set.cboColor, &QComboBox::activated, this, [this, row](int index) {
        rows_.Row(row).ColorIndex = static_cast<int16_t>(index);
        UpdateLabel(row);
    });
    connect(set.cboCompressed, &QComboBox::activated, this, [this, row](int index) {
        rows_.Row(row).Compressed = static_cast<int16_t>(index);
        UpdateLabel(row);
    });
    const int top = row * RowPitch;
    set.shpBack->setGeometry(0, top, BoxWidth, RowPitch);
    // Lowered so the background stays behind the captions and editors later placed over it in the
    // same tray.
    set.shpBack->lower();
    for (QLabel* label : {set.lblSize, set.lblColor, set.lblCompressed, set.lblX})
        label->move(label->x(), top + CaptionOffset);
    set.txtWidth->setGeometry(4, top, 40, RowPitch - 1);
    set.txtHeight->setGeometry(60, top, 40, RowPitch - 1);
    set.cboColor->setGeometry(128, top, 104, RowPitch - 1);
    set.cboCompressed->setGeometry(238, top, 70, RowPitch - 1);
    // Only the background and the captions are shown here; SelectRow decides which of the editors
    // and captions are visible.
    for (QWidget* control : {static_cast<QWidget*>(set.shpBack), static_cast<QWidget*>(set.lblSize),
                             static_cast<QWidget*>(set.lblColor), static_cast<QWidget*>(set.lblCompressed)})
        control->show();
    return set;
}

// When rows_ refuses the row, nothing changes and the controls are not rebuilt.
void frmEditTemplate::AddItem(const TemplateRow& row)
{
    if (!rows_.Add(row))
        return;
    SyncRowControls();
}

// The control sets follow the rows: one per row, each showing its row.
void frmEditTemplate::SyncRowControls()
{
    // Surplus sets are dropped from the end; deleteLater defers the deletions until control
    // returns to the event loop. For example, with three sets and LastRow() now 1, one set is
    // removed.
    while (static_cast<int>(controls_.size()) > rows_.LastRow() + 1) {
        const RowControls& last = controls_.back();
        for (QWidget* control : {static_cast<QWidget*>(last.shpBack), static_cast<QWidget*>(last.lblSize),
                                 static_cast<QWidget*>(last.lblColor), static_cast<QWidget*>(last.lblCompressed),
                                 static_cast<QWidget*>(last.txtWidth), static_cast<QWidget*>(last.lblX),
                                 static_cast<QWidget*>(last.txtHeight), static_cast<QWidget*>(last.cboColor),
                                 static_cast<QWidget*>(last.cboCompressed)})
            control->deleteLater();
        controls_.pop_back();
    }
    // Missing sets are added at the end, each for the next row index.
    while (static_cast<int>(controls_.size()) <= rows_.LastRow())
        controls_.push_back(MakeRowControls(static_cast<int>(controls_.size())));
    for (int row = 0; row <= rows_.LastRow(); ++row)
        UpdateLabel(row);
    // Resizing the tray to all rows lets UpdateScrollBar measure the overflow; the scroll position
    // is reset to the top on every sync.
    picTray->resize(BoxWidth, (rows_.LastRow() + 1) * RowPitch);
    cmdAddIcon->setEnabled(rows_.CanAdd());
    UpdateScrollBar();
    // Reapplies the selection kept by rows_ so the highlight and the visible editors follow it
    // after a delete or a move.
    SelectRow(rows_.Selected());
}

// Writes the row's values into both the editors and the captions, so whichever of the two is
// visible is current. Each caption copies its combo's text after the combo's index has been set.
void frmEditTemplate::UpdateLabel(int row)
{
    const TemplateRow& values = rows_.Rows()[static_cast<std::size_t>(row)];
    const RowControls& set = controls_[static_cast<std::size_t>(row)];
    set.txtWidth->setText(QString::number(values.Width));
    set.txtHeight->setText(QString::number(values.Height));
    set.lblSize->setText(QString("%1 x %2").arg(values.Width).arg(values.Height));
    set.cboColor->setCurrentIndex(values.ColorIndex);
    set.lblColor->setText(set.cboColor->currentText());
    set.cboCompressed->setCurrentIndex(values.Compressed);
    set.lblCompressed->setText(set.cboCompressed->currentText());
}

// The selected row gets the highlight background and shows its editors; every other row is white
// and shows its captions.
void frmEditTemplate::SelectRow(int row)
{
    rows_.Select(row);
    for (int i = 0; i <= rows_.LastRow(); ++i) {
        const RowControls& set = controls_[static_cast<std::size_t>(i)];
        const bool selected = i == rows_.Selected();
        set.shpBack->setStyleSheet(selected ? "background-color: palette(highlight);" : "background-color: white;");
        for (QWidget* editor : {static_cast<QWidget*>(set.txtWidth), static_cast<QWidget*>(set.lblX),
                                static_cast<QWidget*>(set.txtHeight), static_cast<QWidget*>(set.cboColor),
                                static_cast<QWidget*>(set.cboCompressed)})
            editor->setVisible(selected);
        for (QLabel* caption : {set.lblSize, set.lblColor, set.lblCompressed})
            caption->setVisible(!selected);
    }
}

void frmEditTemplate::UpdateScrollBar()
{
    // Overflow is how many pixels of the tray lie below the box.
    const int overflow = picTray->height() - BoxHeight;
    scrItems->setEnabled(overflow >= 1);
    // The range is overflow / ScrollStep + 1 so the last step shows the bottom row: nine rows give
    // a 189-pixel tray, an overflow of 21 and a range of 0 to 3, and value 3 raises the tray 30
    // pixels.
    scrItems->setRange(0, overflow >= 1 ? overflow / ScrollStep + 1 : 0);
    scrItems->setValue(0);
    picTray->move(0, 0);
}

// Takes the text of the row's width or height box. When TemplateSideValue returns a value, that
// value is stored; otherwise the row keeps its old side. UpdateLabel then puts the stored value
// back into the box either way, so rejected text is replaced.
void frmEditTemplate::SizeEntry(int row, bool width)
{
    // Ignores a row index past the last row.
    if (row > rows_.LastRow())
        return;
    const RowControls& set = controls_[static_cast<std::size_t>(row)];
    QLineEdit* box = width ? set.txtWidth : set.txtHeight;
    TemplateRow& values = rows_.Row(row);
    if (const auto side = TemplateSideValue(box->text().toStdString()))
        (width ? values.Width : values.Height) = *side;
    UpdateLabel(row);
}

bool frmEditTemplate::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse press on a widget carrying "row" is used, and it is consumed after selecting
    // that row; every other event goes on to the base class.
    if (event->type() == QEvent::MouseButtonPress && watched->property("row").isValid()) {
        SelectRow(watched->property("row").toInt());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// For a new template the name is checked first. The path is the templates folder plus the name
// plus ".ini", with no separator added here. Answering No to the replace question keeps the dialog
// open without writing. A failed write shows its reason and also keeps the dialog open. Only after
// a good write does TemplateFile get the path and the dialog close as accepted.
void frmEditTemplate::cmdOKClick()
{
    std::string path = context_.State.Dialogs.TemplateFile;
    if (path == NewTemplate) {
        const auto name = CheckedTemplateName(txtTemplateName->text().toStdString());
        if (!name) {
            ShowFailure(context_.Ask, GetLangString("Messages", "TemplateName",
                                                    "Please enter a name for the template.  It cannot be empty, "
                                                    "contain \"/\" or begin with \".\"."));
            return;
        }
        const std::string folder = GetTemplatesFolder();
        if (folder.empty()) {
            TellTemplateNotSaved(context_.Ask, GetLangString("Messages", "NoTemplatesFolder",
                                                             "No home folder was found for your account."));
            return;
        }
        path = folder + *name + ".ini";
        if (PathExists(path) &&
            context_.Ask.MessageBox(
                {.Text = ReplaceText(GetLangString("Messages", "ReplaceTemplate",
                                                   "A template named \"%n\" already exists.  Do you want to replace it?"),
                                     "%n", *name),
                 .Buttons = MessageButtons::YesNo,
                 .Icon = MessageIcon::Exclamation}) != AnswerYes)
            return;
    }
    std::string reason;
    if (!WriteTemplateRows(path, rows_.Rows(), reason)) {
        TellTemplateNotSaved(context_.Ask, reason);
        return;
    }
    context_.State.Dialogs.TemplateFile = path;
    accept();
}

// Reads the existing template's rows before the dialog opens; a file that cannot be read is
// reported by its file name and false is returned. A new template starts with no rows. The result
// is true only when OK wrote the file.
bool EditTemplate(WizardContext context, QWidget* parent)
{
    std::vector<TemplateRow> rows;
    const std::string& file = context.State.Dialogs.TemplateFile;
    if (file != NewTemplate) {
        const auto read = ReadTemplateRows(file);
        if (!read) {
            ShowFailure(context.Ask, ReplaceText(GetLangString("Messages", "TemplateNotRead",
                                                               "The template %f could not be read."),
                                                 "%f", GetFileName(file)));
            return false;
        }
        rows = *read;
    }
    frmEditTemplate editor(std::move(context), rows, parent);
    return editor.exec() == QDialog::Accepted;
}

} // namespace glimworth
