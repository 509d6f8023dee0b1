#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

#include "glimworth/dialogs/colour_picker.h"
#include "glimworth/services/questions.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace glimworth {

class ImageBox;

// "Pick Color": the modal dialog in which a drawing colour is chosen by hue,
// saturation and brightness in three modes, or typed as red, green and blue
// values, hexadecimal text or one decimal number. It answers through
// DialogColor: the chosen colour after OK (or Enter), InverseColor after
// Cancel, Escape or the close box.
class frmColors : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog on dialogColor and leaves the answer there.
    static void Pick(int32_t& dialogColor, Questions& questions, bool useNewFont, QWidget* owner);

    frmColors(int32_t& dialogColor, Questions& questions, bool useNewFont, QWidget* owner);

    const ColourPicker& Picker() const { return picker_; }

    // OK first applies the box that has the focus, as leaving it would; a
    // decimal box holding no number keeps the dialog open.
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend void SetColorsCaptions(frmColors& window);

    void BuildControls();
    QLineEdit* AddBox(QWidget* parent, const char* name);
    // Places the controls as designed, in the dialog's present font: each
    // value box and caption as wide as its longest text needs, the column
    // that holds them and what stands to its right moved only as far as that.
    void PlaceControls();
    void PointerPicked(bool shown);
    void ShowColor(int32_t color);
    void ShowChannelTexts(const std::array<std::string, 3>& texts);
    void ShowColorValues(int32_t color);
    void ShowPicture();
    void TabChanged(int index);
    // Applies a typed box; false when the decimal box held no number.
    bool ApplyBox(QLineEdit* box);
    void UseRGB();
    bool UseLong();

    int32_t& dialogColor_;
    Questions& questions_;
    ColourPicker picker_;
    bool closing_ = false; // OK or Cancel ran: focus changes apply nothing more

    QTabBar* Tabs = nullptr;
    QFrame* tabPage_ = nullptr;
    ImageBox* picColorBox = nullptr;
    QFrame* Frame2 = nullptr;
    QLabel* lblNew = nullptr;
    QLabel* lblSelColor = nullptr;
    QLabel* lblOld = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* lblR = nullptr;
    QLabel* lblG = nullptr;
    QLabel* lblB = nullptr;
    QLabel* lblLong = nullptr;
    QLabel* lblHex = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;
    QLineEdit* txtLong = nullptr;
    QLineEdit* txtHex = nullptr;
    QFrame* linGrey = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The dialog's captions through the text lookup, the design texts as defaults.
void SetColorsCaptions(frmColors& window);

} // namespace glimworth
