/*
 * Checks how template files are parsed and gathered. ParseTemplateLine turns one comma-separated
 * line of width, height, colour index and compression flag into a TemplateFormat. LoadTemplates
 * reads every .ini file of the built-in folder and then the user folder into a TemplateTable, and
 * reports through the questions object when the built-in folder is absent. TemplateCount holds the
 * index of the last template, not the number of templates, which Count() gives. A template's
 * LastFormat is likewise the index of its last format, and -1 when it has none.
 */
#include "glimworth/services/template_loader.h"

#include <gtest/gtest.h>

#include "glimworth/services/data_folders.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth {
namespace {

// Builds the stored form to compare against: MaxX and MaxY are the last pixel index, one less than
// the file's width and height, and BitDepth is bits per pixel rather than the file's colour index.
TemplateFormat Format(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed)
{
    TemplateFormat format;
    format.MaxX = maxX;
    format.MaxY = maxY;
    format.BitDepth = bitDepth;
    format.Compressed = compressed;
    return format;
}

TEST(TemplateLine, WidthComesFirstAndOnlyWholeFormatsCount)
{
    // Colour index 4 stores 32 bits, and a size of 32 pixels stores 31; the lines below show index
    // 0 as 1 bit, 1 as 4, 2 as 8 and 3 as 24.
    EXPECT_EQ(ParseTemplateLine("32,32,4,0"), Format(31, 31, 32, 0));
    EXPECT_EQ(ParseTemplateLine("48,24,0,0"), Format(47, 23, 1, 0)) << "width, then height";
    EXPECT_EQ(ParseTemplateLine(" 256 , 256 , 4 , 1 "), Format(255, 255, 32, 1));
    EXPECT_EQ(ParseTemplateLine("16,16,1,0")->BitDepth, 4);
    EXPECT_EQ(ParseTemplateLine("16,16,2,0")->BitDepth, 8);
    EXPECT_EQ(ParseTemplateLine("16,16,3,0")->BitDepth, 24);
    // Rejected lines: a colour index outside 0 to 4, a flag other than 0 or 1, three or five
    // fields, a size outside 1 to 256, decimals, letters, an empty line or field, and trailing
    // characters.
    for (const char* bad : {"32,32,7,0", "32,32,4,2", "32,32,4", "32,32,4,0,0", "0,32,4,0", "257,32,4,0", "32,-1,4,0",
                            "32,32,4.0,0", "a,b,c,d", "", "32,,4,0", "32,32,4,0x"})
        EXPECT_FALSE(ParseTemplateLine(bad)) << bad;
}

class TemplateFolders : public ::testing::Test {
protected:
    TempFolder folders;
    std::string builtIn = folders.File("program/Templates");
    std::string user = folders.File("user/Templates");
    TemplateTable table;
    ScriptedQuestions questions;

