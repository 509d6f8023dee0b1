/*
 * Builds the Customize Icons dialog: a white window with a gradient band at the top and bottom,
 * four icon lists and five buttons, each button handing its click to the IconCustomizer member.
 * The customizer gets the dialog itself as its view and progress_ as its rebuild progress, and it
 * calls back ReloadLists, HideWindow, ShowWindow and CloseWindow. Each list item carries its shell
 * icon id in Qt::UserRole. Selecting an item clears the other lists and passes that id to the
 * customizer, and a double click runs Change Icon. Icons are read from the registry through
 * GetIconPath every time the lists are reloaded.
 */
#include "glimworthicons/ui/frm_customize.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/shell/ui/shell_controls.h"
#include "glimworthicons/shell_icon_picture.h"
#include "glimworthicons/ui/icon_item_delegate.h"

namespace glimworth::icons {
namespace {

// The header band holds lblCustomize (top 10, height 30, so it ends at 40, inside the 48-pixel
// band); the footer band is a 4-pixel strip along the bottom edge.
constexpr int HeaderHeight = 48;
constexpr int FooterHeight = 4;
// The lists sit at x 16 and 353, so 16 + 320 = 336 leaves a 17-pixel gap between columns. The
// upper block ends at 88 + 24 + 160 = 272, before the lower block at 280, which ends at 464, just
// above the buttons at 466.
constexpr int ListWidth = 320;
constexpr int ListHeight = 160;
// Each item's cell in the lists: the icon above a caption of up to three lines.
const QSize ItemCell(100, 72);
// The gradient runs from the dark colour at the left edge to the light one at the right.
const QColor HeaderDark(0x10, 0x3C, 0x8C);
const QColor HeaderLight(0x4A, 0x86, 0xD8);

QFont Tahoma(double points, bool bold = false)
{
    QFont font("Tahoma");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Every button is 104 by 23 pixels; the x positions 16, 128 and 240 step by 112, leaving an
// 8-pixel gap.
QPushButton* AddButton(QWidget* parent, const char* name, const std::string& caption, int left, int top)
{
    return PlaceInPixels(new QPushButton(QString::fromStdString(caption), parent), name, left, top, 104, 23);
}

// Looks up a text in the "frmCustomize" section, falling back to the given default.
std::string Text(const char* key, const char* text) { return GetLangString("frmCustomize", key, text); }

} // namespace

// progress_ is declared before customizer_, so it is already constructed when the customizer
// receives a reference to it.
frmCustomize::frmCustomize(platform::Registry& registry, platform::ShellNotifier& notifier, Questions& questions)
    : customizer_(registry, notifier, questions, *this, progress_)
{
    PrepareDialog(*this, "frmCustomize", "Customize Icons", 10335, 7890);
    setWindowTitle(QString::fromStdString(Text("Caption", "Customize Icons")));
    // With autoFillBackground, every area outside the painted bands shows this white palette.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    lblCustomize = PlaceInPixels(new QLabel(QString::fromStdString(Text("lblCustomize", "Customize Icons")), this),
                                 "lblCustomize", 16, 10, 400, 30);
    lblCustomize->setFont(Tahoma(14.25));
    // White text, so the title shows on the dark band behind it.
    lblCustomize->setStyleSheet("color: white");
    lblInfo = PlaceInPixels(new QLabel(QString::fromStdString(Text(
                                           "lblInfo", "To change an icon, select the icon you want to change and "
                                                      "click Change Icon.  To restore an icon to the original image, "
                                                      "select the icon and click Set Default.")),
                                       this),
                            "lblInfo", 16, 54, 657, 30);
    lblInfo->setFont(Tahoma(8.25));
    lblInfo->setWordWrap(true);

    // Desktop and Hardware form the top row and Network and Start Menu the bottom row. This
    // placement order differs from the fill order in ReloadLists.
    lstDesktop = AddList("lstDesktop", "lblDesktopItems", "Desktop", 16, 88);
    lstHardware = AddList("lstHardware", "lblHardware", "Hardware", 353, 88);
    lstNetwork = AddList("lstNetwork", "lblNetwork", "Network", 16, 280);
    lstStartMenu = AddList("lstStartMenu", "lblStartMenu", "Start Menu", 353, 280);

