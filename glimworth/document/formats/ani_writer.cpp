/*
 * Builds an animated cursor file in memory, chunk by chunk, then replaces the target file in one
 * write. WriteANIFile first resolves the step order into frame indices. It then appends the
 * optional INFO list, the anih header, the optional rate and seq chunks, and a fram list with one
 * single-image cursor per frame. AppendChunk measures each payload, so every stored size comes
 * from the bytes actually appended. Any failure returns before the file is touched.
 */
#include "glimworth/document/formats/ani_writer.h"

#include <string_view>
#include <vector>

#include "glimworth/document/document_operations.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/little_endian_writer.h"
#include "glimworth/document/sequence_steps.h"
#include "glimworth/document/formats/single_image_file.h"

namespace glimworth {

namespace {

constexpr uint32_t AnihSize = 36;
constexpr uint32_t AttributeIcon = 1;     // frames are icons or cursors, not raw bitmaps
constexpr uint32_t AttributeSequence = 2; // a "seq " chunk gives the step order

// A RIFF chunk: id, data size, data, and a zero pad byte after odd data.
void AppendChunk(std::vector<uint8_t>& out, std::string_view id, const std::vector<uint8_t>& data)
{
    AppendText(out, id);
    AppendU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // NextChunk in the reader rounds odd sizes up by this byte, so the pad keeps the next chunk
    // where it expects it.
    if (data.size() % 2 != 0)
        out.push_back(0);
}

void AppendList(std::vector<uint8_t>& out, std::string_view listType, const std::vector<uint8_t>& chunks)
{
    std::vector<uint8_t> data;
    AppendText(data, listType);
    data.insert(data.end(), chunks.begin(), chunks.end());
    AppendChunk(out, "LIST", data);
}

void AppendTextChunk(std::vector<uint8_t>& out, std::string_view id, const std::string& text)
{
    if (!text.empty())
        AppendChunk(out, id, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace

WriteResult WriteANIFile(EditorState& state, DocumentView& view, const std::string& path)
{
    const IconDocument& document = state.Document;
    const DocumentProperties& props = document.DocProps;
    const int frames = document.ImageCount();
    if (frames == 0)
        return WriteResult{WriteError::NoSuchImage};

    // Frame shown at each step; a step order that names a missing frame would
    // give a file that players read out of bounds.
    std::vector<int> stepFrames;
    if (document.HasSequence) {
        // Example: the order 0,1,0,2 over three frames gives stepFrames {0,1,0,2} and steps = 4.
        // An order naming frame 3, or one with no steps, fails.
        const int steps = CountSeqSteps(props.Sequence);
        for (int k = 0; k < steps; ++k) {
            const int frame = GetSeqStep(props.Sequence, k);
            if (frame < 0 || frame >= frames)
                return WriteResult{WriteError::InvalidSequence};
            stepFrames.push_back(frame);
        }
        if (stepFrames.empty())
            return WriteResult{WriteError::InvalidSequence};
    } else {
        for (int k = 0; k < frames; ++k)
            stepFrames.push_back(k);
    }
    const auto steps = static_cast<uint32_t>(stepFrames.size());
    // The first frame's rate goes into the header as the default. A rate chunk is added only when
    // some frame's rate differs from it.
    const int16_t firstRate = document.Info(0).Rate;
    bool ratesDiffer = false;
    for (int i = 1; i < frames; ++i)
        ratesDiffer = ratesDiffer || document.Info(i).Rate != firstRate;

    std::vector<uint8_t> body;
    AppendText(body, "ACON");

    if (!props.Title.empty() || !props.Author.empty()) {
        std::vector<uint8_t> info;
        AppendTextChunk(info, "INAM", props.Title);
        AppendTextChunk(info, "IART", props.Author);
        AppendList(body, "INFO", info);
    }

    std::vector<uint8_t> header;
    AppendU32(header, AnihSize);
    // The header fields, in order: its size, frame count, step count, four zeroed fields, default
    // rate and flags. That is nine dwords in all, matching AnihSize.
    AppendU32(header, static_cast<uint32_t>(frames));
    AppendU32(header, steps);
    for (int unused = 0; unused < 4; ++unused) // iWidth, iHeight, iBitCount, nPlanes
        AppendU32(header, 0);
    AppendU32(header, static_cast<uint32_t>(firstRate));
    AppendU32(header, document.HasSequence ? AttributeIcon | AttributeSequence : AttributeIcon);
    AppendChunk(body, "anih", header);

    if (ratesDiffer) {
        std::vector<uint8_t> rates;
        // Rates are written per step, not per frame, so a frame shown twice repeats its rate;
        // ParseAniInfo reads them back the same way. Without a sequence the steps are the frames
        // in order.
        for (const int frame : stepFrames)
            AppendU32(rates, static_cast<uint32_t>(document.Info(frame).Rate));
        AppendChunk(body, "rate", rates);
    }
    if (document.HasSequence) {
        std::vector<uint8_t> sequence;
        for (const int frame : stepFrames)
            AppendU32(sequence, static_cast<uint32_t>(frame));
        AppendChunk(body, "seq ", sequence);
    }

    std::vector<uint8_t> icons;
    for (int i = 0; i < frames; ++i) {
        // Each frame carries the document's single hotspot, and a frame that cannot be built
        // aborts the whole write.
        const SingleImageFile frame =
            BuildSingleImageFile(document, i, view, CursorHotspot{props.HotspotX, props.HotspotY});
        if (frame.Error != WriteError::None)
            return WriteResult{frame.Error};
        AppendChunk(icons, "icon", frame.Bytes);
    }
    AppendList(body, "fram", icons);

    std::vector<uint8_t> file;
    // The outer RIFF chunk is built last because its size covers the whole body.
    AppendChunk(file, "RIFF", body);
    if (!WriteFileReplacing(path, file))
        return WriteResult{WriteError::FileNotWritten};
    view.SetStatusText("");
    SwitchANIMode(state, view);
    return {};
}

} // namespace glimworth
