/*
 * Tests how the editor reads its single command-line argument. ReadCommandLine splits off the /log
 * switch and the path, and ConvertFilenameType turns file URLs into local paths. RunCommandLine
 * then either opens a document through a callback, binds the document to the save path of an XML
 * request, or reports the problem in a message box. Each test queues an OK answer before any run
 * that should show a box.
 */
#include "glimworth/mainwindow/command_line.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/scripted_questions.h"
#include "support/temp_folder.h"

namespace glimworth {
namespace {

// Blanks around the argument and one pair of quotes are stripped. /log is the switch only as a
// separate lower-case word before or after the path, so /log/a.ico, /LOG and /var/logs stay in the
// path, and /log alone gives an empty path.
TEST(CommandLine, OneArgumentWithoutQuotesAndWithoutTheLogSwitch)
{
    struct Case {
        const char* Argument;
        const char* Path;
        bool Log;
    };
    const Case cases[] = {
        {"  \"/home/me/My Icons/a.ico\"  ", "/home/me/My Icons/a.ico", false},
        {"/log \"/home/me/a.ico\"", "/home/me/a.ico", true},
        {"/home/me/a.ico /log", "/home/me/a.ico", true},
        {"/log", "", true},
        {"/var/logs/a.ico", "/var/logs/a.ico", false}, // a folder, not the switch
        {"/log/a.ico", "/log/a.ico", false},
        {"/LOG /a.ico", "/LOG /a.ico", false},
        {"   ", "", false},
    };
    for (const Case& c : cases) {
        const CommandLine line = ReadCommandLine(c.Argument);
        EXPECT_EQ(line.Path, c.Path) << c.Argument;
        EXPECT_EQ(line.ShowLog, c.Log) << c.Argument;
    }
}

// The drive forms C|, C: and C%7C are dropped, leaving a path from the root. Escapes are decoded,
// the scheme matches in any case, and localhost counts as no host. Another host, a query, a bad or
// %00 escape, or a relative path gives nullopt, while text without the scheme comes back
// unchanged, bars and backslashes included.
TEST(CommandLine, FileUrlsBecomeLocalPaths)
{
    struct Case {
        const char* Text;
        std::optional<std::string> Path;
    };
    const Case cases[] = {
        {"file:///C|/Icons/app.ico", "/Icons/app.ico"},
        {"file:///C:/Icons/app.ico", "/Icons/app.ico"},
        {"file:///home/me/My%20Icons/a%25b.ico", "/home/me/My Icons/a%b.ico"},
        {"file://localhost/tmp/x.ico", "/tmp/x.ico"},
        {"FILE:///tmp/x.ico", "/tmp/x.ico"},
        {"file:/tmp/x.ico", "/tmp/x.ico"},
        {"file:///C%7C/Out/x.ico", "/Out/x.ico"},
        {"/home/me/a|b\\c.ico", "/home/me/a|b\\c.ico"}, // not a URL: unchanged
        {"file://server/share/x.ico", std::nullopt},
        {"file:///tmp/x.ico?v=1", std::nullopt},
        {"file:///tmp/x%2.ico", std::nullopt},
        {"file:///tmp/x%00.ico", std::nullopt},
        {"file:relative/x.ico", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertFilenameType(c.Text), c.Path) << c.Text;
}

// state and view receive a bound request document, questions answers from its script, and opened
// collects each path handed to the open callback, so no file is loaded.
struct CommandLineRun : ::testing::Test {
    TempFolder folder;
    EditorState state;
    DocumentView view;
    ScriptedQuestions questions;
    std::vector<std::string> opened;

    CommandLineOutcome Run(const std::string& argument)
    {
        return RunCommandLine(state, view, questions, argument,
                              [this](const std::string& path) { opened.push_back(path); });
    }
    // Wraps a body in the XML root with CRLF line ends and returns the written file's full path.
    std::string Request(const std::string& name, const std::string& body)
    {
        return folder.Write(name, "<XML>\r\n" + body + "\r\n</XML>\r\n");
    }
    // Every field is valid by default (ICON, GWAPI, version 1), so each case changes only one of
    // them.
    static std::string Body(const std::string& filename, const std::string& version = "1",
                            const std::string& kind = "ICON", const std::string& format = "GWAPI")
    {
        return "<DisplayName>Paint &amp; Co</DisplayName><Request><Request>" + kind + "</Request><Filename>" +
               filename + "</Filename></Request><Format>" + format + "</Format><Version>" + version + "</Version>";
    }
};

TEST_F(CommandLineRun, OpensAnExistingFileAndReportsAMissingOne)
{
    const std::string icon = folder.Write("My Icons/a.ico", "x");
    const CommandLineOutcome outcome = Run("\"" + icon + "\" /log");
    EXPECT_TRUE(outcome.FileOpened);
    EXPECT_TRUE(outcome.ShowLog);
    EXPECT_EQ(opened, std::vector<std::string>{icon});

    // Upper-case ".XML" is no request: a document path, missing here.
    questions.AnswerMessageBox(AnswerOK);
    const std::string missing = folder.File("REQUEST.XML");
    EXPECT_FALSE(Run(missing).FileOpened);
    // The box shows the path, a CRLF, then the message.
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: " + missing + "\r\n" +
                                                               "This file cannot be found or the command is invalid."});
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>()[0].Icon, MessageIcon::Exclamation);
    EXPECT_FALSE(state.RequestMode);

