#pragma once
#include <QDialog>
#include <optional>

#include "glimworth/services/questions.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace glimworth {

// The message window behind ShowMessage: a system icon, the text, OK or Yes
// and No, and the tick box "Do not show this message again". Closing it by
// its close box or Escape answers nothing (the reply holds no button).
class frmMessage : public QDialog {
    Q_OBJECT

public:
    frmMessage(QWidget* owner, bool useNewFont);

    // Shows the request modally and returns the answer.
    MessageWindowReply Ask(const MessageWindowRequest& request);

    // The steps of Ask before and after the window is shown, for callers
    // that drive the window themselves.
    void Prepare(const MessageWindowRequest& request);
    MessageWindowReply Reply() const;

    QLabel* picIcon;
    QLabel* lblMessage;
    QCheckBox* chkShow;
    QPushButton* cmdYes;
    QPushButton* cmdOK;
    QPushButton* cmdNo;

private:
    QPushButton* AddButton(const char* name, const char* caption, int left, int16_t answer);
    void ShowIcon(int iconKind);
    void FitMessage();

    std::optional<int16_t> pressed_;
};

} // namespace glimworth
