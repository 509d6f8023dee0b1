#pragma once
#include <string>

#include "glimworth/services/questions.h"
#include "platform/screen.h"

namespace glimworth {

// Warns through the switchable message "ScreenColors" when the screen shows 8
// bits per pixel or fewer. Returns false when the user answered No: the caller
// then ends the program at once. A switched-off warning continues as Yes.
bool CheckScreenColors(std::string& messagesXml, Questions& questions,
                       int bitsPerPixel = platform::ScreenColorDepth());

} // namespace glimworth
