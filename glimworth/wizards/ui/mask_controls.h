#pragma once
#include <functional>

#include <QObject>

#include "glimworth/services/questions.h"
#include "glimworth/wizards/colour_key.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace glimworth {

// The mask-colour controls of the two picture wizards: the switch "Use Mask
// Color" and the frame with the colour button and the similarity bar. The
// colour lives on the button's face; every change asks the form to repaint
// its picture view.
class MaskControls : public QObject {
    Q_OBJECT
public:
    // frameGeometry in the parent's pixels; the switch sits on its top edge.
    MaskControls(QWidget* parent, QRect frameGeometry, Questions& questions);

    ColourKey Key() const;
    void SetColor(int32_t color);
    // A new picture: the colour becomes topLeftColor, what the wizard takes
    // from the picture's top-left cell, unless that cell is fully
    // transparent. Such a corner says nothing of the picture: the black
    // hidden under a PNG's alpha 0, or the view's white behind it, would key
    // out the picture's own black or white. The colour then stays as it was.
    // The similarity is preset and the switch enabled.
    void PresetForPicture(const PixelBuffer& picture, int32_t topLeftColor);
    // The frame's controls follow the switch; the switch stays enabled.
    void EnableMask();
    void DisableMask();

    // Repaints the form's picture view with Key().
    std::function<void()> Repaint;

    QCheckBox* chkMask;
    QGroupBox* fraMask;
    QLabel* lblMaskColor;
    QPushButton* cmdMaskColor;
    QLabel* lblSimilarity;
    QScrollBar* scrSimilarity;

private:
    void cmdMaskColorClick();
    void RunRepaint();

    Questions& questions_;
    int32_t color_ = ColourKey::DesignColor;
};

} // namespace glimworth
