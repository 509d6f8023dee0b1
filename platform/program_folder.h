#pragma once
#include <string>

namespace glimworth::platform {

// The folder that holds the running program, without a trailing "/". The
// built-in Templates and help folders sit in it.
std::string ProgramFolder();

} // namespace glimworth::platform
