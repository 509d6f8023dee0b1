/*
 * Drives the Customize Icons window over a registry store in a temporary folder, scripted answers
 * to its questions, and a log of its window-metrics announcements. The tests cover its lists and
 * their icons, and how a selection becomes the current item. They check that changing or restoring
 * icons rewrites the store and redraws in the same window. They check that Repair and OK rebuild
 * through the announcements behind a progress window. The last test shows that a store that cannot
 * be written keeps changes in memory and tells the user once.
 */
#include "glimworthicons/ui/frm_customize.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "glimworth/services/stores_in_memory_notice.h"
#include "glimworth/services/ui/centred_windows.h"
#include "glimworth/shell/registry_procedures.h"
#include "glimworthicons/rebuild_fixture.h"
#include "support/fake_user_environment.h"
#include "support/peer_tools.h"
#include "support/scripted_questions.h"
#include "support/unusable_homes.h"

namespace glimworth::icons::test {
namespace {

// The store comes from MetricsStore, so the window's registry lives in this test's own folder.
// `questions` hands out its scripted answers in the order given.
struct CustomizeWindow : ::testing::Test, MetricsStore {
    ScriptedQuestions questions;
    AnnouncementLog announcements;
    std::unique_ptr<frmCustomize> window;

    void Open()
    {
        // The window is declared after the store, questions and log it is given, so it is
        // destroyed before them. Calling Open() again replaces, and so destroys, the previous
        // window.
        window = std::make_unique<frmCustomize>(registry, announcements, questions);
        window->show();
    }
    // A one-colour 32 x 32 icon file made by ImageMagick.
    std::string Icon(const std::string& name, const char* colour)
    {
        const std::string path = folder.File(name);
        // EXPECT rather than ASSERT, so the path is returned even when ImageMagick fails.
        EXPECT_TRUE(glimworth::test::RunPeer(glimworth::test::ImageMagickConvert,
                                             {"-size", "32x32", std::string("xc:") + colour, path})
                        .Succeeded());
        return path;
    }
    // Items are found by the id kept in Qt::UserRole, not by their captions. Returns nullptr when
    // no row carries the id.
    static QListWidgetItem* Item(QListWidget* list, const char* id)
    {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toString() == id)
                return list->item(row);
        return nullptr;
    }
    // Renders the item's icon at 32 x 32 and reads the middle pixel, enough to tell one-colour
    // icons apart.
    static QRgb Centre(const QListWidgetItem* item) { return item->icon().pixmap(32, 32).toImage().pixel(16, 16); }
    // Counts the open Customize windows, to show that a change reloads the same window instead of
    // opening another.
    static int Windows()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<frmCustomize*>(widget) != nullptr;
        return count;
    }
};

// As the program runs, with its windows centred as they open: the window
// has no owner and opens in the middle of the screen.
TEST_F(CustomizeWindow, OpensCentredOnTheScreen)
{
    const CentredWindows centred(*qApp);
    Open();
    // Lets queued events run so the centring has taken effect before the frame is measured. The
    // 2-pixel allowance absorbs rounding.
    QTest::qWait(0);
    const QPoint middle = window->screen()->availableGeometry().center();
    EXPECT_LE((window->frameGeometry().center() - middle).manhattanLength(), 2);
}

