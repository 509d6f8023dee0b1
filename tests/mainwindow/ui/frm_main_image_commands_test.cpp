/*
 * Tests the main window's image list and inspector and the commands each document mode offers:
 * dragging entries to reorder images, the popups beside the list, the inspector panel and its
 * report, delay boxes of animated cursors, wheel scrolling of the list, and adding or deleting
 * images. WindowImageCommands adds a left-button Drag between strip entries, Corner to read an
 * image's top-left colour and the list viewport. ReportRedone runs the same check once for each
 * InspectorPlace, a way of changing the document or template, to see the inspector's report
 * recomputed. Entry positions are checked in pixels against the strip's entry tops.
 */
#include <functional>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/image_set/format_inspector.h"
#include "glimworth/mainwindow/icon_list_entry.h"
#include "glimworth/mainwindow/ui/inspector_panel.h"
#include "glimworth/services/ui/image_box.h"
#include "main_window_fixture.h"
#include "support/recording_shell_windows.h"
#include "support/ui/pointer_input.h"
#include "support/ui/wheel_steps.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct WindowImageCommands : WindowFixture {
    // Drags entry from onto entry to with the left button.
    void Drag(int from, int to)
    {
        // Both points lie 5 pixels inside the entries' top-left corners.
        const QPoint start(5, Strip()->EntryTop(from) + 5);
        const QPoint end(5, Strip()->EntryTop(to) + 5);
        Mouse(Strip(), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // The 20-pixel move between press and release is what turns the press into a drag; a press
        // and release alone is a click.
        Mouse(Strip(), QEvent::MouseMove, start + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
        Mouse(Strip(), QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    }
    int32_t Corner(int image) const { return state.Document.Pixel(image, 0, 0, PixelSlab::ColourPlane); }
    QWidget* ListViewport() const { return Child("picIcons"); }
};

// The three colours differ only in red, so a corner pixel tells which image sits where.
constexpr int32_t A = RGB(1, 0, 0), B = RGB(2, 0, 0), C = RGB(3, 0, 0);
} // namespace

TEST_F(WindowImageCommands, DraggingAnEntryMovesItsImage)
{
    Add(16, 16, 32, A);
    Add(32, 32, 32, B);
    Add(48, 48, 32, C);
    Drag(0, 2);
    // Dropping entry 0 on entry 2 takes A to the end and moves B and C up one; the current image
    // follows A.
    EXPECT_EQ(std::vector<int32_t>({Corner(0), Corner(1), Corner(2)}), std::vector<int32_t>({B, C, A}));
    EXPECT_EQ(state.Document.CurrentIcon, 2);
    EXPECT_EQ(window.HighlightedIcon(), 2);
    // The highlighted entry is drawn in the palette's highlight colour, read at its top-left
    // pixel.
    EXPECT_EQ(Strip()->Entry(2).pixel(0, 0), window.palette().color(QPalette::Highlight).rgb());
    // Entry 0 is now the 32 x 32 image, and an entry is its side plus 39 pixels high, so entry 1
    // starts at 71.
    EXPECT_EQ(Strip()->EntryTop(1), 32 + 39) << "entries restacked by their new heights";
    EXPECT_FALSE(state.Document.Saved);

    Drag(2, 0);
    EXPECT_EQ(std::vector<int32_t>({Corner(0), Corner(1), Corner(2)}), std::vector<int32_t>({A, B, C}));
    EXPECT_EQ(state.Document.CurrentIcon, 0);

    // A press and release without a move is a click, not a drop.
    Mouse(Strip(), QEvent::MouseButtonPress, QPoint(5, Strip()->EntryTop(1) + 5), Qt::LeftButton, Qt::LeftButton);
    // The release on entry 2 without a move only selects entry 1, the one pressed.
    Mouse(Strip(), QEvent::MouseButtonRelease, QPoint(5, Strip()->EntryTop(2) + 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(std::vector<int32_t>({Corner(0), Corner(1), Corner(2)}), std::vector<int32_t>({A, B, C}));
    EXPECT_EQ(state.Document.CurrentIcon, 1);
}

TEST_F(WindowImageCommands, ARightPressOnTheFreeListOffersAddIconExceptForACursor)
{
    Add(16, 16, 32);
    auto* popup = window.findChild<QMenu*>("mnuIconListPopup");
    // Five pixels above the viewport's bottom, below the single 55-pixel entry.
    const QPoint below(20, ListViewport()->height() - 5);
    Mouse(ListViewport(), QEvent::MouseButtonPress, below, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    // Only the right button opens the list popup; a left press leaves it closed.
    Mouse(ListViewport(), QEvent::MouseButtonPress, below, Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->close();

    SwitchCURMode(state, window);
    Mouse(ListViewport(), QEvent::MouseButtonPress, below, Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(popup->isVisible());

    auto* preview = window.findChild<QMenu*>("mnuPreviewPopup");
    // A right press on the box around the preview opens the preview popup.
    Mouse(Child("picPreviewBox"), QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton, Qt::RightButton);
    EXPECT_TRUE(preview->isVisible()) << "beside the preview as on it";
    preview->close();
}

TEST_F(WindowImageCommands, TheInspectorToggleMovesTheListByItsHeight)
{
    Add(32, 32, 32);
    QWidget* list = ListViewport();
    const QRect shown = list->geometry();
    ASSERT_TRUE(Child("picInspector")->isVisible());
    Action("mnuInspector")->trigger();
    EXPECT_FALSE(Child("picInspector")->isVisible());
    // Hiding the inspector moves the list up by 89 pixels and makes it 89 taller; showing it
    // restores the exact geometry.
    EXPECT_EQ(list->y(), shown.y() - 89);
    EXPECT_EQ(list->height(), shown.height() + 89);
    Action("mnuInspector")->trigger();
    EXPECT_TRUE(Child("picInspector")->isVisible());
    EXPECT_EQ(list->geometry(), shown);
}

TEST_F(WindowImageCommands, ClosingTheInspectorGivesItsNoticeUntilSwitchedOff)
{
    Add(32, 32, 32);
    // The second argument ticks the message window's box, which is what silences the second close
    // at the end.
    questions.PressInMessageWindow(AnswerOK, true);
    emit window.Inspector()->CloseClicked();
    EXPECT_FALSE(Child("picInspector")->isVisible());
    EXPECT_FALSE(Action("mnuInspector")->isChecked());
    ASSERT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 1u);
    const MessageWindowRequest notice = questions.AskedOf<MessageWindowRequest>()[0];
    EXPECT_EQ(notice.Key, "CloseInspector");
    EXPECT_EQ(notice.Text,
              "You have closed the Icon Inspector.  To show the inspector again, click Icon->Show Inspector.");
    EXPECT_EQ(notice.IconKind, 2);
    EXPECT_TRUE(notice.OKOnly);

    Action("mnuInspector")->trigger();
    EXPECT_TRUE(Child("picInspector")->isVisible());
    emit window.Inspector()->CloseClicked();
    // The second close of the inspector asks nothing but still hides the panel.
    EXPECT_EQ(questions.Asked().size(), 1u) << "switched off by the tick";
    EXPECT_FALSE(Child("picInspector")->isVisible());
}

TEST_F(WindowImageCommands, TheReportFollowsTheDocumentAndItsFixButtonActs)
{
    UseShell();
    WriteTemplate("Small", "32,32,4,0\n16,16,4,0\n");
    window.LoadTemplateList();
    auto* box = window.Inspector()->cboTemplates;
    // Two entries: the one template written and Custom after it.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "Custom");
    EXPECT_EQ(window.CurrentTemplate(), 0);

    Add(16, 16, 32);
    Add(32, 32, 32);
    // 16 x 16 before 32 x 32 is out of order, so the fix the inspector offers is a sort.
    EXPECT_EQ(window.CurrentFixMode(), FixMode::Sort);
    EXPECT_EQ(window.Inspector()->lblInspector->text(), "Your icon is not sorted correctly.");
    EXPECT_EQ(window.Inspector()->cmdFix->text(), "Sort Icons");
    EXPECT_TRUE(window.Inspector()->imgExec->isVisibleTo(&window));
    // While the Fix button shows, the label ends 10 pixels short of the 30 pixels left of the
    // button's left edge.
    EXPECT_EQ(window.Inspector()->lblInspector->width(), InspectorPanel::FixLeft - 30 - 10);

    window.Inspector()->cmdFix->click();
    // After the sort the 32 x 32 image is first, MaxY 31.
    EXPECT_EQ(state.Document.Info(0).MaxY, 31) << "sorted";
    EXPECT_EQ(window.CurrentFixMode(), FixMode::None);
    EXPECT_EQ(window.Inspector()->lblInspector->text(),
              "Your icon contains all required formats and is in the correct order.");
    EXPECT_FALSE(window.Inspector()->cmdFix->isVisibleTo(&window));
    EXPECT_TRUE(window.Inspector()->imgCheck->isVisibleTo(&window));

    box->setCurrentIndex(1);
    emit box->activated(1);
    // Choosing Custom, the last entry, makes the current template -1.
    EXPECT_EQ(window.CurrentTemplate(), -1);
    EXPECT_EQ(window.Inspector()->lblInspector->text(), "Your custom icon is in the correct order.");

    // A cursor, or a 26th image, hides the panel; back in range it shows again.
    SwitchCURMode(state, window);
    EXPECT_FALSE(Child("picInspector")->isVisible());
    SwitchICOMode(state, window);
    EXPECT_TRUE(Child("picInspector")->isVisible());
    // The 2 images so far and 24 more make 26, which hides the panel in icon mode.
    for (int i = 0; i < 24; ++i)
        Add(16, 16, 32);
    EXPECT_FALSE(Child("picInspector")->isVisible());
}

// Every way the image set or the template changes has the inspector judge
// again. Two blank images report "all blank"; the images are then filled
// behind the window's back, so only a place that redoes the report shows
// the new verdict.
struct InspectorPlace {
    const char* Name;
    // Act makes the change on the fixture after the images are filled behind the window's back.
    std::function<void(WindowImageCommands&)> Act;
};
// Lets gtest name a place by its Name in failure messages.
void PrintTo(const InspectorPlace& place, std::ostream* out) { *out << place.Name; }

struct ReportRedone : WindowImageCommands, ::testing::WithParamInterface<InspectorPlace> {
    RecordingShellWindows shellWindows;
};

TEST_P(ReportRedone, AfterTheChangeTheReportFollowsTheDocument)
{
    UseShell();
    // The recording shell windows are handed to the window before any place runs.
    window.SetShellWindows(shellWindows);
    WriteTemplate("Small", "16,16,4,0\n");
    window.LoadTemplateList();
    // Custom is always the last entry of the box.
    window.SelectTemplate(window.Inspector()->cboTemplates->count() - 1); // "Custom"
    ASSERT_NO_FATAL_FAILURE(AddImage(16, 16, 32));
    ASSERT_NO_FATAL_FAILURE(AddImage(16, 16, 32));
    const QLabel* report = window.Inspector()->lblInspector;
    ASSERT_EQ(report->text(), "All your icons are blank.");
    // Pixels are written straight into the document, so nothing in the window learns of it and the
    // report stays "blank" until a place redoes it.
    for (int image = 0; image < 2; ++image)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                state.Document.Pixel(image, x, y, PixelSlab::ColourPlane) = A;

    GetParam().Act(*this);
    EXPECT_NE(report->text(), "All your icons are blank.");
    // The expected text comes from ReportOn on the same document, templates and current template.
    EXPECT_EQ(report->text().toStdString(), ReportOn(state.Document, state.Templates, window.CurrentTemplate()).Text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, ReportRedone,
    ::testing::Values(
        InspectorPlace{"CanvasStroke",
                       [](WindowImageCommands& f) {
                           // A pencil press and release on cell (3, 3) is a whole stroke.
                           f.window.tbrToolsButtonClick(Tool::Pencil);
                           f.CellMouse(QEvent::MouseButtonPress, 3, 3);
                           f.CellMouse(QEvent::MouseButtonRelease, 3, 3);
                       }},
        InspectorPlace{"ImageListClick",
                       [](WindowImageCommands& f) {
                           const QPoint entry(5, f.Strip()->EntryTop(0) + 5);
                           f.Mouse(f.Strip(), QEvent::MouseButtonPress, entry, Qt::LeftButton, Qt::LeftButton);
                           f.Mouse(f.Strip(), QEvent::MouseButtonRelease, entry, Qt::LeftButton, Qt::NoButton);
                       }},
        InspectorPlace{"AddIcon",
                       [](WindowImageCommands& f) {
                           // The added image's format, 32 x 32 at 32 bits, is queued before the
                           // command asks for it.
                           f.questions.ChooseFormat(31, 31, 32);
                           f.window.mnuAddIconClick();
                       }},
        InspectorPlace{"TemplateChoice",
                       [](WindowImageCommands& f) {
                           QComboBox* box = f.window.Inspector()->cboTemplates;
                           // Custom is chosen again, the template already current, so the report
                           // is redone without a change of template.
                           emit box->activated(box->count() - 1);
                       }},
        InspectorPlace{"Preferences", [](WindowImageCommands& f) { f.window.mnuOptionsClick(); }},
        InspectorPlace{"DragInTheList", [](WindowImageCommands& f) { f.Drag(0, 1); }},
        InspectorPlace{"FixButton", [](WindowImageCommands& f) { f.window.cmdFixClick(); }}),
    [](const ::testing::TestParamInfo<InspectorPlace>& place) { return std::string(place.param.Name); });

TEST_F(WindowImageCommands, ATemplateNamedCustomCanBeChosen)
{
    UseShell();
    // A template literally named Custom is an ordinary entry at 0; the appended Custom entry comes
    // after both written templates.
    WriteTemplate("Custom", "32,32,4,0\n");
    WriteTemplate("Windows Vista", "32,32,4,0\n");
    window.LoadTemplateList();
    EXPECT_EQ(window.CurrentTemplate(), 1) << "the default";
    auto* box = window.Inspector()->cboTemplates;
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(window.CurrentTemplate(), 0);
    // Index 2 is the appended Custom entry, so the current template becomes -1 despite the
    // template named Custom at 0.
    window.SelectTemplate(2);
    EXPECT_EQ(window.CurrentTemplate(), -1);
}

TEST_F(WindowImageCommands, ADelayBoxKeepsDigitsAndTheLargestRate)
{
    Add(32, 32, 32);
    SwitchANIMode(state, window);
    state.Document.Saved = true;
    QLineEdit* delay = Strip()->DelayBox(0);
    const struct {
        const char* Typed;
        const char* Shown;
        int16_t Rate;
    } cases[] = {{"1a2", "12", 12}, {"99999", "32767", 32767}, {"", "0", 0}, {"7:", "7", 7}};
    for (const auto& c : cases) {
        delay->setText(c.Typed);
        EXPECT_EQ(delay->text(), c.Shown) << c.Typed;
        EXPECT_EQ(state.Document.Info(0).Rate, c.Rate) << c.Typed;
    }
    EXPECT_FALSE(state.Document.Saved) << "a new rate marks the document changed at once";
    state.Document.Saved = true;
    // The rate is already 7 from the last case, so setting "7" again leaves Saved set.
    delay->setText("7");
    EXPECT_TRUE(state.Document.Saved) << "the same rate changes nothing";
}

TEST_F(WindowImageCommands, ADelayBoxShowsTheLargestRateWholeAndKeepsItsPlaceInTheRow)
{
    Add(32, 32, 32);
    Add(16, 16, 32);
    SwitchANIMode(state, window);
    // The text's room inside a box: its style's contents, less the text
    // margins and the 2 pixels a line edit keeps on either side.
    const auto room = [](QLineEdit* box) {
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
        return contents.marginsRemoved(box->textMargins()).width() - 2 * 2;
    };
    // 0 keeps the strip's font; 14 sets a 14-point font of the same family.
    for (const int points : {0, 14}) { // the window's font, then a large one
        if (points)
            Strip()->setFont(QFont(Strip()->font().family(), points));
        for (int i = 0; i < 2; ++i) {
            QLineEdit* delay = Strip()->DelayBox(i);
            delay->setText("32767");
            EXPECT_GE(room(delay), delay->fontMetrics().horizontalAdvance("32767")) << points << " pt, box " << i;
            // The box's centre lies within half a pixel of the entry's centre.
            EXPECT_NEAR(delay->x() + delay->width() / 2.0, IconEntryWidth / 2, 0.5) << "centred on the entry";
            EXPECT_EQ(delay->height(), DelayBoxHeight);
            // The box sits 2 pixels above its entry's bottom edge.
            EXPECT_EQ(delay->y(), Strip()->EntryTop(i) + IconEntryHeight(state.Document.Info(i)) - DelayBoxHeight - 2);
        }
        // With the larger font the second entry still starts 71 pixels down, the height of the 32
        // x 32 entry.
        EXPECT_EQ(Strip()->EntryTop(1), 31 + 40) << "the rows stay";
    }
}

TEST_F(WindowImageCommands, TheWheelMovesTheListByWholeEntriesButCtrlWithTheWheelDoesNothing)
{
    const int sides[] = {32, 48, 16}; // entries 71, 87 and 55 pixels high, in turn
    for (int i = 0; i < 24; ++i)
        Add(sides[i % 3], sides[i % 3], 32);
    SwitchANIMode(state, window); // a delay box under the pointer passes the wheel on too
    QScrollBar* bar = window.findChild<QScrollBar*>("scrIcons");
    ASSERT_TRUE(bar->isEnabled());
    bar->setValue(0);
    const int16_t zoom = window.PixelSize();
    const auto over = [this](QWidget* widget) { return widget->mapTo(&window, widget->rect().center()); };

    // Ctrl with the wheel does nothing over a delay box or the canvas: no scroll and no zoom.
    Wheel(&window, over(Strip()->DelayBox(0)), -120, Qt::ControlModifier);
    Wheel(&window, over(Canvas()), -120, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window.PixelSize(), zoom) << "no zoom by the wheel";

    // A notch with no modifier over a delay box scrolls the list like a notch over an entry.
    Wheel(&window, over(Strip()->DelayBox(0)));
    const int down = bar->value();
    EXPECT_GT(down, 0);
    Wheel(&window, ListViewport()->mapTo(&window, QPoint(5, 5)));
    EXPECT_GT(bar->value(), down) << "over an entry";
    Wheel(&window, ListViewport()->mapTo(&window, QPoint(5, 5)), 120);
    EXPECT_EQ(bar->value(), down) << "back up";
    // After two notches down and one up the list sits one notch down, with the top of entry
    // wheelScrollLines at its top edge.
    EXPECT_EQ(Strip()->y(), -Strip()->EntryTop(QApplication::wheelScrollLines())) << "an entry at the list's top";
}

TEST_F(WindowImageCommands, ANotchLeavesAnEntryExactlyAtTheListsTop)
{
    const struct {
        const char* Name;
        std::vector<int> Sides; // repeated to 30 images
    } lists[] = {
        {"16 x 16 images, 55 pixels high", {16}},
        {"32, 48 and 16, 71, 87 and 55 pixels high", {32, 48, 16}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.Name);
        ResetDocument(state, window);
        for (int i = 0; i < 30; ++i)
            Add(list.Sides[i % list.Sides.size()], list.Sides[i % list.Sides.size()], 32);
        QScrollBar* bar = window.findChild<QScrollBar*>("scrIcons");
        ASSERT_TRUE(bar->isEnabled());
        // Passes the scroll bar, the list's scroll step, the strip's scrolled offset and each
        // entry's top.
        ExpectWheelMovesWholeEntries(&window, ListViewport()->mapTo(&window, QPoint(5, 5)),
                                     {bar, IconListScrollStep, [this] { return -Strip()->y(); },
                                      [this](int entry) { return Strip()->EntryTop(entry); }});
    }
}

TEST_F(WindowImageCommands, TheWheelShowsAnEntryTallerThanTheListWholeByParts)
{
    // The window's size is chosen so the list is shorter than the 256 x 256 entry, 295 pixels, yet
    // holds three 55-pixel entries.
    window.resize(1100, 620);
    for (int i = 0; i < 15; ++i)
        Add(i == 2 ? 256 : 16, i == 2 ? 256 : 16, 32);
    QScrollBar* bar = window.findChild<QScrollBar*>("scrIcons");
    ASSERT_TRUE(bar->isEnabled());
    const int view = ListViewport()->height();
    ASSERT_LT(view, 295) << "the 256 x 256 entry is taller than the list";
    ASSERT_GE(view, 3 * 55) << "three 16 x 16 entries fit";
    bar->setValue(0);
    const QPoint at = ListViewport()->mapTo(&window, QPoint(5, 5));
    // Entries 0 and 1 are 16 x 16, 55 pixels each, so the tall entry starts at 110 and ends at 110
    // + 295 = 405.
    const int tileTop = 2 * 55;
    const int tileEnd = tileTop + 295;
    // Going down, a notch stops at the tall entry's top, then where its bottom meets the list's
    // bottom, then at its end, then three 16 x 16 entries further.
    const int down[] = {tileTop, tileEnd - view, tileEnd, tileEnd + 3 * 55};
    for (const int expected : down) {
        Wheel(&window, at);
        EXPECT_EQ(-Strip()->y(), expected) << "down";
    }
    // Going up, the same stops come back in reverse, down to 0.
    const int up[] = {tileEnd, tileEnd - view, tileTop, 0};
    for (const int expected : up) {
        Wheel(&window, at, 120);
        EXPECT_EQ(-Strip()->y(), expected) << "up";
    }
}

TEST_F(WindowImageCommands, DeleteIconAsksAndKeepsTheLastImage)
{
    Add(16, 16, 32, A);
    Add(32, 32, 32, B);
    // Yes answers the delete question; the second image goes and the first, in colour A, stays.
    questions.PressInMessageWindow(AnswerYes);
    window.MainToolbarButton(MainButton::DeleteIcon)->trigger();
    EXPECT_EQ(state.Document.ImageCount(), 1);
    EXPECT_EQ(Corner(0), A);
    EXPECT_EQ(Strip()->Count(), 1);
    EXPECT_FALSE(window.MainToolbarButton(MainButton::DeleteIcon)->isEnabled());
    // With one image left the menu command deletes nothing either.
    Action("mnuDeleteIcon")->trigger();
    EXPECT_EQ(state.Document.ImageCount(), 1);
}

TEST_F(WindowImageCommands, AddIconFromTheToolbarAndThePopupsSelectsTheNewImage)
{
    Add(32, 32, 32, A);
    // Two formats queued in order: 16 x 16 at 32 bits with a fifth argument true for the toolbar,
    // then 48 x 48 at 8 bits for the popup.
    questions.ChooseFormat(15, 15, 32, 0, true).ChooseFormat(47, 47, 8);
    window.MainToolbarButton(MainButton::AddIcon)->trigger();
    ASSERT_EQ(state.Document.ImageCount(), 2);
    EXPECT_EQ(window.HighlightedIcon(), 1);
    EXPECT_EQ(Strip()->Count(), 2);
    EXPECT_EQ(state.Document.Pixel(1, 15, 15, 0), A) << "a copy of the current image";
    EXPECT_EQ(Strip()->Entry(1).pixel(0, 0), window.palette().color(QPalette::Highlight).rgb());
    EXPECT_TRUE(window.MainToolbarButton(MainButton::DeleteIcon)->isEnabled()) << "two images: Delete Icon is offered";

    Action("mnuIconListPopupAddIcon")->trigger();
    ASSERT_EQ(state.Document.ImageCount(), 3);
    EXPECT_EQ(state.Document.CurrentIcon, 2);
    // A 48 x 48 8-bit image is reported as 256 colours.
    EXPECT_EQ(window.findChild<QLabel*>("lblIconInformation")->text().left(20), "48 x 48, 256 Colors ");
}

TEST_F(WindowImageCommands, EachModeShowsItsCommands)
{
    Add(32, 32, 32);
    Add(32, 32, 32);
    // Mode's values index the Shown arrays below: 0 icon, 1 cursor, 2 animated cursor.
    enum Mode { Icon, Cursor, Animated };
    const struct {
        const char* Name;
        std::array<bool, 3> Shown; // icon, cursor, animated cursor
    } entries[] = {
        {"mnuInspector", {true, false, false}},     {"mnuSeq", {false, false, true}},
        {"mnuPreviewANI", {false, false, true}},    {"mnuSetHotspot", {false, true, true}},
        {"mnuAddIcon", {true, false, true}},        {"mnuAddIconPopup", {true, false, true}},
        {"mnuDeleteIcon", {true, false, true}},     {"mnuDeleteIconPopup", {true, false, true}},
        {"mnuSort", {true, false, false}},          {"mnuCheckIcon", {true, false, false}},
    };
    const struct {
        MainButton Button;
        std::array<bool, 3> Shown;
    } buttons[] = {{MainButton::AddIcon, {true, false, true}},  {MainButton::DeleteIcon, {true, false, true}},
                   {MainButton::Sequence, {false, false, true}}, {MainButton::Hotspot, {false, true, true}},
                   {MainButton::PreviewANI, {false, false, true}}};
    // The menu's title reads &Cursor in both cursor modes.
    const char* captions[] = {"&Icon", "&Cursor", "&Cursor"};
    // Each pass switches to its mode explicitly, so the order of the three modes only sets which
    // switch is tested from which.
    for (Mode mode : {Cursor, Animated, Icon}) {
        if (mode == Icon)
            SwitchICOMode(state, window);
        else if (mode == Cursor)
            SwitchCURMode(state, window);
        else
            SwitchANIMode(state, window);
        for (const auto& entry : entries)
            EXPECT_EQ(Action(entry.Name)->isVisible(), entry.Shown[mode]) << entry.Name << " in mode " << mode;
        for (const auto& button : buttons)
            EXPECT_EQ(window.MainToolbarButton(button.Button)->isVisible(), button.Shown[mode])
                << "button " << static_cast<int>(button.Button) << " in mode " << mode;
        EXPECT_EQ(window.findChild<QMenu*>("mnuIcon")->title(), captions[mode]);
        // The second image's delay box shows only in animated-cursor mode.
        EXPECT_EQ(Strip()->DelayBox(1)->isVisible(), mode == Animated);
    }
}
