#pragma once
#include <string>

#include "glimworth/services/questions.h"

class QWidget;

namespace glimworth {

// The editor's answers to Questions: the toolkit's message box, file, colour,
// folder and font dialogs, and the switchable message window, all owned by
// one window, and the image-format dialog.
class EditorQuestions : public Questions {
public:
    // useNewFont: the editor's font rule (see SetFormFont), read at each question.
    // messagesXml: the messages document that keeps the format dialog's
    // switched-off questions; without it they are always asked.
    EditorQuestions(QWidget* owner, const bool& useNewFont, std::string* messagesXml = nullptr);
    // The window that owns the questions from now on, for a program whose
    // window is made after its questions.
    void SetOwner(QWidget* owner);

    int16_t MessageBox(const MessageBoxRequest& request) override;
    MessageWindowReply MessageWindow(const MessageWindowRequest& request) override;
    std::optional<FileDialogReply> FileDialog(const FileDialogRequest& request) override;
    void FormatDialog(FormatRequest& request) override;
    std::optional<int32_t> ColorDialog(const ColorDialogRequest& request) override;
    std::optional<std::string> FolderDialog(const FolderDialogRequest& request) override;
    std::optional<FontChoice> FontDialog(const FontDialogRequest& request) override;
    // A file dialog for icon files opened on the current file: icon files
    // hold one icon each here, so the chosen file comes with index 0.
    std::optional<ChangeIconReply> ChangeIconDialog(const ChangeIconRequest& request) override;

private:
    QWidget* owner_;
    const bool& useNewFont_;
    std::string* messagesXml_;
    std::string unsavedMessages_; // stands in when no messages document was given
};

} // namespace glimworth
