#pragma once
#include "glimworth/imaging/codec_options.h"
#include "platform/zlib_library.h"

namespace glimworth {

// The compression library for one load or save: looked up afresh each time,
// so a library installed or removed while the program runs is noticed. Not
// loaded when the options switch it off.
[[nodiscard]] platform::ZlibLibrary FindZlib(const CodecOptions& options);

} // namespace glimworth
