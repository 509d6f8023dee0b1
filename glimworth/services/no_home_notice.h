#pragma once
#include <string>

#include "glimworth/services/questions.h"

namespace glimworth {

// What a program says when no home folder was found for the account: the
// settings and registry keys it would store last only until it ends.
[[nodiscard]] std::string NoHomeFolderText(const std::string& program);

// The same in a message box with the exclamation icon.
void TellNoHomeFolder(Questions& questions, const std::string& program);

} // namespace glimworth
