#pragma once
#include <functional>
#include <string>

#include <QPixmap>
#include <QPointer>

#include "glimworth/mainwindow/shell_windows.h"
#include "glimworth/shell/shell_context.h"

class QWidget;

namespace glimworth {

class frmSplash;

// The shell's windows as the editor shows them: each dialog is made afresh,
// shown modally over the owner (the first-run dialog without one) and
// discarded when it closes; the splash is shown without waiting.
class ShellDialogs : public ShellWindows {
public:
    // banner: the main window's banner picture, as it is when a dialog opens.
    ShellDialogs(QWidget* owner, std::function<QPixmap()> banner, ShellContext context);
    ~ShellDialogs() override;

    void ShowSplash() override;
    void CloseSplash() override;
    void ShowFileTypes() override;
    void ShowUpdateReminder() override;
    void CheckDefaultEditor(const std::string& extension) override;
    void ShowRequest() override;
    bool ShowStartDialog() override;
    void ShowPreferences() override;
    void ShowPrint() override;
    void ShowAbout() override;

    ShellContext& Context() { return context_; }

private:
    QWidget* owner_;
    std::function<QPixmap()> banner_;
    ShellContext context_;
    QPointer<frmSplash> splash_;
    // The printer chosen last in this run; empty until Print is first used,
    // when the dialog starts on the default printer (asking for it costs a
    // look at the printing system, which start-up need not pay).
    std::string currentPrinter_;
};

} // namespace glimworth
