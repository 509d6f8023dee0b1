/*
 * Tests the XML settings store from both sides. SetXMLString and GetXMLString edit and read a
 * document held in a string, under an XML root with one element per backslash-separated key level.
 * SaveXMLFile writes that string to disk as one tag per line and must leave the old file in place
 * when a write fails. LoadXMLFile joins the lines back together, and it refuses folders, pipes and
 * files over MaxXMLFileSize. Python's ElementTree parser is run on the saved files to check that
 * other tools read them as XML, and that the store can read a file Python wrote.
 */
#include "glimworth/services/xml_store.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace glimworth {
namespace {

// The one-element document that several tests compare against or save.
const std::string GridTrue = "<XML><Settings><Grid>True</Grid></Settings></XML>";

TEST(XmlStore, SettingBuildsTheNestedElementsAndReplacesOnlyTheText)
{
    // An empty string is a valid start: the first set creates the XML root as well as every level
    // of the key.
    std::string document;
    ASSERT_TRUE(SetXMLString("Settings\\Grid", "True", document));
    EXPECT_EQ(document, GridTrue);

    // A second set on the same key rewrites only the text between the tags and adds no second Grid
    // element.
    ASSERT_TRUE(SetXMLString("Settings\\Grid", "False", document));
    EXPECT_EQ(document, "<XML><Settings><Grid>False</Grid></Settings></XML>");
    // Element names in the key match in any letter case, so "settings\GRID" finds the Grid written
    // above and the default is not used.
    EXPECT_EQ(GetXMLString("settings\\GRID", document, "any"), "False");

    // A key whose first level is missing gets a new branch appended after the existing Settings
    // branch, still inside the root.
    ASSERT_TRUE(SetXMLString("Messages\\DeleteIcon", "True", document));
    EXPECT_EQ(document, "<XML><Settings><Grid>False</Grid></Settings><Messages><DeleteIcon>True</DeleteIcon></Messages></XML>");
}

TEST(XmlStore, GetsFollowTheDocumentText)
{
    struct Case {
        const char* Document;
        const char* Key;
        const char* Expected;
    };
    // Leading and trailing backslashes in a key are ignored. A self-closing element reads as
    // missing and gives the default, while an empty open and close pair gives "". The root must be
    // an XML element, so a document rooted at settings gives the default.
    const Case cases[] = {
        {"<XML><Settings><Grid>True</Grid></Settings></XML>", "\\Settings\\Grid", "True"},
        {"<XML><Settings><Grid>True</Grid></Settings></XML>", "Settings\\Grid\\", "True"},
        {"<XML><Settings><Grid>True</Grid></Settings></XML>", "\\Settings\\Grid\\", "True"},
        {"<XML><Settings><Grid/></Settings></XML>", "Settings\\Grid", "default"},
        {"<XML><Settings><Grid /></Settings></XML>", "Settings\\Grid", "default"},
        {"<XML><Settings><Grid></Grid></Settings></XML>", "Settings\\Grid", ""},
        {"<XML><Grid>top</Grid></XML>", "Grid", "top"},
        // Only a direct child at each level matches.
        {"<XML><Other><Grid>deep</Grid></Other></XML>", "Grid", "default"},
        {"<XML><Settings><A><B/></A><Grid>after</Grid></Settings></XML>", "Settings\\Grid", "after"},
        // A ">" inside quotes is not the end of a tag.
        {"<XML><Settings a=\">\"><Grid>1</Grid></Settings></XML>", "Settings\\Grid", "1"},
        {"<settings><Grid>True</Grid></settings>", "Settings\\Grid", "default"},
        // An element cut off by the end of the text reads as missing.
        {"<XML><Settings><Grid>True", "Settings\\Grid", "default"},
        {"", "Settings\\Grid", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetXMLString(c.Key, c.Document, "default"), c.Expected) << c.Document << " at " << c.Key;
}

TEST(XmlStore, SetsIntoUnusualDocuments)
{
    struct Case {
        const char* Before;
        bool Stored;
        const char* After;
    };
    // Each case sets "Settings\Grid" to "v". A self-closing Grid is opened into a pair and keeps
    // its space before ">". A lower-case xml root is accepted, and the existing names keep their
    // own case. A document with another root, or one cut off before its closing tags, is refused
    // and left exactly as it was.
    const Case cases[] = {
        {"<XML><Settings><Grid/></Settings></XML>", true, "<XML><Settings><Grid>v</Grid></Settings></XML>"},
        {"<XML><Settings><Grid /></Settings></XML>", true, "<XML><Settings><Grid >v</Grid></Settings></XML>"},
        {"<XML><Settings></Settings></XML>", true, "<XML><Settings><Grid>v</Grid></Settings></XML>"},
        {"<xml><settings><grid>x</grid></settings></xml>", true, "<xml><settings><grid>v</grid></settings></xml>"},
        {"<Root></Root>", false, "<Root></Root>"},
        {"<XML><Settings>", false, "<XML><Settings>"},
        {"<XML><Settings><Grid>True", false, "<XML><Settings><Grid>True"},
    };
    for (const auto& c : cases) {
        std::string document = c.Before;
        EXPECT_EQ(SetXMLString("Settings\\Grid", "v", document), c.Stored) << c.Before;
        EXPECT_EQ(document, c.After);
    }
}

// All five XML special characters are written as entities, and reading decodes them back to the
// original text.
TEST(XmlStore, EscapesTextSoThatItReadsBackUnchanged)
{
    std::string document = NewXMLDocument();
    const std::string value = "a&b<c>d\"e'f";
    ASSERT_TRUE(SetXMLString("Settings\\Text", value, document));
    EXPECT_EQ(document, "<XML><Settings><Text>a&amp;b&lt;c&gt;d&quot;e&apos;f</Text></Settings></XML>");
    EXPECT_EQ(GetXMLString("Settings\\Text", document, ""), value);

    // Text that already looks like an entity is stored so that it reads back as the same four
    // characters, which shows the text is decoded only once.
    ASSERT_TRUE(SetXMLString("Settings\\Text", "&lt;", document));
    EXPECT_EQ(GetXMLString("Settings\\Text", document, ""), "&lt;");
}

// A key level starting with a digit is not a valid XML name. It is stored with a leading
// underscore, and a get with the plain key still finds it.
TEST(XmlStore, KeysThatAreNoXmlNamesGetAnUnderscore)
{
    std::string document;
    ASSERT_TRUE(SetXMLString("Messages\\256Compression", "True", document));
    EXPECT_EQ(document, "<XML><Messages><_256Compression>True</_256Compression></Messages></XML>");
    EXPECT_EQ(GetXMLString("Messages\\256Compression", document, "False"), "True");
}

TEST(XmlFile, IsWrittenOneTagPerLineAndReadsBack)
{
    TempFolder folder;
    const auto file = folder.File("settings.xml");
    ASSERT_TRUE(SaveXMLFile(GridTrue, file));
    // Each tag sits on its own line ending in CR LF, while an element holding text stays whole on
    // one line. Loading removes those breaks again.
    EXPECT_EQ(TempFolder::Read(file), "<XML>\r\n<Settings>\r\n<Grid>True</Grid>\r\n</Settings>\r\n</XML>\r\n");
    EXPECT_EQ(LoadXMLFile(file), GridTrue);
}

TEST(XmlFile, RepeatedSavesNeitherGrowTheFileNorLoseLineBreaksInText)
{
    TempFolder folder;
    const auto file = folder.File("settings.xml");
    std::string document;
    // Text with a line break inside it, next to text that is nothing but a line break, are the two
    // cases the line splitting must handle.
    SetXMLString("Settings\\Note", "one\r\ntwo", document);
    SetXMLString("Settings\\Breaks", "\r\n", document);
    ASSERT_TRUE(SaveXMLFile(document, file));
    document = LoadXMLFile(file);
    // The second write is the reference. Every later load and save round must reproduce it byte
    // for byte, so the file neither grows nor loses breaks.
    ASSERT_TRUE(SaveXMLFile(document, file));
    const std::string secondWrite = TempFolder::Read(file);
    for (int round = 0; round < 3; ++round) {
        document = LoadXMLFile(file);
        ASSERT_TRUE(SaveXMLFile(document, file));
        EXPECT_EQ(TempFolder::Read(file), secondWrite);
    }
    // The CR LF inside the text survives all the rounds.
    EXPECT_EQ(GetXMLString("Settings\\Note", document, ""), "one\r\ntwo");
    // Text of line breaks alone is taken for the breaks between tags.
    EXPECT_EQ(GetXMLString("Settings\\Breaks", document, "x"), "");
}

TEST(XmlFile, MissingFilesAndBadNames)
{
    TempFolder folder;
    // A missing file and a path naming a folder both load as an empty document.
    EXPECT_EQ(LoadXMLFile(folder.File("missing.xml")), "");
    EXPECT_EQ(LoadXMLFile(folder.Path().string()), "");
    // An empty file name and a path through missing folders make the save return false.
    EXPECT_FALSE(SaveXMLFile(GridTrue, ""));
    EXPECT_FALSE(SaveXMLFile(GridTrue, folder.File("no/such/folder/settings.xml")));
    // Neither failed save leaves a file or a temporary file behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(XmlFile, OnlyARegularFileWithinTheLimitIsRead)
{
    TempFolder folder;
    // Padding after the root is dropped on reading, so both files hold GridTrue.
    const std::string atLimit = GridTrue + std::string(MaxXMLFileSize - GridTrue.size(), ' ');
    // A file of exactly MaxXMLFileSize bytes is read. The same content with one more byte is
    // refused as a whole, giving "".
    EXPECT_EQ(LoadXMLFile(folder.Write("limit.xml", atLimit)), GridTrue);
    EXPECT_EQ(LoadXMLFile(folder.Write("over.xml", atLimit + " ")), "");
    // A named pipe is not a regular file. Loading must return "" at once instead of blocking while
    // it waits for a writer.
    ASSERT_EQ(::mkfifo(folder.File("pipe.xml").c_str(), 0600), 0);
    EXPECT_EQ(LoadXMLFile(folder.File("pipe.xml")), "") << "a pipe is not waited on";
}

// Runs inside the death-test child, so the lowered file-size limit and the ignored signal affect
// only that child process.
bool SaveWithFileSizeLimit(const std::string& document, const std::string& file, rlim_t limit)
{
    // With SIGXFSZ ignored, going past the limit makes the write fail with an error instead of
    // killing the process. This lets SaveXMLFile report the failure.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit sizeLimit{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &sizeLimit);
    // Returns whether the save claimed success. The child exits with 0 only when it reported
    // failure.
    return SaveXMLFile(document, file);
}

TEST(XmlFile, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    TempFolder folder;
    const auto file = folder.File("settings.xml");
    ASSERT_TRUE(SaveXMLFile(GridTrue, file));
    const std::string before = TempFolder::Read(file);

    std::string large;
    // About 100,000 characters of text, far more than the 4096-byte limit, so the write is cut off
    // part way.
    SetXMLString("Settings\\Large", std::string(100000, 'x'), large);
    // In a child process whose file-size limit stops the write after 4 KB.
    EXPECT_EXIT(std::_Exit(SaveWithFileSizeLimit(large, file, 4096) ? 1 : 0), ::testing::ExitedWithCode(0), "");

    // The file on disk still holds the earlier save unchanged.
    EXPECT_EQ(TempFolder::Read(file), before);
    // Exactly one directory entry remains: the settings file itself, with no partial temporary
    // file next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "temporary file left behind";
}

// Runs Python's own XML parser on a file and returns what the script prints.
std::string RunPython(const std::string& script, const std::string& file)
{
    // The script and the file name are wrapped in single quotes, so the scripts here use only
    // double quotes. Standard error is merged in, so a Python traceback appears in the output
    // being compared.
    const std::string command = "/usr/bin/python3 -c '" + script + "' '" + file + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        // Output is read in 256-byte chunks. fgets may split a long line across calls, and
        // appending rejoins it.
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        ::pclose(pipe);
    }
    // Empty when popen could not start the shell.
    return output;
}

TEST(XmlFile, SettingsAndMessagesAreXmlToOtherTools)
{
    TempFolder folder;
    std::string settings;
    SetXMLString("Settings\\Grid", "True", settings);
    // A path containing & and < checks that the escaping survives a real XML parser.
    SetXMLString("Settings\\RecentFile1", "/home/a & b/<x>.ico", settings);
    std::string messages;
    SetXMLString("Messages\\DeleteIcon", "True", messages);
    SetXMLString("Messages\\256Compression", "False", messages);
    ASSERT_TRUE(SaveXMLFile(settings, folder.File("settings.xml")));
    ASSERT_TRUE(SaveXMLFile(messages, folder.File("messages.xml")));

    // Prints the root tag plus each child with its own children's tags and text, which covers the
    // two levels the store writes.
    const std::string dump = "import sys, xml.etree.ElementTree as ET\n"
                             "root = ET.parse(sys.argv[1]).getroot()\n"
                             "print(root.tag, [(e.tag, [(c.tag, c.text) for c in e]) for e in root])";
    EXPECT_EQ(RunPython(dump, folder.File("settings.xml")),
              "XML [('Settings', [('Grid', 'True'), ('RecentFile1', '/home/a & b/<x>.ico')])]\n");
    EXPECT_EQ(RunPython(dump, folder.File("messages.xml")),
              "XML [('Messages', [('DeleteIcon', 'True'), ('_256Compression', 'False')])]\n");

    // And back: a file Python wrote, declaration and indentation included.
    const std::string write = "import sys, xml.etree.ElementTree as ET\n"
                              "root = ET.Element(\"XML\"); s = ET.SubElement(root, \"Settings\")\n"
                              "ET.SubElement(s, \"Grid\").text = \"a<b\"\n"
                              "ET.indent(root); ET.ElementTree(root).write(sys.argv[1], xml_declaration=True)";
    // In this direction Python writes the file and the store reads and extends it.
    const auto pythonFile = folder.File("python.xml");
    // Empty output means the script ran without raising anything.
    ASSERT_EQ(RunPython(write, pythonFile), "");
    std::string document = LoadXMLFile(pythonFile);
    // The XML declaration and the indentation in Python's file do not stop the key from being
    // found, and the escaped "<" decodes back.
    EXPECT_EQ(GetXMLString("Settings\\Grid", document, ""), "a<b");
    ASSERT_TRUE(SetXMLString("Settings\\Zoom", "4", document));
    ASSERT_TRUE(SaveXMLFile(document, pythonFile));
    // Python finds the element the store appended, so the file saved after the change is still
    // valid XML.
    EXPECT_EQ(RunPython("import sys, xml.etree.ElementTree as ET\n"
                        "print(ET.parse(sys.argv[1]).getroot().find(\"Settings/Zoom\").text)",
                        pythonFile),
              "4\n");
}

} // namespace
} // namespace glimworth
