/*
 * Opens zlib only when the options enable it; otherwise returns a default-constructed library.
 */
#include "glimworth/imaging/zlib_binding.h"

namespace glimworth {

platform::ZlibLibrary FindZlib(const CodecOptions& options)
{
    return options.useZlib ? platform::ZlibLibrary::Open() : platform::ZlibLibrary();
}

} // namespace glimworth
