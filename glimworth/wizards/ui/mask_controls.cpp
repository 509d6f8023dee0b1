/*
 * Builds the mask-colour controls onto a parent form and turns their state into a ColourKey and a
 * repaint request. The constructor places the frame's controls at fixed pixel positions, starts
 * with the switch ticked but disabled and the frame's controls off, then wires the bar, the switch
 * and the colour button to RunRepaint. PresetForPicture enables the switch once a picture is
 * loaded. Key reads the switch, the stored colour and the bar each time the form asks for it.
 */
#include "glimworth/wizards/ui/mask_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/button_color.h"
#include "glimworth/wizards/ui/wizard_widgets.h"

namespace glimworth {

MaskControls::MaskControls(QWidget* parent, QRect frameGeometry, Questions& questions)
    : QObject(parent), questions_(questions)
{
    fraMask = new QGroupBox(parent);
    fraMask->setObjectName("fraMask");
    fraMask->setGeometry(frameGeometry);
    // The switch is a child of the parent, not of the frame, so it can sit across the frame's top
    // edge, partly outside the frame.
    chkMask = new QCheckBox("Use Mask Color", parent);
    chkMask->setObjectName("chkMask");
    // The switch stands on the frame's top edge as its title: it covers the
    // edge behind its caption, which would otherwise strike through it.
    chkMask->setAutoFillBackground(true);
    chkMask->setGeometry(frameGeometry.x() + 8, frameGeometry.y() - 2, chkMask->sizeHint().width(), 18);
    chkMask->setChecked(true);
    chkMask->setEnabled(false);
    // Raising it puts it above the frame created just before, so the frame's border is not drawn
    // over it.
    chkMask->raise();

    lblMaskColor = new QLabel("Mask Color:", fraMask);
    lblMaskColor->setObjectName("lblMaskColor");
    lblMaskColor->setGeometry(8, 22, 70, 20);
    cmdMaskColor = new QPushButton(fraMask);
    cmdMaskColor->setObjectName("cmdMaskColor");
    cmdMaskColor->setGeometry(80, 20, 40, 22);
    lblSimilarity = new QLabel("Similarity:", fraMask);
    lblSimilarity->setObjectName("lblSimilarity");
    lblSimilarity->setGeometry(8, 50, 70, 20);
    scrSimilarity = new QScrollBar(Qt::Horizontal, fraMask);
    scrSimilarity->setObjectName("scrSimilarity");
    scrSimilarity->setGeometry(8, 72, frameGeometry.width() - 16, 17);
    scrSimilarity->setRange(0, ColourKey::MaxSimilarity);
    scrSimilarity->setValue(ColourKey::DefaultSimilarity);
    // Paints the button's face with the design colour before any picture supplies one.
    SetColor(ColourKey::DesignColor);
    DisableMask();

    connect(scrSimilarity, &QScrollBar::valueChanged, this, [this] { RunRepaint(); });
    connect(chkMask, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            EnableMask();
        else
            DisableMask();
        RunRepaint();
    });
    connect(cmdMaskColor, &QPushButton::clicked, this, &MaskControls::cmdMaskColorClick);
}

ColourKey MaskControls::Key() const
{
    ColourKey key;
    key.Use = chkMask->isChecked();
    key.Color = color_;
    key.Similarity = scrSimilarity->value();
    return key;
}

void MaskControls::SetColor(int32_t color)
{
    color_ = color;
    PaintButtonColor(*cmdMaskColor, color);
}

void MaskControls::PresetForPicture(const PixelBuffer& picture, int32_t topLeftColor)
{
    const bool clearCorner =
        IsFullyTransparent(picture.at(0, 0, PixelSlab::ColourPlane), picture.at(0, 0, PixelSlab::TransparencyPlane));
    if (!clearCorner)
        SetColor(topLeftColor);
    // Blocking the bar's signals keeps this reset from reaching RunRepaint, so presetting starts
    // no repaint.
    const QSignalBlocker quiet(scrSimilarity);
    scrSimilarity->setValue(ColourKey::DefaultSimilarity);
    chkMask->setEnabled(true);
}

void MaskControls::EnableMask()
{
    for (QWidget* control : {static_cast<QWidget*>(fraMask), static_cast<QWidget*>(chkMask),
                             static_cast<QWidget*>(lblMaskColor), static_cast<QWidget*>(cmdMaskColor),
                             static_cast<QWidget*>(scrSimilarity), static_cast<QWidget*>(lblSimilarity)})
        control->setEnabled(true);
}

void MaskControls::DisableMask()
{
    // chkMask is left out, so the switch can still turn the mask back on.
    for (QWidget* control : {static_cast<QWidget*>(fraMask), static_cast<QWidget*>(lblMaskColor),
                             static_cast<QWidget*>(cmdMaskColor), static_cast<QWidget*>(scrSimilarity),
                             static_cast<QWidget*>(lblSimilarity)})
        control->setEnabled(false);
}

void MaskControls::cmdMaskColorClick()
{
    ColorDialogRequest request;
    request.Title = GetLangString("Constants", "PickColor", "Pick Color");
    request.Initial = color_;
    // Cancelling keeps the mask colour.
    if (const auto chosen = questions_.ColorDialog(request)) {
        SetColor(*chosen);
        RunRepaint();
    }
}

void MaskControls::RunRepaint()
{
    // Without a Repaint callback, a change only updates the controls.
    if (!Repaint)
        return;
    // The frame stays off for as long as Repaint runs, then comes back on only if the switch is
    // both ticked and enabled; an unticked or still disabled switch leaves it off.
    fraMask->setEnabled(false);
    Repaint();
    fraMask->setEnabled(chkMask->isChecked() && chkMask->isEnabled());
}

} // namespace glimworth
