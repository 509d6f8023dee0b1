#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "glimworth/services/questions.h"

namespace glimworth {

// Answers every question from queues the test fills beforehand, and records
// what was asked, in order. Each kind of question has its own queue, so a test
// lists the answers per kind. A question without a queued answer fails the
// test and gets the cautious answer (Cancel, a closed window, a cancelled
// dialog); answers left unused when the object goes away fail the test too.
//
//   ScriptedQuestions questions;
//   questions.AnswerMessageBox(AnswerNo).ChooseFile("/tmp/a.ico");
//   ... run the command ...
//   EXPECT_EQ(questions.Transcript(), (std::vector<std::string>{"message box: Save changes to untitled?", ...}));
class ScriptedQuestions : public Questions {
public:
    using Question = std::variant<MessageBoxRequest, MessageWindowRequest, FileDialogRequest, FormatRequest,
                                  ColorDialogRequest, FolderDialogRequest, FontDialogRequest, ChangeIconRequest>;

    ~ScriptedQuestions() override;

    // Queue answers. Each returns *this, so they chain.
    ScriptedQuestions& AnswerMessageBox(int16_t answer);
    ScriptedQuestions& PressInMessageWindow(int16_t button, bool doNotShowAgain = false);
    ScriptedQuestions& CloseMessageWindow(); // close box or Escape
    ScriptedQuestions& ChooseFile(const std::string& fileName, int filterIndex = 1);
    ScriptedQuestions& CancelFileDialog();
    ScriptedQuestions& ChooseFormat(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed = 0,
                                    bool useCurrentImage = false);
    ScriptedQuestions& CancelFormat();
    ScriptedQuestions& ChooseColor(int32_t color);
    ScriptedQuestions& CancelColor();
    ScriptedQuestions& ChooseFolder(const std::string& folder);
    ScriptedQuestions& CancelFolder();
    ScriptedQuestions& ChooseFont(const FontChoice& font);
    ScriptedQuestions& CancelFont();
    ScriptedQuestions& ChooseIcon(const std::string& fileName, int index);
    ScriptedQuestions& CancelChangeIcon();

    // Every question in the order asked.
    const std::vector<Question>& Asked() const { return asked_; }
    // The questions of one kind, in order: AskedOf<FileDialogRequest>().
    template <typename Request>
    std::vector<Request> AskedOf() const
    {
        std::vector<Request> found;
        for (const auto& question : asked_)
            if (const auto* request = std::get_if<Request>(&question))
                found.push_back(*request);
        return found;
    }
    // One line per question: "message box: <text>", "message window <key>: <text>",
    // "open dialog: <title>", "save dialog: <title>", "format dialog",
    // "colour dialog: <title>", "folder dialog: <title>", "font dialog: <title>",
    // "change icon dialog: <file>,<index>".
    std::vector<std::string> Transcript() const;

    int16_t MessageBox(const MessageBoxRequest& request) override;
    MessageWindowReply MessageWindow(const MessageWindowRequest& request) override;
    std::optional<FileDialogReply> FileDialog(const FileDialogRequest& request) override;
    void FormatDialog(FormatRequest& request) override;
    std::optional<int32_t> ColorDialog(const ColorDialogRequest& request) override;
    std::optional<std::string> FolderDialog(const FolderDialogRequest& request) override;
    std::optional<FontChoice> FontDialog(const FontDialogRequest& request) override;
    std::optional<ChangeIconReply> ChangeIconDialog(const ChangeIconRequest& request) override;

private:
    struct FormatAnswer {
        bool Cancelled = true;
        int16_t MaxX = 0, MaxY = 0, BitDepth = 0, Compressed = 0;
        bool UseCurrentImage = false;
    };

    std::vector<Question> asked_;
    std::deque<int16_t> messageBoxAnswers_;
    std::deque<MessageWindowReply> messageWindowReplies_;
    std::deque<std::optional<FileDialogReply>> fileDialogReplies_;
    std::deque<FormatAnswer> formatAnswers_;
    std::deque<std::optional<int32_t>> colorAnswers_;
    std::deque<std::optional<std::string>> folderAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<std::optional<ChangeIconReply>> iconAnswers_;
};

} // namespace glimworth
