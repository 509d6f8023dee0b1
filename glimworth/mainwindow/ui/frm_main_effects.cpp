#include <functional>
#include <utility>

#include <QAction>

#include "glimworth/canvas/effects/adjust_image_command.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/canvas/effects/drop_shadow.h"
#include "glimworth/canvas/effects/effect_commands.h"
#include "glimworth/canvas/selection_size_commands.h"
#include "glimworth/dialogs/ui/frm_brightness.h"
#include "glimworth/dialogs/ui/frm_resize.h"
#include "glimworth/dialogs/ui/frm_rotate.h"
#include "glimworth/mainwindow/ui/frm_main.h"

namespace glimworth {

namespace {

using Command = void (*)(EditorState&, DocumentView&);

// Each command's Effects-menu entry and, where it has one, its entry in the
// selection pop-up menu.
struct EffectEntry {
    const char* Menu;
    const char* Popup;
    Command Run;
};

const EffectEntry EffectEntries[] = {
    {"mnuBlur", "mnuPopupBlur", Blur},
    {"mnuSharpen", "mnuPopupSharpen", Sharpen},
    {"mnuSmooth", "mnuPopupSmooth", SmoothAlpha},
    {"mnuTwoTone", "mnuPopupTwoTone", TwoTone},
    {"mnuColorize", "mnuPopupColorize", Colorize},
    {"mnuGreyscale", "mnuPopupGreyscale", ConvertToGreyscale},
    {"mnuInvert", "mnuPopupInvertColors", InvertColors},
    {"mnuDropShadow", nullptr, DropShadow},
    {"mnuColorizeAll", nullptr, ColorizeAllIcons},
    {"mnuFlipHorizontal", "mnuPopupFlipHorizontal", FlipHorizontal},
    {"mnuFlipVertical", "mnuPopupFlipVertical", FlipVertical},
    {"mnuRotateClockwise", "mnuPopupRotateClockwise",
     [](EditorState& state, DocumentView& view) { RotateQuarter(state, view, QuarterTurn::Clockwise); }},
    {"mnuRotateCounterClockwise", "mnuPopupRotateCounterclockwise",
     [](EditorState& state, DocumentView& view) { RotateQuarter(state, view, QuarterTurn::CounterClockwise); }},
};

} // namespace

void frmMain::ConnectEffectCommands()
{
    for (const EffectEntry& entry : EffectEntries) {
        const auto run = [this, command = entry.Run] { command(state_, *this); };
        connect(Action(entry.Menu), &QAction::triggered, this, run);
        if (entry.Popup)
            connect(Action(entry.Popup), &QAction::triggered, this, run);
    }
    const std::pair<const char*, NudgeDirection> nudges[] = {{"mnuNudgeLeft", NudgeDirection::Left},
                                                             {"mnuNudgeUp", NudgeDirection::Up},
                                                             {"mnuNudgeRight", NudgeDirection::Right},
                                                             {"mnuNudgeDown", NudgeDirection::Down}};
    for (const auto& [name, direction] : nudges)
        connect(Action(name), &QAction::triggered, this, [this, toward = direction] { Nudge(state_, *this, toward); });

    const std::pair<const char*, void (frmMain::*)()> dialogs[] = {
        {"mnuBrightness", &frmMain::mnuBrightnessClick},
        {"mnuPopupBrightness", &frmMain::mnuBrightnessClick},
        {"mnuResize", &frmMain::mnuResizeClick},
        {"mnuPopupResizeSelection", &frmMain::mnuResizeClick},
        {"mnuRotateSelection", &frmMain::mnuRotateSelectionClick},
        {"mnuPopupRotateSelection", &frmMain::mnuRotateSelectionClick},
    };
    for (const auto& [name, command] : dialogs)
        connect(Action(name), &QAction::triggered, this, command);
}

void frmMain::mnuBrightnessClick()
{
    const IconDocument& document = state_.Document;
    if (!document.HasImage(document.CurrentIcon))
        return;
    const int16_t depth = document.Info(document.CurrentIcon).BitDepth;
    AdjustImage(state_, *this, [this, depth] {
        // Without a floating selection the buffer is the image as it will be
        // written back: shown whole, not through an opaque selection's rules,
        // which would let the old pixels show where a cell took the back colour.
        canvas_->BufferAsWritten = !state_.Sel.Selected;
        frmBrightness dialog(this, state_.Sel, depth, state_.UseNewFont, [this] { DrawAdjustPreview(); });
        dialog.exec();
        canvas_->BufferAsWritten = false;
        return dialog.Kept();
    });
}

void frmMain::DrawAdjustPreview()
{
    DrawIcon(true);
    for (const char* name : {"mnuResize", "mnuRotateSelection"})
        Action(name)->setEnabled(state_.Sel.Selected);
}

void frmMain::mnuResizeClick()
{
    if (!questions_ || !state_.Sel.Selected)
        return;
    frmResize dialog(this, state_, *questions_);
    dialog.exec();
    ResizeSelectionCommand(state_, *this, *questions_);
}

void frmMain::mnuRotateSelectionClick()
{
    if (!questions_ || !state_.Sel.Selected)
        return;
    frmRotate dialog(this, state_, *questions_);
    dialog.exec();
    RotateSelectionCommand(state_, *this, *questions_);
}

} // namespace glimworth
