/*
 * Tests KeyDownCommands, which turns a key and its modifiers into the commands it starts; an empty
 * list means no command.
 */
#include <gtest/gtest.h>

#include "glimworth/mainwindow/main_keys.h"

using namespace glimworth;

// Zoom keys need the keypad modifier, so the main keyboard's minus does nothing, while Enter and
// Esc work with the modifiers shown. Arrows nudge only with Shift, with the keypad allowed but not
// Control, and Page Up, Page Down, Home and End nudge diagonally. O opens the preferences only
// with Alt alone.
TEST(MainKeys, EachKeyWithItsModifiers)
{
    using enum KeyCommand;
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier,
                                alt = Qt::AltModifier, control = Qt::ControlModifier;
    const struct {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::vector<KeyCommand> Commands;
    } cases[] = {
        {"keypad *", Qt::Key_Asterisk, keypad, {FitInWindow}},
        {"keypad + with Shift", Qt::Key_Plus, keypad | shift, {ZoomIn}},
        {"keypad -", Qt::Key_Minus, keypad, {ZoomOut}},
        {"the main keyboard's -", Qt::Key_Minus, none, {}},
        {"Enter", Qt::Key_Return, control, {ActualSize}},
        {"keypad Enter", Qt::Key_Enter, keypad, {ActualSize}},
        {"Esc", Qt::Key_Escape, shift, {CommitSelection}},
        {"Shift+Left", Qt::Key_Left, shift, {NudgeLeft}},
        {"Shift+Left on the keypad", Qt::Key_Left, shift | keypad, {NudgeLeft}},
        {"Left", Qt::Key_Left, none, {}},
        {"Ctrl+Left", Qt::Key_Left, control, {}},
        {"Shift+Ctrl+Left", Qt::Key_Left, shift | control, {}},
        {"Shift+Up", Qt::Key_Up, shift, {NudgeUp}},
        {"Shift+Right", Qt::Key_Right, shift, {NudgeRight}},
        {"Shift+Down", Qt::Key_Down, shift, {NudgeDown}},
        {"Shift+Page Up", Qt::Key_PageUp, shift, {NudgeUp, NudgeRight}},
        {"Shift+Page Down", Qt::Key_PageDown, shift, {NudgeDown, NudgeRight}},
        {"Shift+End", Qt::Key_End, shift, {NudgeDown, NudgeLeft}},
        {"Shift+Home", Qt::Key_Home, shift, {NudgeUp, NudgeLeft}},
        {"Alt+O", Qt::Key_O, alt, {Preferences}},
        {"Ctrl+O is the menu's", Qt::Key_O, control, {}},
        {"Alt+Shift+O", Qt::Key_O, alt | shift, {}},
        {"O", Qt::Key_O, none, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyDownCommands(c.Key, c.Modifiers), c.Commands) << c.What;
}
