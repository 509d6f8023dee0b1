/*
 * The "Adjust Image" dialog: four sliders and a row of channel options, all built in the design
 * state before any signal is connected. Each slider move or channel switch rebuilds SelPixels from
 * SelBackup through ApplyAdjustments and then calls the optional redraw. reject restores the
 * backup and clears kept_. done sets closing_, so closeEvent can tell the close box apart from OK
 * and Cancel and treat it as OK.
 */
#include "glimworth/dialogs/ui/frm_brightness.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {

frmBrightness::frmBrightness(QWidget* owner, Selection& selection, int16_t bitDepth, bool useNewFont,
                             std::function<void()> redraw)
    : QDialog(owner), selection_(selection), bitDepth_(bitDepth), redraw_(std::move(redraw))
{
    SetUpDialogFrame(*this, "frmBrightness", "Adjust Image");
    // The backup comes first: the controls' design states touch nothing.
    selection_.SelBackup = selection_.SelPixels;

    auto* sliders = new QGridLayout;
    const auto addRow = [&](QLabel*& label, const char* labelName, const char* caption, QSlider*& slider,
                            const char* sliderName) {
        label = Named(new QLabel(caption, this), labelName);
        slider = AddSlider(sliderName);
        // Each call puts its label and slider on a row below those already used.
        const int row = sliders->rowCount();
        sliders->addWidget(label, row, 0);
        sliders->addWidget(slider, row, 1);
    };
    addRow(lblBrightness, "lblBrightness", "Brightness:", sldBrightness, "sldBrightness");
    addRow(lblContrast, "lblContrast", "Contrast:", sldContrast, "sldContrast");
    addRow(Label1, "Label1", "Gamma:", sldGamma, "sldGamma");
    addRow(lblSat, "lblSat", "Saturation:", sldSat, "sldSat");

    optAll = Named(new QRadioButton("All Colors", this), "optAll");
    optRed = Named(new QRadioButton("Red", this), "optRed");
    optGreen = Named(new QRadioButton("Green", this), "optGreen");
    optBlue = Named(new QRadioButton("Blue", this), "optBlue");
    optAlpha = Named(new QRadioButton("Alpha", this), "optAlpha");
    optAll->setChecked(true);
    // Only a 32-bit image has a transparency channel to adjust.
    optAlpha->setEnabled(bitDepth_ == 32);
    auto* channels = new QHBoxLayout;
    for (QRadioButton* option : {optAll, optRed, optGreen, optBlue, optAlpha})
        channels->addWidget(option);

    lneGrey = EtchedLine(this, "lneGrey");
    cmdOK = DialogButton(this, "cmdOK", "OK");
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout;
    layout->addLayout(sliders);
    layout->addLayout(channels);
    layout->addWidget(lneGrey);
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    FixDialogSize(*this, *layout);
    SetFormFont(*this, useNewFont);

    // Connected once the design state is set: opening redraws nothing.
    for (QSlider* slider : {sldBrightness, sldContrast, sldGamma, sldSat})
        connect(slider, &QSlider::valueChanged, this, &frmBrightness::UpdateAdjustments);
    for (QRadioButton* option : {optAll, optRed, optGreen, optBlue, optAlpha})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                UpdateAdjustments();
        });
    // OK goes straight to accept, which reaches done and sets closing_.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBrightness::reject);
}

QSlider* frmBrightness::AddSlider(const char* name)
{
    auto* slider = Named(new QSlider(Qt::Horizontal, this), name);
    // The width is given in twips and converted by Twips.
    slider->setMinimumWidth(Twips(3735));
    slider->setRange(0, 100);
    // Every slider starts at AdjustSettings::Neutral on a 0 to 100 scale.
    slider->setValue(AdjustSettings::Neutral);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksAbove);
    return slider;
}

AdjustSettings frmBrightness::Settings() const
{
    AdjustSettings settings;
    settings.Brightness = sldBrightness->value();
    settings.Contrast = sldContrast->value();
    settings.Gamma = sldGamma->value();
    settings.Saturation = sldSat->value();
    // All Colors has no entry: when it is checked nothing matches, and Channel keeps
    // AdjustSettings' own default.
    const std::pair<QRadioButton*, AdjustChannel> channels[] = {{optRed, AdjustChannel::Red},
                                                                {optGreen, AdjustChannel::Green},
                                                                {optBlue, AdjustChannel::Blue},
                                                                {optAlpha, AdjustChannel::Alpha}};
    for (const auto& [option, channel] : channels)
        if (option->isChecked())
            settings.Channel = channel;
    return settings;
}

void frmBrightness::UpdateAdjustments()
{
    // The output is always built from the untouched backup, so changes never pile up: moving
    // brightness up and back to neutral gives the original pixels.
    ApplyAdjustments(selection_.SelBackup, selection_.SelPixels, Settings(), bitDepth_);
    if (redraw_)
        redraw_();
}

void frmBrightness::reject()
{
    // The backup goes back before the dialog closes, so the caller finds the buffer as it was and
    // Kept() false.
    selection_.SelPixels = selection_.SelBackup;
    kept_ = false;
    QDialog::reject();
}

void frmBrightness::done(int result)
{
    // done is reached by both accept and reject; the flag tells closeEvent that the dialog is
    // already closing.
    closing_ = true;
    QDialog::done(result);
}

void frmBrightness::closeEvent(QCloseEvent* event)
{
    // The close box keeps the changes, as OK does.
    if (!closing_)
        accept();
    event->accept();
}

} // namespace glimworth
