/*
 * Tests FinishFileTypes, which takes the ticks from a FileTypeChoices value, registers the chosen
 * extensions and may open a web page through the fixture's opener. A page that no program can show
 * is reported in one message box. An extension counts as registered here when the current user's
 * classes hold a non-empty default value for it.
 */
#include "glimworth/shell/file_types_choice.h"

#include "glimworth/services/xml_store.h"
#include "glimworth/shell/registry_procedures.h"
#include "glimworth/services/web_pages.h"
#include "shell/shell_fixture.h"

namespace glimworth::test {
namespace {

struct FileTypesFinish : ShellFixture {
    bool Registered(const std::string& extension) const
    {
        return !GetRegistryString(registry, RegistryRoot::CurrentUser, "Software\\Classes\\." + extension, "").empty();
    }
};

// Default-constructed choices register all three types with one notification each, store no Check
// setting and open the start action page.
TEST_F(FileTypesFinish, AsPresetRegistersAllThreeAndGoesOnline)
{
    FinishFileTypes(context, FileTypeChoices{});
    EXPECT_TRUE(Registered("ico") && Registered("ani") && Registered("cur"));
    EXPECT_EQ(notifier.Calls, 3);
    EXPECT_EQ(Setting("CheckICO"), "(none)");
    EXPECT_EQ(opener.Opened, std::vector<std::string>{ActionPage("start")});
}

// With the opener failing, registration still happens and exactly one message box names the page
// that could not be shown.
TEST_F(FileTypesFinish, AStartPageThatNothingShowsIsReportedOnce)
{
    opener.Works = false;
    questions.AnswerMessageBox(AnswerOK);
    FinishFileTypes(context, FileTypeChoices{});
    EXPECT_TRUE(Registered("ico"));
    EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: No program could show the web page " +
                                                                 ActionPage("start") + ".  Please install a web browser."}));
}

TEST_F(FileTypesFinish, NothingTickedRegistersNothingButCanStillStopTheChecks)
{
    // The six flags are positional. Only the last one is set here, and it stores "0" for all three
    // Check settings while registering nothing and notifying nobody.
    FileTypeChoices choices{false, false, false, false, false, true};
    FinishFileTypes(context, choices);
    EXPECT_FALSE(Registered("ico") || Registered("ani") || Registered("cur"));
    EXPECT_EQ(notifier.Calls, 0);
    for (const char* key : {"CheckICO", "CheckCUR", "CheckANI"})
        EXPECT_EQ(Setting(key), "0") << key;
    ASSERT_EQ(opener.Opened.size(), 1u);
    // These choices open a page whose address contains Tutorial.htm instead of the start page.
    EXPECT_NE(opener.Opened[0].find("Tutorial.htm"), std::string::npos);
}

TEST_F(FileTypesFinish, OnlyIconsTickedRegistersIcons)
{
    // Only the first flag is set: icons are registered, the other Check settings become "0", and
    // no page is opened.
    FileTypeChoices choices{true, false, false, false, false, false};
    FinishFileTypes(context, choices);
    EXPECT_TRUE(Registered("ico"));
    EXPECT_FALSE(Registered("ani") || Registered("cur"));
    EXPECT_EQ(Setting("CheckCUR"), "0");
    EXPECT_TRUE(opener.Opened.empty());
}

} // namespace
} // namespace glimworth::test
