/*
 * Connects the Effects menu and the selection pop-up to the effect commands. Each command is a
 * plain function taking the editor state and this window as its DocumentView. A table pairs each
 * command with its menu entry and an optional pop-up entry, and one lambda per row is connected to
 * both. The nudge commands get one handler per direction. Brightness, Resize and Rotate Selection
 * open dialogs first. Brightness runs its dialog inside AdjustImage, which receives the dialog's
 * Kept() answer. Resize and Rotate run their commands after their dialogs close.
 */
#include <functional>
#include <optional>
#include <utility>

#include <QAction>

#include "glimworth/canvas/effects/adjust_image_command.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/canvas/effects/drop_shadow.h"
#include "glimworth/canvas/effects/effect_commands.h"
#include "glimworth/canvas/selection/selection_size_commands.h"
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
    MenuCommand Menu;
    // This is empty for commands the pop-up lacks, such as Drop Shadow and Colorize All.
    std::optional<MenuCommand> Popup;
    // Run is a plain function pointer, so only capture-free lambdas fit here, as the two rotation
    // entries are.
    Command Run;
};

const EffectEntry EffectEntries[] = {
    {MenuCommand::mnuBlur, MenuCommand::mnuPopupBlur, Blur},
    {MenuCommand::mnuSharpen, MenuCommand::mnuPopupSharpen, Sharpen},
    {MenuCommand::mnuSmooth, MenuCommand::mnuPopupSmooth, SmoothAlpha},
    {MenuCommand::mnuTwoTone, MenuCommand::mnuPopupTwoTone, TwoTone},
    {MenuCommand::mnuColorize, MenuCommand::mnuPopupColorize, Colorize},
    {MenuCommand::mnuGreyscale, MenuCommand::mnuPopupGreyscale, ConvertToGreyscale},
    {MenuCommand::mnuInvert, MenuCommand::mnuPopupInvertColors, InvertColors},
    {MenuCommand::mnuDropShadow, std::nullopt, DropShadow},
    {MenuCommand::mnuColorizeAll, std::nullopt, ColorizeAllIcons},
    {MenuCommand::mnuFlipHorizontal, MenuCommand::mnuPopupFlipHorizontal, FlipHorizontal},
    {MenuCommand::mnuFlipVertical, MenuCommand::mnuPopupFlipVertical, FlipVertical},
    {MenuCommand::mnuRotateClockwise, MenuCommand::mnuPopupRotateClockwise,
     [](EditorState& state, DocumentView& view) { RotateQuarter(state, view, QuarterTurn::Clockwise); }},
    {MenuCommand::mnuRotateCounterClockwise, MenuCommand::mnuPopupRotateCounterclockwise,
     [](EditorState& state, DocumentView& view) { RotateQuarter(state, view, QuarterTurn::CounterClockwise); }},
};

} // namespace

void frmMain::ConnectEffectCommands()
{
    for (const EffectEntry& entry : EffectEntries) {
        // The command pointer is captured by value. The same lambda is connected to the menu entry
        // and to its pop-up twin, so both run one command.
        const auto run = [this, command = entry.Run] { command(state_, *this); };
        connect(Action(entry.Menu), &QAction::triggered, this, run);
        if (entry.Popup)
            connect(Action(*entry.Popup), &QAction::triggered, this, run);
    }
    const std::pair<MenuCommand, NudgeDirection> nudges[] = {{MenuCommand::mnuNudgeLeft, NudgeDirection::Left},
                                                             {MenuCommand::mnuNudgeUp, NudgeDirection::Up},
                                                             {MenuCommand::mnuNudgeRight, NudgeDirection::Right},
                                                             {MenuCommand::mnuNudgeDown, NudgeDirection::Down}};
    for (const auto& [command, direction] : nudges)
        connect(Action(command), &QAction::triggered, this,
                [this, toward = direction] { Nudge(state_, *this, toward); });

    // Each of these three commands answers both its menu entry and its pop-up entry with one
    // handler.
    ConnectHandlers({
        {MenuCommand::mnuBrightness, &frmMain::mnuBrightnessClick},
        {MenuCommand::mnuPopupBrightness, &frmMain::mnuBrightnessClick},
        {MenuCommand::mnuResize, &frmMain::mnuResizeClick},
        {MenuCommand::mnuPopupResizeSelection, &frmMain::mnuResizeClick},
        {MenuCommand::mnuRotateSelection, &frmMain::mnuRotateSelectionClick},
        {MenuCommand::mnuPopupRotateSelection, &frmMain::mnuRotateSelectionClick},
    });
}

void frmMain::mnuBrightnessClick()
{
    const IconDocument& document = state_.Document;
    // With no image at the current index there is nothing to adjust, so no dialog opens.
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
        // The flag is reset once the dialog closes, so later drawing goes back to the selection's
        // rules. AdjustImage then receives the dialog's Kept() answer.
        canvas_->BufferAsWritten = false;
        return dialog.Kept();
    });
}

void frmMain::DrawAdjustPreview()
{
    // This is the brightness dialog's preview callback. It redraws the icon, then enables Resize
    // and Rotate Selection only while a selection floats.
    DrawIcon(true);
    for (MenuCommand command : {MenuCommand::mnuResize, MenuCommand::mnuRotateSelection})
        Action(command)->setEnabled(state_.Sel.Selected);
}

void frmMain::mnuResizeClick()
{
    // Both commands need a Questions object and a floating selection; otherwise they do nothing.
    if (!questions_ || !state_.Sel.Selected)
        return;
    frmResize dialog(this, state_, *questions_);
    dialog.exec();
    // The command runs after the dialog closes, however it was closed. It works from the state_
    // the dialog was given.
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
