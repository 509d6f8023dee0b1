#pragma once
#include "glimworth/services/questions.h"

namespace glimworth::bench {

// Answers every message with one button and cancels every dialog: the
// benchmarks time commands that ask nothing, or only a message to close.
class FixedAnswers : public Questions {
public:
    explicit FixedAnswers(int16_t button) : button_(button) {}

    int16_t MessageBox(const MessageBoxRequest&) override { return button_; }
    MessageWindowReply MessageWindow(const MessageWindowRequest&) override { return {button_, false}; }
    std::optional<FileDialogReply> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    void FormatDialog(FormatRequest& request) override { request.AttributesCancel = true; }
    std::optional<int32_t> ColorDialog(const ColorDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> FolderDialog(const FolderDialogRequest&) override { return std::nullopt; }
    std::optional<FontChoice> FontDialog(const FontDialogRequest&) override { return std::nullopt; }

private:
    int16_t button_;
};

} // namespace glimworth::bench
