#pragma once

namespace glimworth::platform {

// Bits per pixel of the primary screen's current mode; 32 when no screen is known.
int ScreenColorDepth();

} // namespace glimworth::platform
