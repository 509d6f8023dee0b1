#pragma once
#include <functional>

#include <QObject>

class QLineEdit;

namespace glimworth {

// A text box whose value a dialog checks when the focus leaves it for
// another control of the dialog, and before its OK runs (Enter presses OK
// without moving the focus). The check refuses a value by telling the user
// and resetting the box, and returns false then.
class BoxCheck : public QObject {
    Q_OBJECT

public:
    BoxCheck(QLineEdit* box, std::function<bool()> check);

    // Runs the check when the box has the focus; true when it has not or
    // the value passed.
    bool CheckIfFocused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<bool()> check_;
    bool checking_ = false; // the refusal's message takes the focus too
};

} // namespace glimworth
