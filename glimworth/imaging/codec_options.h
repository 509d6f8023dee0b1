#pragma once

namespace glimworth {

// Which of the optional PNG helpers a codec may use: the system's zlib and the
// bridge to the toolkit's own PNG reading and writing. Every image object
// carries its own copy, so a test can switch either off for one object
// without touching anything shared.
struct CodecOptions {
    bool useZlib = true;
    bool useBridge = true;

    // Both on, unless GLIMWORTH_NO_ZLIB=1 or GLIMWORTH_NO_GDIPLUS=1 is set in
    // the environment, which turns that helper off for the whole program.
    [[nodiscard]] static CodecOptions FromEnvironment();
};

} // namespace glimworth
