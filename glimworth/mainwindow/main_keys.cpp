/*
 * Maps a key and its modifiers to editor commands. The keys in the first switch act however they
 * are held, except Alt + O. The nudges in the second switch need Shift alone.
 */
#include "glimworth/mainwindow/main_keys.h"

namespace glimworth {

std::vector<KeyCommand> KeyDownCommands(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's own flag says where a key is, not how it is held.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    // The keypad flag tells keypad keys from the main keyboard's, so only the keypad's "*", "+"
    // and "-" zoom.
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (key) {
    case Qt::Key_Asterisk: return keypad ? std::vector{KeyCommand::FitInWindow} : std::vector<KeyCommand>{};
    case Qt::Key_Plus: return keypad ? std::vector{KeyCommand::ZoomIn} : std::vector<KeyCommand>{};
    case Qt::Key_Minus: return keypad ? std::vector{KeyCommand::ZoomOut} : std::vector<KeyCommand>{};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {KeyCommand::ActualSize};
    case Qt::Key_Escape: return {KeyCommand::CommitSelection};
    case Qt::Key_O: return held == Qt::AltModifier ? std::vector{KeyCommand::Preferences} : std::vector<KeyCommand>{};
    default: break;
    }
    // This needs Shift and nothing else, so Ctrl + Shift + Left gives no command.
    if (held != Qt::ShiftModifier)
        return {};
    switch (key) {
    case Qt::Key_Left: return {KeyCommand::NudgeLeft};
    case Qt::Key_Up: return {KeyCommand::NudgeUp};
    case Qt::Key_Right: return {KeyCommand::NudgeRight};
    case Qt::Key_Down: return {KeyCommand::NudgeDown};
    // Each diagonal key gives two single-direction nudges, the vertical one first.
    case Qt::Key_PageUp: return {KeyCommand::NudgeUp, KeyCommand::NudgeRight};
    case Qt::Key_PageDown: return {KeyCommand::NudgeDown, KeyCommand::NudgeRight};
    case Qt::Key_End: return {KeyCommand::NudgeDown, KeyCommand::NudgeLeft};
    case Qt::Key_Home: return {KeyCommand::NudgeUp, KeyCommand::NudgeLeft};
    default: return {};
    }
}

} // namespace glimworth
