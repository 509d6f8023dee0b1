// The splash, About, update reminder and request welcome.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"
#include "glimworth/shell/registry_procedures.h"
#include "glimworth/services/program_version.h"
#include "glimworth/shell/version_texts.h"
#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/shell/ui/frm_about.h"
#include "glimworth/shell/ui/frm_request.h"
#include "glimworth/shell/ui/frm_splash.h"
#include "glimworth/shell/ui/frm_update.h"
#include "glimworth/shell/ui/shell_dialogs.h"
#include "glimworth/services/web_pages.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

// Every window in these tests gets the same banner picture, so About can be compared against it
// pixel for pixel.
struct SmallWindows : ShellFixture {
    const QPixmap banner = QPixmap::fromImage(BannerPicture());
};

TEST_F(SmallWindows, TheSplashClosesOnItsSecondTickOrAClick)
{
    // QPointer turns null once the splash is deleted, which lets the test see that it is really
    // gone.
    QPointer<frmSplash> splash = new frmSplash(nullptr);
    splash->show();
    EXPECT_EQ(splash->lblVersion->text().toStdString(), VersionText());
    EXPECT_EQ(splash->Timer->interval(), 900);
    // Only the second tick closes the splash, at the 900 ms interval.
    splash->TimerTick();
    ASSERT_TRUE(splash && splash->isVisible()) << "the first tick only marks";
    splash->TimerTick();
    // Closing schedules deletion, and delivering the DeferredDelete events carries it out.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull()) << "closed and gone";
}

TEST_F(SmallWindows, AClickedSplashIsClosedOnceAndStartUpsCloseDoesNothing)
{
    // ShellDialogs takes a parent, a function that returns the banner, and the context.
    ShellDialogs dialogs(nullptr, [this] { return banner; }, context);
    dialogs.ShowSplash();
    frmSplash* splash = nullptr;
    // The splash is found among the visible top-level windows, because ShellDialogs keeps it to
    // itself.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmSplash*>(window); found && found->isVisible())
            splash = found;
    ASSERT_NE(splash, nullptr);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // A mouse press closes the splash. The two CloseSplash calls after its deletion must do
    // nothing further.
    QApplication::sendEvent(splash, &click);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.CloseSplash();
    dialogs.CloseSplash();
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<frmSplash*>(window) && window->isVisible());
}

TEST_F(SmallWindows, TheEditorsDefaultEditorQuestionRegistersOnYes)
{
    ShellDialogs dialogs(nullptr, [this] { return banner; }, context);
    // The queued Yes answers the default-editor question.
    questions.PressInMessageWindow(AnswerYes, true);
    dialogs.CheckDefaultEditor("cur");
    // The open command for the cursor class quotes both the program path and %1.
    EXPECT_EQ(GetRegistryString(registry, RegistryRoot::ClassesRoot, "Tarnwick.Glimworth.Cursor\\Shell\\Open\\Command", ""),
              "\"/opt/glimworth/glimworth\" \"%1\"");
    EXPECT_EQ(notifier.Calls, 1);
    // Once answered, the check is switched off and stored as the text "False".
    EXPECT_EQ(GetXMLString("Settings\\CheckCUR", state.SettingsXml, ""), "False");
}

TEST_F(SmallWindows, AboutShowsTheVersionTheLanguageAndTheBanner)
{
    frmAbout about(nullptr, banner, false);
    EXPECT_EQ(about.windowTitle(), "About Tarnwick Glimworth");
    EXPECT_EQ(about.lblVID->text(), "Tarnwick Glimworth");
    // The version label ends in two spaces.
    EXPECT_EQ(about.lblVersion->text().toStdString(), "Version " + VersionNumbers() + "  ");
    EXPECT_EQ(about.lblSoftwareVersion->text(), "English");
    // The comparison is made on images, so the check is on pixel content.
    EXPECT_EQ(about.imgBanner->pixmap().toImage(), banner.toImage());
    EXPECT_TRUE(about.cmdOK->isDefault());
}

TEST_F(SmallWindows, TheReminderCountsTheDaysAndYesOpensTheUpdatePage)
{
    SetXMLString("Settings\\LastCheckedForUpdate", "Feb 03 2024", state.SettingsXml);
    frmUpdate reminder(nullptr, context, banner);
    EXPECT_EQ(reminder.windowTitle(), "Check for Update");
    // The day count is worked out from the stored LastCheckedForUpdate.
    EXPECT_EQ(reminder.lblMessage->text(),
              "It's been 31 days since you checked for an update. Would you like to check for an update now?");
    reminder.show();
    // No closes the reminder without opening any page.
    reminder.cmdNo->click();
    EXPECT_FALSE(reminder.isVisible());
    EXPECT_TRUE(opener.Opened.empty());

    reminder.show();
    reminder.cmdYes->click();
    EXPECT_FALSE(reminder.isVisible());
    EXPECT_EQ(opener.Opened, std::vector<std::string>{ActionPage("update")});
    // Yes opens the update page but leaves the stored date unchanged.
    EXPECT_EQ(GetXMLString("Settings\\LastCheckedForUpdate", state.SettingsXml, ""), "Feb 03 2024")
        << "the caller dates the check";
}

TEST_F(SmallWindows, TheReminderSaysOnceWhenNoProgramShowsTheUpdatePage)
{
    // With an opener that fails, Yes still closes the reminder and shows exactly one message
    // naming the page.
    opener.Works = false;
    questions.AnswerMessageBox(AnswerOK);
    frmUpdate reminder(nullptr, context, banner);
    reminder.show();
    reminder.cmdYes->click();
    EXPECT_FALSE(reminder.isVisible());
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: No program could show the web page " +
                                                                 ActionPage("update") + ".  Please install a web browser."}));
}

TEST_F(SmallWindows, TheRequestWelcomeNamesTheApplicationAndOffersTheWizardWhenThereIsOne)
{
    // The welcome text names this request twice.
    state.RequestName = "Paint Tool";
    {
        frmRequest request(nullptr, context, banner);
        EXPECT_EQ(request.lblRequest->text(), "You are editing an icon for Paint Tool.  After the icon is finished, "
                                              "please close Glimworth to return to Paint Tool.");
        // Without a wizard, the picture option is disabled and starting from scratch is
        // preselected.
        EXPECT_FALSE(request.optImage->isEnabled()) << "no wizard yet";
        EXPECT_TRUE(request.optScratch->isChecked());
        request.show();
        request.cmdContinueClick();
        EXPECT_FALSE(request.isVisible());
    }

    bool wizardRan = false;
    frmRequest* shown = nullptr;
    // The wizard checks that the welcome is already hidden when it runs.
    context.Wizards.ConvertPicture = [&] {
        wizardRan = true;
        EXPECT_FALSE(shown->isVisible()) << "the welcome closes first";
    };
    frmRequest request(nullptr, context, banner);
    shown = &request;
    // Once a wizard exists, starting from a picture is preselected.
    EXPECT_TRUE(request.optImage->isChecked()) << "the picture is the preselected start";
    request.show();
    request.cmdContinueClick();
    EXPECT_TRUE(wizardRan);

    wizardRan = false;
    frmRequest blank(nullptr, context, banner);
    shown = &blank;
    // Choosing scratch continues without running the wizard.
    blank.optScratch->setChecked(true);
    blank.cmdContinueClick();
    EXPECT_FALSE(wizardRan);
}

} // namespace
} // namespace glimworth::test
