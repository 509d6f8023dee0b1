#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "glimworth/services/format_request.h"

namespace glimworth {

// Every modal question a command asks goes through this interface: the real
// windows implement it, tests answer by script.

enum class MessageButtons { OK, OKCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// A plain message box.
struct MessageBoxRequest {
    std::string Text;
    MessageButtons Buttons = MessageButtons::OK;
    MessageIcon Icon = MessageIcon::None;
    std::string Title = "Glimworth";
};

// The switchable message window: icon kinds 0 warning, 1 error,
// 2 information, 3 question, other values the application icon.
struct MessageWindowRequest {
    std::string Key;
    std::string Text;
    bool OKOnly = true;
    int IconKind = 0;
    bool YesIsDefault = false;
    std::string Title;
};

struct MessageWindowReply {
    // AnswerYes, AnswerNo or AnswerOK; std::nullopt when the window was closed
    // (close box or Escape) without pressing a button.
    std::optional<int16_t> Button;
    bool DoNotShowAgain = false;
};

enum class FileDialogKind { Open, Save };

// A file dialog. Filter is "description|patterns|description|patterns...".
struct FileDialogRequest {
    FileDialogKind Kind = FileDialogKind::Open;
    std::string Title;
    std::string FileName;
    std::string Filter;
    int FilterIndex = 1; // 1-based
    std::string DefaultExtension;
    bool OverwritePrompt = false;
    bool FileMustExist = false;
};

struct FileDialogReply {
    std::string FileName;
    int FilterIndex = 1;
};

// The colour dialog; Initial is an RGB value.
struct ColorDialogRequest {
    std::string Title;
    int32_t Initial = 0;
};

// The folder browser, for folders on the file system.
struct FolderDialogRequest {
    std::string Title;
    std::string StartFolder;
};

// A font as the font dialog shows and returns it. Size is in points.
struct FontChoice {
    std::string Name;
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool operator==(const FontChoice&) const = default;
};

struct FontDialogRequest {
    std::string Title;
    FontChoice Initial;
};

// The system's change-icon dialog, opened on FileName with icon Index
// selected. Filter lists the icon files it offers (as FileDialogRequest's).
struct ChangeIconRequest {
    std::string Title;
    std::string FileName;
    int Index = 0;
    std::string Filter;
};

// The chosen icon: a file and the icon's index in it.
struct ChangeIconReply {
    std::string FileName;
    int Index = 0;
};

class Questions {
public:
    virtual ~Questions() = default;
    // Returns AnswerOK, AnswerCancel, AnswerYes or AnswerNo.
    virtual int16_t MessageBox(const MessageBoxRequest& request) = 0;
    virtual MessageWindowReply MessageWindow(const MessageWindowRequest& request) = 0;
    // std::nullopt when the user cancelled.
    virtual std::optional<FileDialogReply> FileDialog(const FileDialogRequest& request) = 0;
    // The image-format dialog: reads the Proposed values, writes the New
    // values and AttributesCancel.
    virtual void FormatDialog(FormatRequest& request) = 0;
    // The chosen RGB colour; std::nullopt when the user cancelled.
    virtual std::optional<int32_t> ColorDialog(const ColorDialogRequest& request) = 0;
    // The chosen folder's path; std::nullopt when the user cancelled.
    virtual std::optional<std::string> FolderDialog(const FolderDialogRequest& request) = 0;
    // The chosen font; std::nullopt when the user cancelled.
    virtual std::optional<FontChoice> FontDialog(const FontDialogRequest& request) = 0;
    // The chosen icon; std::nullopt when the user cancelled. One that cannot
    // show the dialog cancels it.
    virtual std::optional<ChangeIconReply> ChangeIconDialog(const ChangeIconRequest& /*request*/)
    {
        return std::nullopt;
    }
};

} // namespace glimworth
