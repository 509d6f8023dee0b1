/*
 * Turns the editor's start-up argument into an action. RunCommandLine calls ReadCommandLine to
 * remove quotes and the "/log" switch. A path ending ".xml" then goes through ConvertFilenameType
 * and ReadRequest, whose checks on format, version and save path give either a refusal, shown
 * through questions, or a save path that puts the editor state into request mode. Any other
 * existing path goes to the open-document callback. ConvertFilenameType and the percent and drive
 * helpers turn "file:" URLs into plain paths, both for the request file and for its save path.
 */
#include "glimworth/mainwindow/command_line.h"

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

constexpr const char* LogSwitch = "/log";

// A case-sensitive suffix test; text shorter than end gives false before any compare is tried.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Removes every "/log" that stands as a word of its own; true when one did.
bool TakeLogSwitch(std::string& text)
{
    const std::string word = LogSwitch;
    bool found = false;
    // After an erase the search restarts at the same index, because the text has closed up there;
    // after a rejected match it resumes past that match. Erasing leaves the spaces around the
    // switch, so "a /log b" becomes "a  b" and only the outer spaces are trimmed later.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
        const std::size_t end = at + word.size();
        const bool startsWord = at == 0 || text[at - 1] == ' ';
        const bool endsWord = end == text.size() || text[end] == ' ';
        if (startsWord && endsWord) {
            text.erase(at, word.size());
            found = true;
        } else {
            at = end;
        }
    }
    return found;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Each "%hh" pair becomes one byte: "%41" gives high 4 and low 1, so 4 * 16 + 1 = 65, the letter
// A. A "%" with fewer than two characters after it, a non-hex digit or "%00" rejects the whole
// text.
std::optional<std::string> PercentDecode(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "/C:/..." or "/C|/..." (or the drive alone): the path after the drive.
std::string WithoutDrive(const std::string& path)
{
    // "/C:/dir/a.ico" gives "/dir/a.ico" and "/C|" gives "/". "/C:x" and "/CC:/" are left as they
    // are, because the drive must be one letter followed by the end of the text or a slash.
    if (path.size() >= 3 && path[0] == '/' && IsLetter(path[1]) && (path[2] == ':' || path[2] == '|') &&
        (path.size() == 3 || path[3] == '/'))
        return path.size() == 3 ? "/" : path.substr(3);
    return path;
}

bool IsUsableSavePath(const std::string& path)
{
    // An empty path, a relative one or one ending in a slash is refused before the file system is
    // asked. Otherwise the folder part from GetFilePath must exist, and the path itself must not
    // be a folder.
    if (path.empty() || path.front() != '/' || path.back() == '/')
        return false;
    return FolderExists(GetFilePath(path)) && !FolderExists(path);
}

} // namespace

CommandLine ReadCommandLine(const std::string& argumentText)
{
    CommandLine line;
    std::string text = TrimSpaces(argumentText);
    // Every double quote goes, inner ones included, before the switch is looked for, so a quoted
    // "/log" still counts as the switch.
    std::erase(text, '"');
    line.ShowLog = TakeLogSwitch(text);
    line.Path = TrimSpaces(text);
    return line;
}

std::optional<std::string> ConvertFilenameType(const std::string& fileName)
{
    const std::string scheme = "FILE:";
    // The scheme test ignores case, so "file:" and "File:" pass too. Text shorter than the scheme
    // is compared whole and comes back unchanged.
    if (UpperCase(fileName.substr(0, scheme.size())) != scheme)
        return fileName;
    std::string rest = fileName.substr(scheme.size());
    if (rest.find_first_of("?#") != std::string::npos)
        return std::nullopt;
    if (rest.starts_with("//")) {
        const std::size_t pathStart = rest.find('/', 2);
        const std::string host = rest.substr(2, pathStart == std::string::npos ? std::string::npos : pathStart - 2);
        if (!host.empty() && UpperCase(host) != "LOCALHOST")
            return std::nullopt;
        rest = pathStart == std::string::npos ? "" : rest.substr(pathStart);
    }
    if (!rest.starts_with("/"))
        return std::nullopt;
    // Decoding comes after the query and fragment check, so an escaped "%3F" stays part of the
    // path and does not start a query.
    const std::optional<std::string> path = PercentDecode(rest);
    if (!path)
        return std::nullopt;
    return WithoutDrive(*path);
}

