/*
 * Reads an icon file into the document. A path whose extension says icon goes through the
 * directory reader here, and any other kind goes to the scanning reader. The directory is checked
 * and turned into a list of found images, which RecordAndDecodeImages records and decodes, and
 * then the 16-colour check runs and icon mode is set. Each failure goes through FailedRead with
 * NoImage or CorruptFile.
 */
#include "glimworth/document/formats/icon_file_reader.h"

#include "glimworth/document/formats/byte_reading.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/icon_file_kind.h"
#include "glimworth/document/formats/icon_image_decoder.h"
#include "glimworth/document/formats/scanned_file_reader.h"
#include "glimworth/document/formats/sixteen_color_check.h"

namespace glimworth {

namespace {
constexpr uint64_t DirectorySize = 6;
constexpr uint64_t EntrySize = 16;
} // namespace

IconReadResult ReadIconFile(EditorState& state, DocumentView& view, const std::string& path)
{
    const IconFileKind kind = IconFileKindFromPath(path);
    // A file that cannot be read is reported as corrupt, the same as a bad directory.
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(path);
    if (!file)
        return FailedRead(state, view, IconReadStatus::CorruptFile);
    if (kind != IconFileKind::Icon)
        return ReadScannedBytes(state, view, *file, kind);
    return ReadIconBytes(state, view, *file);
}

IconReadResult ReadIconBytes(EditorState& state, DocumentView& view, std::span<const uint8_t> bytes)
{
    IconDocument& document = state.Document;
    // Images are cleared first, so every return below comes after the document has been emptied.
    document.ClearImages();
    const ByteView file(bytes);
    if (file.size() == 0)
        return FailedRead(state, view, IconReadStatus::NoImage);
    // Header rule: reserved word 0, type 1 and at least one entry; a file of 1 to 5 bytes fails
    // here as corrupt.
    if (!file.Contains(0, DirectorySize) || file.Word(0) != 0 || file.Word(2) != 1 || file.Word(4) < 1)
        return FailedRead(state, view, IconReadStatus::CorruptFile);

    // The directory is checked whole before the document is touched: every
    // entry read lies inside the file and so does the start of its image.
    std::vector<FoundImage> images;
    const int entryCount = file.Word(4);
    // Entries past MaxImages found images are never read, so they cannot fail the read even if
    // they lie outside the file.
    for (int k = 0; k < entryCount && images.size() < IconDocument::MaxImages; ++k) {
        const uint64_t entry = DirectorySize + EntrySize * static_cast<uint64_t>(k);
        if (!file.Contains(entry, EntrySize))
            return FailedRead(state, view, IconReadStatus::CorruptFile);
        if (file.Byte(entry + 3) != 0) // bReserved: an entry in use has 0 here
            continue;
        // The location takes its offset from byte 12 and its length from byte 8 of the entry; here
        // only the first image byte is checked to be inside the file.
        const ImageLocation location{file.Dword(entry + 12), file.Dword(entry + 8)};
        if (!file.Contains(location.Offset, 1))
            return FailedRead(state, view, IconReadStatus::CorruptFile);
        // A width or height of 0 means 256; the image data gives the size.
        images.push_back({static_cast<int16_t>(file.Byte(entry) - 1), static_cast<int16_t>(file.Byte(entry + 1) - 1),
                          static_cast<int16_t>(file.Byte(entry + 6)), location});
    }
    // When every entry was skipped for a nonzero reserved byte, the result is no image rather than
    // corruption.
    if (images.empty())
        return FailedRead(state, view, IconReadStatus::NoImage);
    if (!RecordAndDecodeImages(state, view, file, images))
        return FailedRead(state, view, IconReadStatus::CorruptFile);

    // The check's result goes back to the caller as the second field of the result.
    const bool converted = Check16ColorImages(document);
    SwitchICOMode(state, view);
    return IconReadResult{IconReadStatus::Read, converted};
}

} // namespace glimworth