    void SetUp() override
    {
        // Each folder gets a file that is not an .ini, so both folders exist even in a test that
        // writes no template; the counts below show such files are not listed.
        folders.Write("program/Templates/.keep", "");
        folders.Write("user/Templates/.keep", "");
    }
};

TEST_F(TemplateFolders, ReadsBuiltInThenUserTemplatesInNameOrder)
{
    folders.Write("program/Templates/b.ini", "48,48,4,0\r\n32,32,2,0\r\n16,16,1,0\r\n");
    folders.Write("program/Templates/A.ini", "16,16,4,0");
    folders.Write("user/Templates/Mine.ini", "32,32,4,0\n32,32,9,0\n24,24,3,1\n");
    // Seventy lines of one format test the cap on formats per template: LastFormat stops at 64, so
    // a template holds 65 formats at most.
    std::string seventy;
    for (int line = 0; line < 70; ++line)
        seventy += "16,16,4,0\n";
    folders.Write("user/Templates/Seventy.ini", seventy);
    folders.Write("user/Templates/Empty.ini", "");

    LoadTemplates(table, questions, builtIn, user);

    // Five files load, so the last index is 4: A and b from the built-in folder, then Empty, Mine
    // and Seventy from the user folder, each folder in name order with the .ini extension dropped.
    ASSERT_EQ(table.TemplateCount, 4);
    const auto& list = table.TemplateList;
    EXPECT_EQ(list[0].TemplateName, "A");
    EXPECT_EQ(list[0].TemplatePath, builtIn + "/A.ini");
    EXPECT_EQ(list[0].LastFormat, 0) << "a last line without a line break counts";
    EXPECT_EQ(list[1].TemplateName, "b");
    EXPECT_EQ(list[1].LastFormat, 2);
    EXPECT_EQ(list[1].Formats[2], Format(15, 15, 4, 0));
    // Built-in templates come back locked and user templates unlocked.
    EXPECT_TRUE(list[0].Locked && list[1].Locked);
    EXPECT_EQ(list[2].TemplateName, "Empty");
    EXPECT_EQ(list[2].LastFormat, -1);
    EXPECT_EQ(list[3].TemplateName, "Mine");
    EXPECT_FALSE(list[3].Locked);
    EXPECT_EQ(list[3].LastFormat, 1) << "the line with colour index 9 is skipped";
    EXPECT_EQ(list[3].Formats[1], Format(23, 23, 24, 1));
    EXPECT_EQ(list[4].LastFormat, 64);
    // No message is raised when both folders exist.
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(TemplateFolders, HoldsSeventeenTemplatesAtMost)
{
    for (int i = 0; i < 12; ++i)
        folders.Write("program/Templates/b" + std::to_string(10 + i) + ".ini", "16,16,4,0");
    for (int i = 0; i < 8; ++i)
        folders.Write("user/Templates/u" + std::to_string(i) + ".ini", "16,16,4,0");
    LoadTemplates(table, questions, builtIn, user);
    // Twelve built-in and eight user files make twenty, but loading stops at index 16: b10 to b21
    // fill slots 0 to 11, and u0 to u4 fill slots 12 to 16.
    EXPECT_EQ(table.TemplateCount, 16);
    EXPECT_EQ(table.TemplateList[11].TemplateName, "b21");
    EXPECT_EQ(table.TemplateList[16].TemplateName, "u4");
}

TEST_F(TemplateFolders, AMissingBuiltInFolderIsReportedAndUserTemplatesStillLoad)
{
    folders.Write("user/Templates/Mine.ini", "16,16,4,0");
    questions.AnswerMessageBox(AnswerOK);
    // The built-in path names a folder that does not exist; the scripted OK answers the message
    // box this raises.
    LoadTemplates(table, questions, folders.File("nowhere"), user);
    ASSERT_EQ(questions.AskedOf<MessageBoxRequest>().size(), 1u);
    const auto message = questions.AskedOf<MessageBoxRequest>()[0];
    EXPECT_EQ(message.Text, "The Templates folder could not be found.  Please reinstall Glimworth.");
    EXPECT_EQ(message.Icon, MessageIcon::Critical);
    EXPECT_EQ(message.Title, "Glimworth");
    // A last index of 0 with the user template in slot 0 shows that loading went on with the user
    // folder after the report.
    EXPECT_EQ(table.TemplateCount, 0);
    EXPECT_EQ(table.TemplateList[0].TemplateName, "Mine");
}

TEST(ShippedTemplates, LoadBesideTheProgram)
{
    // The user templates folder is resolved under this empty home, so only the three templates
    // shipped in the source tree's resources are expected.
    TempFolder home;
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    TemplateTable table;
    ScriptedQuestions questions;
    LoadTemplates(table, questions, std::string(GLIMWORTH_SOURCE_DIR) + "/resources/Templates", GetTemplatesFolder());
    // Count() gives the number of templates, three here, where TemplateCount would give the last
    // index, 2.
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.TemplateList[0].TemplateName, "Favicon");
    EXPECT_EQ(table.TemplateList[1].TemplateName, "Windows Vista");
    EXPECT_EQ(table.TemplateList[1].Formats[0], Format(255, 255, 32, 1));
    EXPECT_EQ(table.TemplateList[1].LastFormat, 9);
    EXPECT_EQ(table.TemplateList[2].TemplateName, "Windows XP");
    EXPECT_EQ(table.TemplateList[2].LastFormat, 8);
}

} // namespace
} // namespace glimworth
