#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "glimworth/services/questions.h"

namespace glimworth::testing {

// Answers every question from a script and records what was asked. An empty
// script answers message boxes with their first button (OK or Yes), closes
// message windows with their first button, and cancels file dialogs and the
// format dialog.
class ScriptedQuestions : public Questions {
public:
    std::deque<int16_t> MessageBoxAnswers;
    std::deque<MessageWindowReply> MessageWindowAnswers;
    std::deque<std::optional<FileDialogReply>> FileDialogAnswers;

    std::vector<MessageBoxRequest> MessageBoxes;
    std::vector<MessageWindowRequest> MessageWindows;
    std::vector<FileDialogRequest> FileDialogs;
    int FormatDialogs = 0;

    int16_t MessageBox(const MessageBoxRequest& request) override;
    MessageWindowReply MessageWindow(const MessageWindowRequest& request) override;
    std::optional<FileDialogReply> FileDialog(const FileDialogRequest& request) override;
    void FormatDialog(FormatRequest& request) override;
};

} // namespace glimworth::testing