Request ReadRequest(const std::string& requestFile)
{
    Request request;
    request.Document = LoadXMLFile(requestFile);
    // The name and the document text are read before any check, so a refused request still carries
    // both back to the caller.
    request.DisplayName = GetXMLString("DisplayName", request.Document, "");
    // A request that is not an ICON request in GWAPI format keeps the Invalid refusal that Request
    // starts with.
    if (UpperCase(GetXMLString("Request\\Request", request.Document, "")) != "ICON" ||
        UpperCase(GetXMLString("Format", request.Document, "")) != "GWAPI")
        return request;
    // The version must be exactly "1"; any other text is treated as a newer version.
    if (GetXMLString("Version", request.Document, "") != "1") {
        request.Refusal = RequestRefusal::NewerVersion;
        return request;
    }
    const std::optional<std::string> savePath = ConvertFilenameType(GetXMLString("Request\\Filename", request.Document, ""));
    if (!savePath || !IsUsableSavePath(*savePath)) {
        request.Refusal = RequestRefusal::SavePathNotFound;
        return request;
    }
    request.SavePath = *savePath;
    // None is set only once the save path has converted and passed IsUsableSavePath.
    request.Refusal = RequestRefusal::None;
    return request;
}

std::string RequestRefusalText(RequestRefusal refusal)
{
    switch (refusal) {
    case RequestRefusal::Invalid:
        return "This request is invalid, or currently not supported in this version of Glimworth.";
    case RequestRefusal::NewerVersion:
        return "This request is for a more recent version of Glimworth.  Please update your version of Glimworth.";
    case RequestRefusal::SavePathNotFound:
        return "The save path in this request cannot be found.";
    case RequestRefusal::None:
        break;
    }
    return {};
}

CommandLineOutcome RunCommandLine(EditorState& state, DocumentView& view, Questions& questions,
                                  const std::string& argumentText, const OpenDocumentCommand& openDocument)
{
    const CommandLine line = ReadCommandLine(argumentText);
    CommandLineOutcome outcome;
    outcome.ShowLog = line.ShowLog;
    if (line.Path.empty())
        return outcome;

    // The ".xml" test is case-sensitive, so "A.XML" is handled as a document file.
    if (EndsWith(line.Path, ".xml")) {
        const std::optional<std::string> requestFile = ConvertFilenameType(line.Path);
        // A request URL that names no local path reaches ReadRequest as an empty name.
        const Request request = ReadRequest(requestFile.value_or(""));
        // The request text and name are stored before the refusal test, so they stay in state even
        // when the request is refused.
        state.RequestXml = request.Document;
        state.RequestName = request.DisplayName;
        if (request.Refusal != RequestRefusal::None) {
            ShowFailure(questions, RequestRefusalText(request.Refusal));
            return outcome;
        }
        // Only an accepted request turns request mode on and binds the document to its save path;
        // the view is then told that the caption changed.
        state.RequestMode = true;
        state.Document.FileName = request.SavePath;
        state.Document.FileNamed = true;
        view.CaptionChanged();
        return outcome;
    }

    if (FileExists(line.Path)) {
        openDocument(line.Path);
        outcome.FileOpened = true;
        return outcome;
    }
    // The path goes on the first line and the message on the next.
    ShowFailure(questions, line.Path + "\r\n" + "This file cannot be found or the command is invalid.");
    return outcome;
}

} // namespace glimworth
