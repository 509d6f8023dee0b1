/*
 * Parses an animated cursor's RIFF chunks into an AniInfo and copies that onto a document whose
 * frame images are already loaded. ParseAniInfo walks the chunks in order and checks each size
 * against the file before reading the data. FindInfoText pulls the title and author out of a
 * leading LIST. FrameRate maps each frame to its rate entry through the step order, and NextChunk
 * steps over a chunk and its pad byte. ReadANIInfo writes rates into existing image infos, so the
 * images must be scanned first.
 */
#include "glimworth/document/formats/ani_reader.h"

#include "glimworth/document/document_operations.h"

namespace glimworth {

namespace {

constexpr uint64_t ChunkHeaderSize = 8;
constexpr uint64_t AniHeaderSize = 36;

// The step covers the header, the data and one pad byte after odd data: a chunk at 12 with size 5
// gives 12 + 8 + 5 + 1 = 26.
uint64_t NextChunk(uint64_t chunk, uint64_t size) { return chunk + ChunkHeaderSize + size + (size & 1); }

// The text of the first sub-chunk tagged `tag` inside [begin, end), byte for
// byte as stored (a terminating zero stays), so that writing it back gives the
// same bytes. False when its size runs past the end of the LIST.
bool FindInfoText(ByteView file, uint64_t begin, uint64_t end, std::string_view tag, std::string& text)
{
    text.clear();
    // Every byte offset is tried, not only chunk starts. A missing tag leaves the text empty and
    // still returns true.
    for (uint64_t q = begin; q + tag.size() <= end; ++q) {
        if (!file.TagAt(q, tag))
            continue;
        if (q + ChunkHeaderSize > end)
            return false;
        const uint64_t length = file.Dword(q + 4);
        if (length > end - (q + ChunkHeaderSize))
            return false;
        const auto* start = reinterpret_cast<const char*>(file.bytes().data() + q + ChunkHeaderSize);
        text.assign(start, static_cast<std::size_t>(length));
        return true;
    }
    return true;
}

struct RateChunk {
    uint64_t Start = 0;
    uint64_t Count = 0;
};

// A frame takes its own rate entry; with a step order the entries are per
// step, and a frame takes the rate of the first step that shows it.
std::optional<uint32_t> FrameRate(ByteView file, const std::optional<RateChunk>& rates,
                                  const std::vector<uint32_t>& steps, bool hasSequence, uint32_t frame,
                                  uint32_t defaultRate)
{
    if (!rates)
        return defaultRate;
    uint64_t entry = frame;
    // Example: with steps 0,1,0,2, frame 2 gives entry 3, the rate at Start + 12. A frame that no
    // step shows takes the default rate, and an entry past the rate chunk makes the whole parse
    // fail.
    if (hasSequence) {
        entry = steps.size();
        for (std::size_t k = 0; k < steps.size() && entry == steps.size(); ++k)
            if (steps[k] == frame)
                entry = k;
        if (entry == steps.size())
            return defaultRate;
    }
    if (entry >= rates->Count)
        return std::nullopt;
    return file.Dword(rates->Start + 4 * entry);
}

} // namespace

std::optional<AniInfo> ParseAniInfo(ByteView file)
{
    // One of the two form tags is enough.
    if (!file.TagAt(0, "RIFF") && !file.TagAt(8, "ACON"))
        return std::nullopt;
    AniInfo info;

    uint64_t anih = 12;
    if (file.TagAt(12, "LIST")) {
        const uint64_t listSize = file.Dword(16);
        const uint64_t listData = 12 + ChunkHeaderSize;
        if (!file.Contains(listData, listSize) || !FindInfoText(file, listData, listData + listSize, "INAM", info.Title) ||
            !FindInfoText(file, listData, listData + listSize, "IART", info.Author))
            return std::nullopt;
        anih = NextChunk(12, listSize);
    }
    if (!file.Contains(anih, ChunkHeaderSize))
        return std::nullopt;
    const uint64_t anihSize = file.Dword(anih + 4);
    if (anihSize < AniHeaderSize || !file.Contains(anih + ChunkHeaderSize, anihSize))
        return std::nullopt;
    // The anih data begins with its own size, so data offsets 4, 8 and 28 hold the frame count,
    // the step count and the default rate.
    info.FrameCount = file.Dword(anih + 12);
    const uint32_t stepCount = file.Dword(anih + 16);
    const uint32_t defaultRate = file.Dword(anih + 36);
    if (info.FrameCount > IconDocument::MaxImages)
        return std::nullopt;

    uint64_t chunk = NextChunk(anih, anihSize);
    std::optional<RateChunk> rates;
    if (file.TagAt(chunk, "rate")) {
        const uint64_t size = file.Dword(chunk + 4);
        if (!file.Contains(chunk + ChunkHeaderSize, size))
            return std::nullopt;
        // Entries are 4 bytes each; a trailing partial entry is not counted.
        rates = RateChunk{chunk + ChunkHeaderSize, size / 4};
        chunk = NextChunk(chunk, size);
    }

    std::vector<uint32_t> steps;
    // The loop advance re-reads the size, which the body has already checked against the file for
    // every chunk it did not break out on.
    for (;; chunk = NextChunk(chunk, file.Dword(chunk + 4))) {
        if (!file.Contains(chunk, ChunkHeaderSize))
            return std::nullopt; // the walk passed the end without finding the frames
        if (file.TagAt(chunk, "LIST"))
            break;
        const uint64_t size = file.Dword(chunk + 4);
        if (!file.Contains(chunk + ChunkHeaderSize, size))
            return std::nullopt;
        if (!file.TagAt(chunk, "seq "))
            continue;
        // The step count comes from the anih header. The chunk must hold at least that many
        // entries, and each entry must name an existing frame.
        if (size / 4 < stepCount)
            return std::nullopt;
        for (uint32_t k = 0; k < stepCount; ++k) {
            const uint32_t frame = file.Dword(chunk + ChunkHeaderSize + 4 * uint64_t{k});
            if (frame >= info.FrameCount)
                return std::nullopt;
            steps.push_back(frame);
            info.Sequence += std::to_string(frame) + ",";
        }
        info.HasSequence = true;
    }

    for (uint32_t frame = 0; frame < info.FrameCount; ++frame) {
        const std::optional<uint32_t> rate = FrameRate(file, rates, steps, info.HasSequence, frame, defaultRate);
        // Rates are stored as 16-bit values, so a rate above INT16_MAX rejects the file rather
        // than wrapping.
        if (!rate || *rate > INT16_MAX)
            return std::nullopt;
        info.FrameRates.push_back(static_cast<int16_t>(*rate));
    }
    if (info.FrameCount > 0) {
        // "LIST", size, "fram", then the first "icon" chunk: a one-image cursor file.
        const uint64_t firstEntry = chunk + 12 + ChunkHeaderSize + 6;
        if (!file.Contains(firstEntry, 16))
            return std::nullopt;
        // In a cursor's directory entry, the words at 4 and 6 hold the hotspot; 16 bytes is the
        // size of one entry.
        info.HotspotX = static_cast<int16_t>(file.Word(firstEntry + 4));
        info.HotspotY = static_cast<int16_t>(file.Word(firstEntry + 6));
    }
    return info;
}

bool ReadANIInfo(EditorState& state, DocumentView& view, ByteView file)
{
    const std::optional<AniInfo> info = ParseAniInfo(file);
    IconDocument& document = state.Document;
    // Rates go only to the first FrameCount images, and extra images keep their own. Fewer images
    // than frames fails before anything is changed.
    if (!info || info->FrameCount > static_cast<uint32_t>(document.ImageCount()))
        return false;
    document.DocProps.Title = info->Title;
    document.DocProps.Author = info->Author;
    document.DocProps.HotspotX = info->HotspotX;
    document.DocProps.HotspotY = info->HotspotY;
    document.DocProps.Sequence = info->Sequence;
    document.HasSequence = info->HasSequence;
    for (uint32_t frame = 0; frame < info->FrameCount; ++frame)
        document.Info(static_cast<int>(frame)).Rate = info->FrameRates[frame];
    SwitchANIMode(state, view);
    return true;
}

} // namespace glimworth
