#pragma once

namespace glimworth {

// Window designs are given in twips; at the usual 96 dots per inch a pixel is
// 15 twips.
constexpr int Twips(int twips) { return (twips + 7) / 15; }

} // namespace glimworth