    cmdChange = AddButton(this, "cmdChange", Text("cmdChange", "Change Icon"), 16, 466);
    cmdDefault = AddButton(this, "cmdDefault", Text("cmdDefault", "Use Default"), 128, 466);
    cmdRestoreAll = AddButton(this, "cmdRestoreAll", Text("cmdRestoreAll", "Restore All"), 240, 466);
    cmdRepair = AddButton(this, "cmdRepair", Text("cmdRepair", "Repair Icons"), 16, 495);
    cmdOK = AddButton(this, "cmdOK", Text("cmdOK", "&OK"), 569, 495);
    // Makes Enter press OK.
    cmdOK->setDefault(true);
    connect(cmdChange, &QPushButton::clicked, this, [this] { customizer_.ChangeIcon(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { customizer_.UseDefault(); });
    connect(cmdRestoreAll, &QPushButton::clicked, this, [this] { customizer_.RestoreAll(); });
    connect(cmdRepair, &QPushButton::clicked, this, [this] { customizer_.RepairIcons(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { customizer_.OK(); });

    SetFormFont(*this, QFontDatabase::families().contains(QStringLiteral("Segoe UI")));
    // Signals are blocked while filling, so building the window does not call SelectIcon.
    ReloadLists();
}

// Places the 22-pixel caption label at top and the list 24 pixels below it, both ListWidth wide.
QListWidget* frmCustomize::AddList(const char* name, const char* labelName, const char* caption, int left, int top)
{
    auto* label = PlaceInPixels(new QLabel(QString::fromStdString(Text(labelName, caption)), this), labelName, left,
                                top, ListWidth, 22);
    label->setFont(Tahoma(12, true));
    auto* list = PlaceInPixels(new QListWidget(this), name, left, top + 24, ListWidth, ListHeight);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(ShellIconSide, ShellIconSide));
    list->setGridSize(ItemCell);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    // The delegate reports a cell 4 pixels smaller each way than the grid (96 by 68 inside 100 by
    // 72), so items never overflow their grid cell.
    list->setItemDelegate(new IconItemDelegate(ItemCell - QSize(4, 4), ShellIconSide, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { ListSelectionChanged(list); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { customizer_.ChangeIcon(); });
    return list;
}

// Only used to clear the other lists, so its order does not matter.
std::vector<QListWidget*> frmCustomize::Lists() const { return {lstDesktop, lstHardware, lstNetwork, lstStartMenu}; }

// Each item is owned by the list through its constructor's parent argument. The id stored in
// Qt::UserRole is what ListSelectionChanged later hands to the customizer.
void frmCustomize::Populate(QListWidget* list, ShellIconList ids)
{
    for (const char* id : ListIDs(ids)) {
        const QPixmap icon = QPixmap::fromImage(DrawShellIcon(GetIconPath(customizer_.Registry(), id)));
        auto* item = new QListWidgetItem(QIcon(icon), QString::fromStdString(GetCaption(id)), list);
        item->setData(Qt::UserRole, QString(id));
    }
}

// The item selected in one list is the current item; the other lists lose
// their selection. A list left without a selected item changes nothing.
void frmCustomize::ListSelectionChanged(QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    for (QListWidget* other : Lists())
        if (other != list) {
            // Clearing fires itemSelectionChanged on the other list; the blocker keeps that from
            // running its handler.
            const QSignalBlocker quiet(other);
            other->clearSelection();
        }
    // Under single selection the list holds at most one selected item, so front is the chosen one.
    customizer_.SelectIcon(selected.front()->data(Qt::UserRole).toString().toStdString());
}

// Rebuilds all four lists from the registry's current icons. Clearing drops every selection, and
// the blockers keep the clearing and refilling from calling SelectIcon.
void frmCustomize::ReloadLists()
{
    const std::pair<QListWidget*, ShellIconList> lists[] = {{lstDesktop, ShellIconList::Desktop},
                                                            {lstHardware, ShellIconList::Hardware},
                                                            {lstStartMenu, ShellIconList::StartMenu},
                                                            {lstNetwork, ShellIconList::Network}};
    for (const auto& [list, ids] : lists) {
        const QSignalBlocker quiet(list);
        list->clear();
        Populate(list, ids);
    }
    // The first Desktop item becomes selected, but with signals blocked the customizer is not told
    // of it.
    const QSignalBlocker quiet(lstDesktop);
    lstDesktop->setCurrentRow(0);
}

void frmCustomize::HideWindow() { hide(); }

void frmCustomize::ShowWindow() { show(); }

void frmCustomize::CloseWindow() { accept(); }

// Paints both bands first, using the same full-width gradient, and then lets QDialog paint.
void frmCustomize::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, HeaderDark);
    band.setColorAt(1, HeaderLight);
    painter.fillRect(0, 0, width(), HeaderHeight, band);
    painter.fillRect(0, height() - FooterHeight, width(), FooterHeight, band);
    QDialog::paintEvent(event);
}

} // namespace glimworth::icons
