/*
 * Keeps the icon list in step with the document, with one strip entry per image. Each entry is
 * painted with its picture and, in ANI mode, has a delay box holding the frame's rate.
 * BuildIconList adds an entry for the newest image, and ImagesChanged redraws every entry.
 * ClickIconEntry makes an image current: it commits the floating selection, moves the highlight
 * and clears undo. Scrolling keeps a chosen entry in view, and txtDelayChange cleans the text
 * typed into a delay box. highlightedIcon_ remembers which entry is drawn highlighted, so the next
 * click can repaint it plain.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include "glimworth/document/commit_selection.h"
#include "glimworth/mainwindow/icon_list_entry.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/icon_list_widget.h"

namespace glimworth {

namespace {
// Packs a Qt colour into RGB's int32_t form, dropping alpha.
int32_t ToRGB(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QFont EntryFont()
{
    QFont font("Tahoma");
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
} // namespace

void frmMain::BuildIconList(bool drawNew)
{
    const IconDocument& document = state_.Document;
    // A LastIcon below 0 leaves nothing to build.
    if (document.LastIcon < 0)
        return;
    IconStrip* strip = picIcons_->Strip();
    strip->SetCount(document.ImageCount());
    const int newest = document.LastIcon;
    // The newest entry starts blank, with its delay box reading 10, until DrawIconEntry paints it.
    strip->SetEntry(newest, QImage());
    strip->DelayBox(newest)->setText("10");
    strip->SetDelayVisible(document.ANIMode);
    ArrangeIconList();
    if (drawNew)
        DrawIconEntry(newest, false);
    SetIconListCaption();
}

void frmMain::ArrangeIconList()
{
    const IconDocument& document = state_.Document;
    std::vector<int> heights;
    // Each entry's height comes from its image's info. The tops and the total list height come
    // from the document through the helpers.
    for (int i = 0; i < document.ImageCount(); ++i)
        heights.push_back(IconEntryHeight(document.Info(i)));
    picIcons_->Strip()->Arrange(IconEntryTops(document), heights, GetIconListHeight(document));
}

void frmMain::DrawIconEntry(int index, bool highlight)
{
    const IconDocument& document = state_.Document;
    IconStrip* strip = picIcons_->Strip();
    // Indexes past the strip's count are skipped, so drawing before SetCount has grown the strip
    // does nothing.
    if (!document.HasImage(index) || index >= strip->Count())
        return;
    strip->DelayBox(index)->setText(QString::number(document.Info(index).Rate));
    const QPalette& colors = palette();
    // A highlighted entry uses the palette's highlight colour with white text; any other entry
    // uses the button colour with black text.
    const EntryColors entryColors = highlight ? EntryColors{ToRGB(colors.color(QPalette::Highlight)), RGB(255, 255, 255)}
                                              : EntryColors{ToRGB(colors.color(QPalette::Button)), RGB(0, 0, 0)};
    strip->SetEntry(index, PaintIconEntry(document, index, document.ANIMode, entryColors, EntryFont()));
}

void frmMain::SetIconListCaption()
{
    lblIconList_->setText(
        QString::fromStdString(IconListCaption(state_.Document.ImageCount(), state_.Document.ANIMode)));
}

// Who makes an image current from outside the list may pick an entry the
// list has scrolled away from (a wizard's new images scroll it to their
// end): the list shows the entry, as it shows one the user clicks.
void frmMain::OptIconClick(int index)
{
    ClickIconEntry(index);
    ShowIconEntry(index);
}

void frmMain::ShowIconEntry(int index)
{
    IconStrip* strip = picIcons_->Strip();
    QScrollBar* bar = picIcons_->ScrollBar();
    if (!state_.Document.HasImage(index) || index >= strip->Count() || !bar->isEnabled())
        return;
    const int top = strip->EntryTop(index);
    const int bottom = top + IconEntryHeight(state_.Document.Info(index));
    // The helper gets the entry's span, the current scroll offset (the strip's negated y), the
    // view height and the bar's maximum. When it returns no value, the list stays where it is.
    if (const auto value = ScrollValueShowing(top, bottom, -strip->y(), picIcons_->height(), bar->maximum())) {
        bar->setValue(*value);
        picIcons_->ScrollTo(*value);
    }
}

void frmMain::ClickIconEntry(int index)
{
    IconDocument& document = state_.Document;
    if (!document.HasImage(index))
        return;
    SetSelection(state_, *this);
    // With LastIcon 0 there is only one entry, so there is no other entry to repaint plain.
    if (document.LastIcon > 0)
        DrawIconEntry(highlightedIcon_, false);
    DrawIconEntry(index, true);
    highlightedIcon_ = static_cast<int16_t>(index);
    document.CurrentIcon = static_cast<int16_t>(index);
    // The current extents are copied from the new image's info.
    document.CurMaxY = document.Info(index).MaxY;
    document.CurMaxX = document.Info(index).MaxX;
    DoReports();
    SwitchIcon();
    FormResize();
    ResetUndosRepeats();
}

void frmMain::optIconMouseDown(int index, Qt::MouseButton button)
{
    const bool popup = button == Qt::RightButton;
    // A right press on the entry that is already current only opens the pop-up and leaves undo and
    // the selection alone. Any other press clears undo and makes the entry current first.
    if (!(popup && index == state_.Document.CurrentIcon)) {
        ResetUndosRepeats();
        ClickIconEntry(index);
        if (popup)
            DrawIconEntry(index, true);
    }
    if (popup)
        Menu(MainMenu::mnuPopup)->popup(QCursor::pos());
}

void frmMain::ImagesChanged(bool selectLast)
{
    IconDocument& document = state_.Document;
    picIcons_->Strip()->SetCount(document.ImageCount());
    ArrangeIconList();
    for (int i = 0; i < document.ImageCount(); ++i)
        DrawIconEntry(i, false);
    SetIconListCaption();
    // With no images left, no entry can be made current.
    if (document.LastIcon < 0)
        return;
    if (selectLast) {
        OptIconClick(document.LastIcon);
        ScrollBottom();
    } else {
        // The current index is kept but pulled into the range 0..LastIcon. For example,
        // CurrentIcon 5 becomes 3 after deleting down to LastIcon 3.
        OptIconClick(std::clamp<int>(document.CurrentIcon, 0, document.LastIcon));
    }
}

void frmMain::ScrollTop() { ScrollIconList(false); }

void frmMain::ScrollBottom() { ScrollIconList(true); }

// The bar's change handler runs even when its value stays, as the wheel may
// have left the list between two steps.
void frmMain::ScrollIconList(bool toBottom)
{
    QScrollBar* bar = picIcons_->ScrollBar();
    // A single image (LastIcon 0) or a disabled bar leaves the list unscrolled.
    if (state_.Document.LastIcon == 0 || !bar->isEnabled())
        return;
    bar->setValue(toBottom ? bar->maximum() : 0);
    picIcons_->ScrollTo(bar->value());
}

// A frame's display time: only digits stay, an empty box reads 0, and a
// number larger than a rate can hold shows and keeps the largest rate. A new
// rate marks the document changed at once.
void frmMain::txtDelayChange(int index)
{
    QLineEdit* box = picIcons_->Strip()->DelayBox(index);
    QString digits;
    for (QChar c : box->text())
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.isEmpty())
        digits = "0";
    bool fits = false;
    const qlonglong number = digits.toLongLong(&fits);
    // toLongLong fails when there are too many digits for a qlonglong, and that case also takes
    // the largest rate. For example, "40000" gives 32767, and the box is rewritten to "32767".
    const int16_t rate = static_cast<int16_t>(fits && number <= INT16_MAX ? number : INT16_MAX);
    if (rate == INT16_MAX)
        digits = QString::number(rate);
    // When the text had to be cleaned, the rate is stored by the second run, once the box holds
    // the clean digits.
    if (digits != box->text())
        box->setText(digits); // runs this handler again with the clean text
    else if (state_.Document.HasImage(index) && state_.Document.Info(index).Rate != rate) {
        state_.Document.Info(index).Rate = rate;
        state_.Document.Saved = false;
    }
}

void frmMain::ResetUndosRepeats()
{
    // Clears the undo history and disables Undo and Repeat on both the menu and the toolbar.
    state_.Undo.Clear();
    for (MenuCommand command : {MenuCommand::mnuUndo, MenuCommand::mnuRepeat})
        Action(command)->setEnabled(false);
    for (MainButton button : {MainButton::Undo, MainButton::Repeat})
        MainToolbarButton(button)->setEnabled(false);
}

} // namespace glimworth
