/*
 * Builds the codec options from the environment, switching a helper off only when its variable is
 * exactly "1".
 */
#include "glimworth/imaging/codec_options.h"

#include <cstdlib>
#include <cstring>

namespace glimworth {

namespace {
// An unset variable or any other value, such as "0", "yes" or " 1", leaves the helper on.
bool SwitchedOff(const char* name)
{
    const char* value = std::getenv(name);
    return value && std::strcmp(value, "1") == 0;
}
} // namespace

CodecOptions CodecOptions::FromEnvironment()
{
    CodecOptions options;
    options.useZlib = !SwitchedOff("GLIMWORTH_NO_ZLIB");
    options.useBridge = !SwitchedOff("GLIMWORTH_NO_GDIPLUS");
    return options;
}

} // namespace glimworth
