#pragma once
#include <functional>

#include <QDialog>

#include "glimworth/dialogs/adjustments.h"
#include "glimworth/document/selection.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace glimworth {

// "Adjust Image": brightness, contrast, gamma and saturation of the work
// buffer, on all colours, one colour channel, or the transparency of a
// 32-bit image. On opening it keeps the buffer in SelBackup; every change of
// a slider or of the channel rebuilds the buffer from it and calls `redraw`,
// so the canvas shows the result as it goes. OK and the close box keep the
// result; Cancel (or Escape) puts the backup back.
class frmBrightness : public QDialog {
    Q_OBJECT

public:
    frmBrightness(QWidget* owner, Selection& selection, int16_t bitDepth, bool useNewFont,
                  std::function<void()> redraw);

    // Whether the adjusted buffer was kept when the dialog closed.
    bool Kept() const { return kept_; }
    AdjustSettings Settings() const;

    QLabel* lblBrightness;
    QSlider* sldBrightness;
    QLabel* lblContrast;
    QSlider* sldContrast;
    QLabel* Label1;
    QSlider* sldGamma;
    QLabel* lblSat;
    QSlider* sldSat;
    QRadioButton* optAll;
    QRadioButton* optRed;
    QRadioButton* optGreen;
    QRadioButton* optBlue;
    QRadioButton* optAlpha;
    QFrame* lneGrey;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QSlider* AddSlider(const char* name);
    void UpdateAdjustments();

    Selection& selection_;
    int16_t bitDepth_;
    std::function<void()> redraw_;
    bool kept_ = true;
    bool closing_ = false; // OK or Cancel is closing the dialog
};

} // namespace glimworth
