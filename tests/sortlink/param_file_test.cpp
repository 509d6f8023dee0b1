/*
 * Tests ReadParam, a line scanner that returns a Param's Value by name from a section path in a
 * list file, plus ParamFileExists and SplitSectionPath. The case table fixes the scanner's rules.
 * Names match in any case and the first line is skipped. Only entries directly inside the named
 * section count, and a bare name line also opens a section. A missing entry gives the caller's
 * default, while a malformed file, an empty file or an oversized file gives an empty string.
 */
#include "sortlink/param_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace glimworth::sortlink {
namespace {

// The root line of every valid list; the scan never examines the first line, so content without it
// loses its opening section line.
constexpr const char* Root = "<XML Version=\"Tarnwick Glimworth\">\r\n";

TEST(ParamFile, ReadsEntriesAsTheLineScanFindsThem)
{
    // Each case holds its description, the file content, the name and section asked for, and the
    // value expected when "default" is the fallback.
    const struct {
        const char* Case;
        std::string Content;
        const char* Name;
        const char* Section;
        const char* Expected;
    } cases[] = {
        {"names in any case", std::string(Root) + "<sortlink>\r\n<Param Name=\"command\" Value=\"1\"/>\r\n</Sortlink>\r\n</XML>\r\n",
         "COMMAND", "Sortlink", "1"},
        {"inner quotes stay",
         std::string(Root) + "  <Sortlink>\n    <Param Name=\"icocommand\" Value=\"\"/opt/g w/glimworth\" \"%1\"\"/>\n  </Sortlink>\n</XML>\n",
         "icocommand", "Sortlink", "\"/opt/g w/glimworth\" \"%1\""},
        {"a blank before the equals sign", std::string(Root) + "<Sortlink>\n<Param Name=\"a\" Value =\"x y\"/>\n</Sortlink>\n</XML>\n",
         "a", "Sortlink", "x y"},
        {"a bare name line opens the section", std::string(Root) + "Sortlink\n<Param Name=\"a\" Value=\"1\"/>\n</XML>\n", "a",
         "Sortlink", "1"},
        {"a nested path with outer backslashes",
         std::string(Root) + "<Outer>\n<Inner>\n<Param Name=\"a\" Value=\"2\"/>\n</Inner>\n</Outer>\n</XML>\n", "a",
         "\\Outer\\Inner\\", "2"},
        {"entries of a nested element are passed over",
         std::string(Root) + "<Sortlink>\n<Deeper>\n<Param Name=\"a\" Value=\"1\"/>\n</Deeper>\n</Sortlink>\n</XML>\n", "a",
         "Sortlink", "default"},
        {"an entry after a nested element is found",
         std::string(Root) + "<Sortlink>\n<Deeper>\n<Param Name=\"a\" Value=\"1\"/>\n</Deeper>\n<Param Name=\"a\" Value=\"2\"/>\n</Sortlink>\n</XML>\n",
         "a", "Sortlink", "2"},
        {"an entry after the section's closing tag",
         std::string(Root) + "<Sortlink>\n</Sortlink>\n<Param Name=\"a\" Value=\"1\"/>\n</XML>\n", "a", "Sortlink", "default"},
        {"the first line is never examined", "<Sortlink>\n<Param Name=\"a\" Value=\"1\"/>\n</Sortlink>\n</XML>\n", "a",
         "Sortlink", "default"},
        {"a tab-indented section", std::string(Root) + "\t<Sortlink>\n<Param Name=\"a\" Value=\"1\"/>\n</Sortlink>\n</XML>\n", "a",
         "Sortlink", "default"},
        {"a section on the last line", std::string(Root) + "<Sortlink>", "a", "Sortlink", "default"},
        {"a missing entry", std::string(Root) + "<Sortlink>\n<Param Name=\"b\" Value=\"1\"/>\n</Sortlink>\n</XML>\n", "a",
         "Sortlink", "default"},
        {"a value without quotes", std::string(Root) + "<Sortlink>\n<Param Name=\"a\" Value=1/>\n</Sortlink>\n</XML>\n", "a",
         "Sortlink", ""},
        {"a line in the section that is no tag", std::string(Root) + "<Sortlink>\nplain text\n<Param Name=\"a\" Value=\"1\"/>\n</Sortlink>\n",
         "a", "Sortlink", ""},
        {"an empty file", "", "a", "Sortlink", ""},
    };
    // A fresh folder per case, so each read sees only that case's file.
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string file = folder.Write("sortlink.xml", c.Content);
        // Passing "default" separates the two failure results: an entry that is not found gives
        // "default", a file the scan rejects gives "".
        EXPECT_EQ(ReadParam(c.Name, c.Section, file, "default"), c.Expected) << c.Case;
    }
}

TEST(ParamFile, AMissingFileGivesTheDefaultAndIsNotCreated)
{
    TempFolder folder;
    const std::string file = folder.File("sortlink.xml");
    EXPECT_FALSE(ParamFileExists(file));
    EXPECT_EQ(ReadParam("command", "Sortlink", file, "default"), "default");
    // Reading twice checks that the first read did not create the file, so the second still finds
    // it missing.
    EXPECT_EQ(ReadParam("command", "Sortlink", file, "default"), "default");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Existence means a regular file, so a folder at the path does not count.
    EXPECT_FALSE(ParamFileExists(folder.Path().string())) << "a folder is no parameter file";
}

TEST(ParamFile, AFileFarLargerThanAListReadsAsEmpty)
{
    TempFolder folder;
    const std::string file =
        folder.Write("sortlink.xml", std::string(Root) + "<Sortlink>\n<Param Name=\"a\" Value=\"1\"/>\n" +
                                         std::string(2 << 20, ' ') + "\n</Sortlink>\n");
    EXPECT_EQ(ReadParam("a", "Sortlink", file, "default"), "");
}

TEST(ParamFile, SplitsSectionPaths)
{
    EXPECT_EQ(SplitSectionPath("Sortlink"), std::vector<std::string>{"Sortlink"});
    // Leading and trailing backslashes are dropped, so "\\A\\B\\" splits into the same two parts
    // as "A\\B".
    EXPECT_EQ(SplitSectionPath("\\A\\B\\"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SplitSectionPath("A\\B\\C"), (std::vector<std::string>{"A", "B", "C"}));
}

} // namespace
} // namespace glimworth::sortlink
