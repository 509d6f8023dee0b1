#pragma once
#include <string>

#include "glimworth/services/questions.h"

namespace glimworth {

// The failure texts the picture imports share.
std::string CorruptFileText();

// A plain failure box (ShowFailure) naming the file: its path, a line
// break, then text.
void ShowFileFailure(Questions& questions, const std::string& path, const std::string& text);

} // namespace glimworth
