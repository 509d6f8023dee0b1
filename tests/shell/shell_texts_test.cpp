/*
 * Checks the shell's fixed texts. These are the update reminder and its day count from a stored
 * date string, English dates under a foreign default locale, the text shown while another
 * application waits for an icon, and the version lines and web page links built from
 * CurrentVersion.
 */
#include <gtest/gtest.h>

#include "glimworth/services/update_check_date.h"
#include "glimworth/services/program_version.h"
#include "glimworth/shell/version_texts.h"
#include "glimworth/shell/reminder_texts.h"
#include "glimworth/services/web_pages.h"

namespace glimworth {
namespace {

TEST(ShellTexts, TheReminderCountsCalendarDaysSinceTheStoredDate)
{
    const QDate today(2024, 3, 5);
    EXPECT_EQ(UpdateReminderText("Feb 03 2024", today),
              "It's been 31 days since you checked for an update. Would you like to check for an update now?");
    // The count is in whole calendar days, not elapsed hours.
    EXPECT_EQ(DaysSinceUpdateCheck("Mar 04 2024", today), 1) << "yesterday evening is one day";
    EXPECT_EQ(DaysSinceUpdateCheck("0", today), 45356) << "from 30 December 1899";
    EXPECT_EQ(DaysSinceUpdateCheck("not a date", today), 45356);
    // Any stored text that does not parse, localised month names included, counts from the same
    // origin as "0".
    EXPECT_EQ(DaysSinceUpdateCheck("Mär 04 2024", today), 45356) << "month names are English";
}

TEST(ShellTexts, DatesAreWrittenInEnglishWhateverTheLocale)
{
    // The process default locale is saved here and set back at the end. Failing EXPECT checks do
    // not leave the test early, so the restore always runs.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(UpdateCheckDateText(QDate(2024, 3, 5)), "Mar 05 2024");
    EXPECT_EQ(DaysSinceUpdateCheck("Mar 01 2024", QDate(2024, 3, 5)), 4);
    QLocale::setDefault(before);
}

TEST(ShellTexts, TheRequestTextNamesTheApplicationTwice)
{
    EXPECT_EQ(RequestText("Paint Tool"), "You are editing an icon for Paint Tool.  After the icon is finished, please "
                                         "close Glimworth to return to Paint Tool.");
}

TEST(ShellTexts, VersionLinesAndWebPagesCarryTheRunningVersion)
{
    const ProgramVersion version = CurrentVersion();
    const std::string numbers = std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
                                std::to_string(version.Revision);
    // The trailing spaces are part of the expected version texts.
    EXPECT_EQ(VersionText(), numbers + " ");
    EXPECT_EQ(AboutVersionLine(), "Version " + numbers + "  ");
    EXPECT_EQ(ActionPage("update"), std::string(MakerSite) + "/do/action.aspx?action=update&app=gw&version=" + numbers);
}

} // namespace
} // namespace glimworth
