#pragma once
#include <string>

#include "glimworth/services/questions.h"

namespace glimworth {

// The failure texts the picture imports share.
std::string CorruptFileText();

// A plain message box with the exclamation icon and an OK button.
void ShowExclamation(Questions& questions, const std::string& text);

// The same, naming the file: its path, a line break, then text.
void ShowFileFailure(Questions& questions, const std::string& path, const std::string& text);

} // namespace glimworth
