#include "glimworth/dialogs/ui/frm_brightness.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/ui/form_font.h"

namespace glimworth {

frmBrightness::frmBrightness(QWidget* owner, Selection& selection, int16_t bitDepth, bool useNewFont,
                             std::function<void()> redraw)
    : QDialog(owner), selection_(selection), bitDepth_(bitDepth), redraw_(std::move(redraw))
{
    SetFixedDialogFrame(*this, "frmBrightness", "Adjust Image", 5055, 3555);
    SetDesignFont(*this);

    lblBrightness = Placed(new QLabel("Brightness:", this), "lblBrightness", 120, 300, 810, 195);
    sldBrightness = AddSlider("sldBrightness", 120);
    lblContrast = Placed(new QLabel("Contrast:", this), "lblContrast", 120, 900, 690, 195);
    sldContrast = AddSlider("sldContrast", 720);
    Label1 = Placed(new QLabel("Gamma:", this), "Label1", 120, 1500, 585, 195);
    sldGamma = AddSlider("sldGamma", 1320);
    lblSat = Placed(new QLabel("Saturation:", this), "lblSat", 120, 2100, 810, 195);
    sldSat = AddSlider("sldSat", 1920);
    // Labels are sized for the design font; let longer texts show whole.
    for (QLabel* label : {lblBrightness, lblContrast, Label1, lblSat})
        label->adjustSize();

    optAll = AddChannel("optAll", "All Colors", 120, 1095);
    optRed = AddChannel("optRed", "Red", 1320, 735);
    optGreen = AddChannel("optGreen", "Green", 2160, 855);
    optBlue = AddChannel("optBlue", "Blue", 3120, 735);
    optAlpha = AddChannel("optAlpha", "Alpha", 3960, 855);
    optAll->setChecked(true);
    optAlpha->setEnabled(bitDepth_ == 32);
    // Connected once the design state is set: opening redraws nothing.
    for (QRadioButton* option : {optAll, optRed, optGreen, optBlue, optAlpha})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                UpdateAdjustments();
        });

    // An etched separator: a grey line over a white one.
    lneGrey = Placed(new QFrame(this), "lneGrey", 120, 3000, 4800, 30);
    lneGrey->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    cmdOK = Placed(new QPushButton("OK", this), "cmdOK", 2640, 3120, 1095, 345);
    cmdCancel = Placed(new QPushButton("Cancel", this), "cmdCancel", 3840, 3120, 1095, 345);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBrightness::reject);

    SetFormFont(*this, useNewFont);
    selection_.SelBackup = selection_.SelPixels;
}

QSlider* frmBrightness::AddSlider(const char* name, int top)
{
    auto* slider = Placed(new QSlider(Qt::Horizontal, this), name, 1200, top, 3735, 495);
    slider->setRange(0, 100);
    slider->setValue(AdjustSettings::Neutral);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksAbove);
    connect(slider, &QSlider::valueChanged, this, &frmBrightness::UpdateAdjustments);
    return slider;
}

QRadioButton* frmBrightness::AddChannel(const char* name, const char* caption, int left, int width)
{
    return Placed(new QRadioButton(caption, this), name, left, 2520, width, 255);
}

AdjustSettings frmBrightness::Settings() const
{
    AdjustSettings settings;
    settings.Brightness = sldBrightness->value();
    settings.Contrast = sldContrast->value();
    settings.Gamma = sldGamma->value();
    settings.Saturation = sldSat->value();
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
    ApplyAdjustments(selection_.SelBackup, selection_.SelPixels, Settings(), bitDepth_);
    if (redraw_)
        redraw_();
}

void frmBrightness::reject()
{
    selection_.SelPixels = selection_.SelBackup;
    kept_ = false;
    QDialog::reject();
}

void frmBrightness::done(int result)
{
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
