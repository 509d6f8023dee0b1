/*
 * Reads a file by scanning its bytes for embedded icon bitmap headers and does not use any
 * directory. Each position of the file that passes the byte tests becomes an image, up to the
 * document's image limit. All of them are recorded and decoded together. After decoding, the file
 * kind decides the next step: animated-cursor or cursor info is read, or the editor switches to
 * icon mode. Each failure goes through FailedRead, which leaves an empty document.
 */
#include "glimworth/document/formats/scanned_file_reader.h"

#include "glimworth/document/formats/ani_reader.h"
#include "glimworth/document/formats/bitmap_image_decoder.h"
#include "glimworth/document/formats/cursor_reader.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/icon_image_decoder.h"
#include "glimworth/document/formats/sixteen_color_check.h"
#include "glimworth/services/language.h"

namespace glimworth {

bool IsEmbeddedBitmapHeader(ByteView file, uint64_t p)
{
    // The cheap byte tests come first: this runs at every position of the file.
    if (p < 1 || p + IconBitmapHeader::HeaderSize >= file.size() || file.Byte(p) != IconBitmapHeader::HeaderSize)
        return false;
    // The header fields are tested by offset. The low byte of biPlanes must be 1 and biCompression
    // bytes 0 and 2 must be zero. The first byte of biXPelsPerMeter must be zero and the depth
    // byte must be an icon depth.
    if (file.Byte(p + 1) != 0 || file.Byte(p + 12) != 1 || file.Byte(p + 16) != 0 || file.Byte(p + 18) != 0 ||
        file.Byte(p + 24) != 0 || !IsIconBitDepth(file.Byte(p + 14)))
        return false;
    const uint32_t width = file.Dword(p + 4);
    const int64_t height = IconRowsFromBiHeight(file.Dword(p + 8));
    // The width and the row count from IconRowsFromBiHeight must each lie in 1..256.
    return width >= 1 && width <= 256 && height >= 1 && height <= 256;
}

std::vector<uint64_t> FindEmbeddedBitmapHeaders(ByteView file)
{
    std::vector<uint64_t> found;
    // Every header starts with the byte 40: only those positions are tested.
    constexpr uint8_t Start = IconBitmapHeader::HeaderSize;
    // The search starts at 1 to match the position rule and ends when Find returns no position
    // inside the file. It also stops at MaxImages. Each search resumes one byte on, so overlapping
    // candidates are each tested.
    for (uint64_t p = file.Find(Start, 1); p < file.size() && found.size() < IconDocument::MaxImages;
         p = file.Find(Start, p + 1))
        if (IsEmbeddedBitmapHeader(file, p))
            found.push_back(p);
    return found;
}

IconReadResult ReadScannedFile(EditorState& state, DocumentView& view, const std::string& path)
{
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(path);
    if (!file)
        return FailedRead(state, view, IconReadStatus::CorruptFile);
    // The file kind comes from the path and decides only the step after decoding.
    return ReadScannedBytes(state, view, *file, IconFileKindFromPath(path));
}

IconReadResult ReadScannedBytes(EditorState& state, DocumentView& view, std::span<const uint8_t> bytes,
                                IconFileKind kind)
{
    IconDocument& document = state.Document;
    // Clearing the document first makes the decoding indices start at 0.
    document.ClearImages();
    const ByteView file(bytes);
    if (file.size() == 0)
        return FailedRead(state, view, IconReadStatus::NoImage);
    view.PumpEvents();
    view.SetStatusText(GetLangString("Constants", "GettingIconInformation", "Getting Icon Information"));

    const std::vector<uint64_t> headers = FindEmbeddedBitmapHeaders(file);
    // A file without one plausible header is reported as corrupt, not as empty.
    if (headers.empty())
        return FailedRead(state, view, IconReadStatus::CorruptFile);
    std::vector<FoundImage> images;
    for (const uint64_t p : headers) {
        const std::optional<IconBitmapHeader> header = ReadIconBitmapHeader(file, p);
        // A header that passed the byte tests but is refused by the full reader fails the whole
        // read.
        if (!header)
            return FailedRead(state, view, IconReadStatus::CorruptFile);
        // The PNG size is 0 because this path decodes only bitmap form, which does not use the
        // size.
        images.push_back({static_cast<int16_t>(header->Width - 1), static_cast<int16_t>(header->Height - 1),
                          static_cast<int16_t>(header->BitCount), {p, 0}});
    }
    if (!RecordAndDecodeImages(state, view, file, images))
        return FailedRead(state, view, IconReadStatus::CorruptFile);
    IconReadResult result{IconReadStatus::Read, Check16ColorImages(document)};

    switch (kind) {
    case IconFileKind::AnimatedCursor:
        if (!ReadANIInfo(state, view, file))
            return FailedRead(state, view, IconReadStatus::CorruptFile);
        break;
    case IconFileKind::Cursor: {
        // The image count is taken before ReadCURInfo. It is reported only when the file holds
        // more than one image.
        const int held = CursorFileImageCount(file, document.ImageCount());
        if (!ReadCURInfo(state, view, file))
            return FailedRead(state, view, IconReadStatus::CorruptFile);
        if (held > 1)
            result.CursorImagesHeld = held;
        break;
    }
    // Every kind other than cursor and animated cursor leaves the editor in icon mode.
    default: SwitchICOMode(state, view);
    }
    return result;
}

} // namespace glimworth
