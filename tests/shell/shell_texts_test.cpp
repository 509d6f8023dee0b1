#include <gtest/gtest.h>

#include "glimworth/services/update_check_date.h"
#include "glimworth/shell/program_version.h"
#include "glimworth/shell/reminder_texts.h"
#include "glimworth/shell/template_choice.h"
#include "glimworth/shell/web_pages.h"

namespace glimworth {
namespace {

TEST(ShellTexts, TheReminderCountsCalendarDaysSinceTheStoredDate)
{
    const QDate today(2024, 3, 5);
    EXPECT_EQ(UpdateReminderText("Feb 03 2024", today),
              "It's been 31 days since you checked for an update. Would you like to check for an update now?");
    EXPECT_EQ(DaysSinceUpdateCheck("Mar 04 2024", today), 1) << "yesterday evening is one day";
    EXPECT_EQ(DaysSinceUpdateCheck("0", today), 45356) << "from 30 December 1899";
    EXPECT_EQ(DaysSinceUpdateCheck("not a date", today), 45356);
    EXPECT_EQ(DaysSinceUpdateCheck("Mär 04 2024", today), 45356) << "month names are English";
}

TEST(ShellTexts, DatesAreWrittenInEnglishWhateverTheLocale)
{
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
    const ProgramVersion version = RunningVersion();
    const std::string numbers = std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." +
                                std::to_string(version.Revision);
    EXPECT_EQ(VersionText(), numbers + " ");
    EXPECT_EQ(AboutVersionLine(), "Version " + numbers + "  ");
    EXPECT_EQ(ActionPage("update"), std::string(MakerSite) + "/do/action.aspx?action=update&app=gw&version=" + numbers);
}

TEST(TemplateChoice, ChoosesTheSameNameAgainOrTheDefault)
{
    TemplateTable table;
    for (const char* name : {"Favicon", "Windows Vista", "Mine"})
        table.TemplateList[static_cast<std::size_t>(++table.TemplateCount)].TemplateName = name;
    EXPECT_EQ(TemplateBoxName(table, 2), "Mine");
    EXPECT_EQ(TemplateBoxName(table, -1), "Custom");
    EXPECT_EQ(DefaultTemplate(table), 1);

    const auto choose = [&](const std::string& name) {
        const TemplateChoice choice = ChooseTemplateAgain(table, name);
        return std::pair{choice.BoxIndex, choice.CurrentRemoved};
    };
    EXPECT_EQ(choose("Mine"), std::pair(2, false));
    EXPECT_EQ(choose("Custom"), std::pair(3, false));
    EXPECT_EQ(choose("Gone"), std::pair(1, true));
    EXPECT_EQ(choose("mine"), std::pair(1, true)) << "names match exactly";
    EXPECT_EQ(DefaultTemplate(TemplateTable{}), 0);
}

} // namespace
} // namespace glimworth
