#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/imports/photoshop_stream.h"

namespace glimworth {

// The fewest bytes that PackBits data of `rows` rows of `width` bytes can
// take, the 2-byte row counts included: every packet yields at most 128 bytes
// and takes at least 2. Lets a recorded length be tested before a plane is
// allocated.
std::size_t MinimumPackBitsLength(std::size_t width, std::size_t rows);

// Fills plane (width * rows bytes, row after row) from PackBits data as
// Photoshop and TIFF write it: the row counts (skipped), then the packets. A
// run stops at the end of its row: the rest of a repeat run is dropped, the
// rest of a literal run stays unread. Throws PhotoshopCorrupt when the data
// ends early.
void DecodePackBits(PhotoshopStream& stream, std::vector<uint8_t>& plane, std::size_t width, std::size_t rows,
                    DocumentView& view);

} // namespace glimworth
