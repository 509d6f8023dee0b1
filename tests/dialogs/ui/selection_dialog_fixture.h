#pragma once
#include <functional>

#include <gtest/gtest.h>

#include "glimworth/document/editor_state.h"
#include "support/scripted_questions.h"
#include "support/ui/modal.h"

namespace glimworth::test {

// The resize and rotate dialogs read and write the editor state and ask
// through questions; Run opens one modally and acts on it once it is up.
template <typename Dialog>
struct SelectionDialogFixture : ::testing::Test {
    void Run(const std::function<void(Dialog&)>& act)
    {
        Dialog dialog(nullptr, state, questions);
        WhenModal<Dialog>([act](Dialog& open) {
            Activate(open);
            act(open);
        });
        dialog.exec();
    }

    EditorState state;
    ScriptedQuestions questions;
};

} // namespace glimworth::test