    // Blanks or the switch alone: nothing to open, nothing to report.
    EXPECT_FALSE(Run("   ").FileOpened);
    EXPECT_TRUE(Run("/log").ShowLog);
    EXPECT_EQ(opened.size(), 1u);
}

// Tag names and values match in any case, the display name is unescaped, and the C| drive and %20
// in the URL give the local path. The output folder is made first; without it the request would be
// refused for its save path.
TEST_F(CommandLineRun, AValidRequestBindsTheDocumentToItsSavePath)
{
    const std::string url = "file:///C|" + folder.File("Out%20Put/x.ico");
    std::filesystem::create_directory(folder.Path() / "Out Put");
    const std::string request =
        Request("req.xml", "<displayname>Paint &amp; Co</displayname><request><request>icon</request><filename>" +
                               url + "</filename></request><format>gwapi</format><version>1</version>");
    const CommandLineOutcome outcome = Run("\"" + request + "\"");
    EXPECT_FALSE(outcome.FileOpened);
    EXPECT_TRUE(state.RequestMode);
    EXPECT_EQ(state.RequestName, "Paint & Co");
    EXPECT_EQ(state.Document.FileName, folder.File("Out Put/x.ico"));
    EXPECT_TRUE(state.Document.FileNamed);
    EXPECT_TRUE(opened.empty());
}

// Only kind ICON and format GWAPI pass, and the version must be exactly 1: 1.0 and a leading blank
// count as newer. The save path must be absolute and have an existing parent, and it may not be a
// folder, end in a slash, use backslashes or name a remote host.
TEST_F(CommandLineRun, InvalidRequestsAreRefusedWithTheirMessage)
{
    std::filesystem::create_directory(folder.Path() / "out");
    // x.ico is made a folder, so a save path naming it must be refused.
    std::filesystem::create_directory(folder.Path() / "out" / "x.ico");
    const std::string good = folder.File("out/y.ico");
    const std::string invalid = "This request is invalid, or currently not supported in this version of Glimworth.";
    const std::string newer =
        "This request is for a more recent version of Glimworth.  Please update your version of Glimworth.";
    const std::string noPath = "The save path in this request cannot be found.";
    struct Case {
        std::string Body;
        std::string Message;
    };
    const Case cases[] = {
        {Body(good, "1", "PICTURE"), invalid},
        {Body(good, "1", "ICON", "GW"), invalid},
        {Body(good, "1.0"), newer},
        {Body(good, " 1"), newer},
        {Body(folder.File("missing/y.ico")), noPath},
        {Body("out/y.ico"), noPath},              // relative
        {Body(folder.File("out/x.ico")), noPath}, // a folder
        {Body(folder.File("out") + "/"), noPath},
        {Body("C:\\Out\\x.ico"), noPath},
        {Body("file://server/out/y.ico"), noPath},
    };
    for (const Case& c : cases) {
        questions.AnswerMessageBox(AnswerOK);
        Run(Request("request.xml", c.Body));
        EXPECT_FALSE(state.RequestMode) << c.Body;
        EXPECT_FALSE(state.Document.FileNamed) << c.Body;
        EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Text, c.Message) << c.Body;
    }
    // A request file that does not exist gets the invalid-request message, not the missing-file
    // one.
    questions.AnswerMessageBox(AnswerOK);
    Run(folder.File("absent.xml"));
    EXPECT_EQ(questions.AskedOf<MessageBoxRequest>().back().Text, invalid);

    // The same request with a good path is accepted.
    Run(Request("request.xml", Body(good)));
    EXPECT_TRUE(state.RequestMode);
    EXPECT_EQ(state.Document.FileName, good);
}

} // namespace
} // namespace glimworth
