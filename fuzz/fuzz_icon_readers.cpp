// Feeds arbitrary bytes to the icon, cursor and animated-cursor readers. Every
// input must end in a success or a failure result, never a crash, a read
// outside the buffer or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <span>

#include "glimworth/document/formats/ani_reader.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/formats/scanned_file_reader.h"

using namespace glimworth;

namespace {

void CheckDocument(const IconDocument& document, const IconReadResult& result)
{
    // A read leaves images only on success, and every image is one an editor can hold.
    if (!result.Succeeded() && document.LastIcon != -1)
        __builtin_trap();
    for (int i = 0; i <= document.LastIcon; ++i) {
        const IconImageInfo& info = document.Info(i);
        if (info.MaxX < 0 || info.MaxX > 255 || info.MaxY < 0 || info.MaxY > 255 ||
            !(info.BitDepth == 1 || info.BitDepth == 4 || info.BitDepth == 8 || info.BitDepth == 24 ||
              info.BitDepth == 32))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // One state for the whole run: the readers empty the document themselves,
    // and a fresh state (with its undo history) per input costs more than a read.
    static EditorState state;
    static DocumentView view;
    const std::span<const uint8_t> bytes(data, size);
    CheckDocument(state.Document, ReadIconBytes(state, view, bytes));
    for (const IconFileKind kind : {IconFileKind::Cursor, IconFileKind::AnimatedCursor})
        CheckDocument(state.Document, ReadScannedBytes(state, view, bytes, kind));
    (void)ParseAniInfo(ByteView(bytes));
    return 0;
}
