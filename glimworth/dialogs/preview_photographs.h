#pragma once
#include <QImage>

namespace glimworth {

// The four 64 x 64 photographs behind the preview window's lower row,
// painted when asked: always the same pixels.
[[nodiscard]] QImage MeadowPhotograph();      // green meadow, blue sky, white cloud
[[nodiscard]] QImage DunePhotograph();        // orange dune under a blue sky
[[nodiscard]] QImage PetalsPhotograph();      // yellow flower petals against blue
[[nodiscard]] QImage AutumnLeavesPhotograph(); // orange leaves across a dark branch

} // namespace glimworth
