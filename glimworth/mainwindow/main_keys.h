#pragma once
#include <vector>

#include <Qt>

namespace glimworth {

// The keys the main window acts on whatever control has the focus (a text
// box keeps its own editing keys), beside the menus' shortcuts.
enum class KeyCommand {
    FitInWindow,     // keypad "*"
    ZoomIn,          // keypad "+"
    ZoomOut,         // keypad "-"
    ActualSize,      // Enter
    CommitSelection, // Esc
    NudgeLeft,       // Shift + Left, and the halves of the diagonal nudges
    NudgeUp,
    NudgeRight,
    NudgeDown,
    Preferences,     // Alt + O
};

// The commands a key press runs, in order (Shift + Page Up nudges up, then
// right); empty for any other key or another modifier.
[[nodiscard]] std::vector<KeyCommand> KeyDownCommands(int key, Qt::KeyboardModifiers modifiers);

} // namespace glimworth
