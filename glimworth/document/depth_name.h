#pragma once
#include <string>

namespace glimworth {

// The display name of a bit depth ("Monochrome", "16 Colors", "256 Colors",
// "True Color", "Alpha"); empty for any other value.
std::string GetDepthName(int depth);

} // namespace glimworth