TEST_F(CustomizeWindow, ListsTheItemsWithTheirIcons)
{
    GLIMWORTH_REQUIRE_PEER(glimworth::test::PeerInstalled(glimworth::test::ImageMagickConvert), "ImageMagick");
    // Stored under the hard drive's value name "8" before the window opens, so its first load must
    // draw the blue file.
    SetRegistryString(registry, GetKeyName("HARDDRIVE"), GetPathName("HARDDRIVE"), "8", Icon("disk.ico", "blue"));
    Open();
    EXPECT_EQ(window->windowTitle(), "Customize Icons");
    EXPECT_EQ(window->size(), QSize(689, 526));
    EXPECT_EQ(window->cmdOK->text(), "&OK");
    EXPECT_TRUE(window->cmdOK->isDefault());
    const std::pair<QListWidget*, int> counts[] = {
        {window->lstDesktop, 10}, {window->lstHardware, 6}, {window->lstStartMenu, 8}, {window->lstNetwork, 8}};
    for (const auto& [list, count] : counts)
        EXPECT_EQ(list->count(), count) << list->objectName().toStdString();
    EXPECT_EQ(window->lstDesktop->item(0)->text(), "My Computer");
    EXPECT_EQ(window->lstNetwork->item(1)->text(), "Printers and Faxes");
    EXPECT_TRUE(window->lstDesktop->item(0)->isSelected());
    EXPECT_EQ(window->Commands().CurrentIconID(), "MYCOMPUTER");

    EXPECT_EQ(Centre(Item(window->lstHardware, "HARDDRIVE")), qRgb(0, 0, 255)) << "drawn from the stored file";
    // The default shell32.dll icon draws white here, since this fixture sets up no themes.
    EXPECT_EQ(Centre(Item(window->lstHardware, "CDDRIVE")), qRgb(255, 255, 255)) << "a default: shell32.dll";
}

