#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"

namespace glimworth {

// What an animated cursor's RIFF chunks say about its frames.
struct AniInfo {
    std::string Title;  // "INAM" of the LIST INFO chunk before the anih chunk
    std::string Author; // "IART"
    uint32_t FrameCount = 0;
    std::vector<int16_t> FrameRates; // one per frame, in jiffies
    bool HasSequence = false;
    std::string Sequence; // "0,1,0,2,"
    int16_t HotspotX = 0; // from the first frame's directory entry
    int16_t HotspotY = 0;
};

// Reads the chunks: an optional LIST INFO at offset 12, the anih chunk, an
// optional rate chunk right after it, then any chunks up to the frame LIST
// ("seq " read, others passed over). Chunks of odd size are followed by a pad
// byte. Nothing when a chunk or count does not fit the file.
std::optional<AniInfo> ParseAniInfo(ByteView file);

// Finishes an animated-cursor read: title, author, hotspot, sequence and the
// frame rates of the scanned images, then animated-cursor mode. False when
// the chunks are broken or announce more frames than images were found.
[[nodiscard]] bool ReadANIInfo(EditorState& state, DocumentView& view, ByteView file);

} // namespace glimworth
