#pragma once
#include <optional>
#include <string>

namespace glimworth {

// The name of one of the sixteen standard colours with exactly these
// channels ("Black", "Grey", "Fuchisa"...), through the text lookup;
// std::nullopt for any other colour. The status texts of 1- and 4-bit
// images use it in place of the channel values.
std::optional<std::string> Convert16toName(int red, int green, int blue);

} // namespace glimworth