TEST_F(CustomizeWindow, ASelectionInOneListIsTheCurrentItemAndAChangeReloadsInPlace)
{
    GLIMWORTH_REQUIRE_PEER(glimworth::test::PeerInstalled(glimworth::test::ImageMagickConvert), "ImageMagick");
    Open();
    QListWidget* hardware = window->lstHardware;
    hardware->setCurrentItem(Item(hardware, "HARDDRIVE"));
    EXPECT_EQ(window->Commands().CurrentIconID(), "HARDDRIVE");
    // A selection in the hardware list clears the desktop list's selection. Then clearing a
    // selection leaves the current item as it was.
    EXPECT_TRUE(window->lstDesktop->selectedItems().isEmpty());
    hardware->clearSelection();
    EXPECT_EQ(window->Commands().CurrentIconID(), "HARDDRIVE") << "a list without a selection changes nothing";

    const std::string icon = Icon("disk.ico", "lime");
    QListWidgetItem* disk = Item(hardware, "HARDDRIVE");
    // Lays the items out so visualItemRect gives the item's real position before the mouse clicks
    // on it.
    hardware->doItemsLayout();
    // The scripted answer to the change-icon question: the lime file at index 0.
    questions.ChooseIcon(icon, 0);
    const QPoint centre = hardware->visualItemRect(disk).center();
    QTest::mouseClick(hardware->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(hardware->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(questions.AskedOf<ChangeIconRequest>().size(), 1u);
    // The request carries only the file part of the item's current default, "shell32.dll,8".
    EXPECT_EQ(questions.AskedOf<ChangeIconRequest>()[0].FileName, "shell32.dll");
    EXPECT_EQ(GetIconPath(registry, "HARDDRIVE"), icon + ",0");

    EXPECT_EQ(Centre(Item(hardware, "HARDDRIVE")), qRgb(0, 255, 0)) << "re-read in the same window";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Windows(), 1);
    // The reload returns the selection to the first desktop item, so the current item is
    // MYCOMPUTER again.
    EXPECT_TRUE(window->lstDesktop->item(0)->isSelected());
    EXPECT_TRUE(hardware->selectedItems().isEmpty());
    EXPECT_EQ(window->Commands().CurrentIconID(), "MYCOMPUTER");

    // Restore All asks a question first, and answering Yes puts HARDDRIVE back to its default,
    // which draws white here.
    questions.AnswerMessageBox(AnswerYes);
    window->cmdRestoreAll->click();
    EXPECT_EQ(Centre(Item(hardware, "HARDDRIVE")), qRgb(255, 255, 255));
    EXPECT_EQ(Windows(), 1);
}

TEST_F(CustomizeWindow, RepairRebuildsBehindTheProgressWindowAndShowsTheListsAgain)
{
    Open();
    std::vector<std::string> during;
    // Runs at each announcement and notes whether the window is shown, the progress label, and
    // whether a busy cursor is set.
    announcements.At = [&](int) {
        const frmWorking* working = window->Progress().Window();
        during.push_back(std::string(window->isVisible() ? "shown" : "hidden") + ", " +
                         (working && working->isVisible() ? working->lblWorking->text().toStdString() : "no progress") +
                         (QApplication::overrideCursor() ? ", busy" : ""));
    };
    questions.AnswerMessageBox(AnswerYes);
    window->cmdRepair->click();
    // All four announcements happen with the window hidden, the progress window showing its label
    // and the busy cursor on.
    EXPECT_EQ(during, std::vector<std::string>(4, "hidden, Please Wait...Rebuilding System Icons, busy"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Progress().Window(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // After the rebuild, both metrics values read "32/32", and the window, progress window and
    // cursor are back to normal.
    EXPECT_EQ(Both(), "32/32");
}

TEST_F(CustomizeWindow, OKRebuildsOnlyAfterAShellIconsChangeAndCloses)
{
    Open();
    window->cmdOK->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // With nothing changed, OK closes the window as accepted without any announcement.
    EXPECT_TRUE(announcements.Seen.empty());

    Open();
    window->lstStartMenu->setCurrentRow(0); // Program Group
    // Program Group is kept under the machine root, so setting it to its default counts as a Shell
    // Icons change. OK then rebuilds with two announcements.
    window->cmdDefault->click();
    window->cmdOK->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(announcements.Seen.size(), 2u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A home whose configuration folder cannot hold the store (here below a
// regular file), the store opened as the program opens it: the first change
// says once where the store could not go, the changes read back within the
// run, and nothing is written anywhere.
TEST(CustomizeWindowWithoutAStore, ChangesLiveInMemoryAndTheUserIsToldOnce)
{
    TempFolder folder;
    // The home lies below a regular file, so its configuration folder cannot be created. The
    // machine hive goes to the temporary folder.
    const std::string home = glimworth::test::HomeBelowAFile(folder);
    platform::RegistryHives hives = platform::DefaultRegistryHives(glimworth::test::FakeUserEnvironment({{"HOME", home}}, ""));
    hives.MachineFile = folder.File("machine/registry.hive");
    platform::Registry registry(hives, false);
    ScriptedQuestions questions;
    // The registry calls this when it falls back to memory. It passes on the folder that could not
    // be used, for the one message.
    registry.SetInMemoryNotice([&questions, folder = hives.UnusableUserFolder] {
        TellStoresInMemory(questions, "GlimworthIcons", {folder});
    });
    AnnouncementLog announcements;
    frmCustomize window(registry, announcements, questions);
    window.show();

    // Answers in the order asked: OK to the in-memory message, then one icon choice for each
    // Change.
    questions.AnswerMessageBox(AnswerOK).ChooseIcon(folder.File("mine.ico"), 0).ChooseIcon(folder.File("docs.ico"), 0);
    window.cmdChange->click(); // My Computer, selected at every load
    window.lstDesktop->setCurrentRow(2); // My Documents
    window.cmdChange->click();
    EXPECT_EQ(GetIconPath(registry, "MYCOMPUTER"), folder.File("mine.ico") + ",0");
    EXPECT_EQ(GetIconPath(registry, "MYDOCUMENTS"), folder.File("docs.ico") + ",0");
    const std::vector<MessageBoxRequest> told = questions.AskedOf<MessageBoxRequest>();
    // Only the in-memory message is shown. Both changes read back within the run, so no further
    // message follows.
    ASSERT_EQ(told.size(), 1u) << "no administrator message: the changes read back";
    EXPECT_EQ(told[0].Text, "GlimworthIcons cannot create or write " + home +
                                "/.config/Tarnwick, so it cannot save your settings.  They are kept only until GlimworthIcons closes.");
    EXPECT_EQ(told[0].Title, "GlimworthIcons");
    // Nothing is written: the folder still holds only the file the home lies below.
    EXPECT_EQ(glimworth::test::TreeOf(folder), std::vector<std::string>{"a file"});
}

} // namespace
} // namespace glimworth::icons::test
