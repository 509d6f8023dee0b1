#pragma once
#include <functional>
#include <optional>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The editor's one argument: the whole argument text, trimmed and with every
// double quote removed, is one path. The switch "/log" (a word of its own,
// so that a folder such as "/var/logs" is left alone) shows the save log and
// is taken out before the rest is used as a path.
struct CommandLine {
    std::string Path;
    bool ShowLog = false;
};
[[nodiscard]] CommandLine ReadCommandLine(const std::string& argumentText);

// A "file:" URL as the local path it names: percent escapes decoded, the
// host empty or "localhost", a Windows drive ("file:///C|/..." or
// "file:///C:/...") dropped so that its path part is used. Any other text
// comes back unchanged. std::nullopt for a URL that names no local path
// (another host, a query or fragment, a bad escape).
[[nodiscard]] std::optional<std::string> ConvertFilenameType(const std::string& fileName);

// A request file: another application asks for one icon saved to a path.
enum class RequestRefusal { None, Invalid, NewerVersion, SavePathNotFound };
struct Request {
    RequestRefusal Refusal = RequestRefusal::Invalid;
    std::string Document;    // the request file's text
    std::string DisplayName; // the requesting application
    std::string SavePath;    // where the finished icon goes
};
// Reads and checks the request file. The save path must be absolute, its
// folder must exist and it must not name a folder.
[[nodiscard]] Request ReadRequest(const std::string& requestFile);

// The refusal's message; "" for None.
[[nodiscard]] std::string RequestRefusalText(RequestRefusal refusal);

// Opens a document file as the File menu's Open does.
using OpenDocumentCommand = std::function<void(const std::string& path)>;

struct CommandLineOutcome {
    bool ShowLog = false;
    bool FileOpened = false; // a document named on the command line was opened
};

// The start-up step for the argument text: a path ending ".xml" is a request
// (request mode on, the document bound to its save path), another existing
// file is opened, anything else is reported. Refusals and reports go through
// questions; start-up then goes on with the untitled document.
CommandLineOutcome RunCommandLine(EditorState& state, DocumentView& view, Questions& questions,
                                  const std::string& argumentText, const OpenDocumentCommand& openDocument);

} // namespace glimworth
