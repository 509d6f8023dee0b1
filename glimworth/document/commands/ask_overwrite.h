#pragma once
#include <cstdint>
#include <string>

#include "glimworth/services/questions.h"

namespace glimworth {

// The one question before an export replaces a file: AnswerYes at once when
// no readable file is there, else the user's AnswerYes, AnswerNo or (with
// allowCancel) AnswerCancel.
int16_t AskOverwrite(Questions& questions, const std::string& path, bool allowCancel);

} // namespace glimworth
