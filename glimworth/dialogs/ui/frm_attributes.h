#pragma once
#include <string>

#include <QDialog>

#include "glimworth/dialogs/image_format_choice.h"
#include "glimworth/services/format_request.h"
#include "glimworth/services/questions.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace glimworth {

// "Icon Attributes": the size, colour depth and compression of one image.
// It opens on the request's proposal and writes its result back into the
// request: OK the chosen format, Cancel (also Escape and the close box) the
// proposal with AttributesCancel set. Compression questions go through the
// switchable message box, whose choices live in messagesXml.
class frmAttributes : public QDialog {
    Q_OBJECT
public:
    frmAttributes(FormatRequest& request, std::string& messagesXml, Questions& questions, QWidget* owner,
                  bool useNewFont);

    // Shows the dialog as the request's opener asked: "Use Current Icon
    // Image" offered or not, and the disabled size options; an opener that
    // disables 16, 48 and 256 (the cursor openers) leaves only 32 x 32, so
    // Custom goes with them. Those opener settings are cleared afterwards,
    // as each opening starts afresh.
    void Ask();

    // Offers "Use Current Icon Image"; only Add Icon reads it.
    void ShowCurrent();
    void EnableCustom();
    void DisableCustom();

    void reject() override;

    QGroupBox* fraSize;
    QWidget* picSize;
    QRadioButton* optSz16;
    QRadioButton* optSz32;
    QRadioButton* optSz48;
    QRadioButton* optSz256;
    QRadioButton* optSzCustom;
    QLabel* lblWidth;
    QLineEdit* txtWidth;
    QScrollBar* scrWidth;
    QLabel* lblHeight;
    QLineEdit* txtHeight;
    QScrollBar* scrHeight;
    QCheckBox* chkSquare;
    QGroupBox* fraColors;
    QWidget* picFormat;
    QRadioButton* optMono;
    QRadioButton* optCol16;
    QRadioButton* opt256;
    QRadioButton* optTrueColor;
    QRadioButton* optAlpha;
    QGroupBox* fraAdvanced;
    QCheckBox* chkUseCurrent;
    QCheckBox* chkCompress;
    QFrame* lneGrey;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ConnectHandlers();
    void SetCustomEnabled(bool enabled);
    void Preset(const FormatChoice& choice);
    FormatChoice Choice() const;
    // Leaving a custom box: checks it and moves its scroll bar. True when
    // the box's text had to change.
    bool CheckCustomBox(QLineEdit* box);
    void cmdOKClick();

    FormatRequest& request_;
    std::string& messagesXml_;
    Questions& questions_;
};

} // namespace glimworth
