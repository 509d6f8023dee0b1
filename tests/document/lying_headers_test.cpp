// Every reader of outside files refuses a header that promises more than the
// file holds, with the message that reader gives for a damaged file. (How
// little the refusals cost is measured in the benchmark program.)
#include <gtest/gtest.h>

#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/imports/picture_file.h"
#include "glimworth/document/imports/picture_import.h"
#include "glimworth/mainwindow/command_line.h"
#include "glimworth/wizards/folder_icon_setting.h"
#include "glimworthicons/shell_icon_picture.h"
#include "platform/registry.h"
#include "sortlink/param_file.h"
#include "document/file_bytes.h"
#include "support/lying_headers.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// A desktop whose SetCustomIcon and RemoveCustomIcon do nothing, so RemoveFolderIcon can run
// without touching a real folder icon.
struct NoDesktop : platform::DesktopFolderIcon {
    void SetCustomIcon(const std::string&, const std::string&) override {}
    void RemoveCustomIcon(const std::string&) override {}
};

const std::string CorruptFile =
    "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not supported.";

TEST(LyingHeaders, EveryReaderRefusesWithItsMessage)
{
    TempFolder folder;
    // Each lying file is written under its own name and handed to the one reader its Reader field
    // names; a fresh EditorState and DocumentView per file keep the cases apart.
    for (const LyingFile& file : LyingFiles()) {
        SCOPED_TRACE(file.Lie);
        const std::string path = folder.File(file.FileName);
        WriteBytes(path, file.Bytes);
        EditorState state;
        DocumentView view;
        switch (file.Reader) {
        case LyingReader::Open: {
            const IconReadResult result = ReadIconFile(state, view, path);
            EXPECT_EQ(result.Status, IconReadStatus::CorruptFile);
            // The open path's message puts the file path and CRLF before the corrupt-file text.
            EXPECT_EQ(ReadFailureMessage(result.Status, path, IsPictureFile(path)), path + "\r\n" + CorruptFile);
            // LastIcon is expected to stay -1, as it was before the read.
            EXPECT_EQ(state.Document.LastIcon, -1);
            break;
        }
        case LyingReader::Import: {
            ScriptedQuestions questions;
            questions.AnswerMessageBox(AnswerOK);
            // No progress bar is passed here.
            EXPECT_FALSE(ImportImageFile(state, questions, view, path, nullptr, 100));
            const auto shown = questions.AskedOf<MessageBoxRequest>();
            ASSERT_EQ(shown.size(), 1u) << "no size question before the refusal";
            // Whether the message begins with the path depends on the lying file's
            // MessageNamesFile.
            EXPECT_EQ(shown[0].Text, file.MessageNamesFile ? path + "\r\n" + CorruptFile : CorruptFile);
            break;
        }
        case LyingReader::Request: {
            const Request request = ReadRequest(path);
            EXPECT_EQ(request.Refusal, RequestRefusal::Invalid);
            EXPECT_TRUE(request.Document.empty());
            break;
        }
        case LyingReader::Hive: {
            // The registry reads the lying file together with a second file named after it with
            // .machine appended.
            platform::Registry registry({path, path + ".machine"}, false);
            EXPECT_EQ(registry.QueryValue(platform::RegistryRoot::CurrentUser, "", ""), std::nullopt);
            EXPECT_FALSE(registry.SetValue(platform::RegistryRoot::CurrentUser, "Software", "", {}));
            EXPECT_EQ(ReadBytes(path), file.Bytes) << "never overwritten";
            break;
        }
        case LyingReader::DesktopIni: {
            ScriptedQuestions questions;
            questions.AnswerMessageBox(AnswerOK);
            NoDesktop desktop;
            // The refusal is expected as one message box naming desktop.ini as too large, with the
            // file left byte for byte as it was.
            EXPECT_FALSE(RemoveFolderIcon(folder.Path().string(), questions, desktop));
            EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{
                "message box: The folder icon could not be removed.  desktop.ini: File too large"}));
            EXPECT_EQ(ReadBytes(path), file.Bytes);
            break;
        }
        case LyingReader::SortlinkList:
            // An unreadable list is expected to yield an empty string, not the default value
            // passed in.
            EXPECT_EQ(sortlink::ReadParam("command", "Sortlink", path, "default"), "");
            break;
        case LyingReader::IconLocation: {
            // An unreadable icon location is expected to draw a plain white square of the shell
            // icon size; the ,0 suffix follows the file,index form of an icon location.
            QImage white(icons::ShellIconSide, icons::ShellIconSide, QImage::Format_RGB32);
            white.fill(Qt::white);
            EXPECT_EQ(icons::DrawShellIcon(path + ",0"), white);
            break;
        }
        }
    }
}

} // namespace
