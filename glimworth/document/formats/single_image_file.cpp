/*
 * Builds the bytes of a file that holds a single image. It appends a directory record and one
 * entry pointing just past both records, then the image in bitmap form through AppendBitmapImage.
 * A hotspot switches the directory type to cursor and makes the entry a cursor entry that carries
 * the hotspot coordinates. The status text names the image as each header is added.
 */
#include "glimworth/document/formats/single_image_file.h"

#include <string>

#include "glimworth/document/formats/icon_file_records.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/services/language.h"

namespace glimworth {

SingleImageFile BuildSingleImageFile(const IconDocument& document, int index, DocumentView& view,
                                     std::optional<CursorHotspot> hotspot)
{
    SingleImageFile result;
    if (!document.HasImage(index)) {
        result.Error = WriteError::NoSuchImage;
        return result;
    }
    const IconImageInfo& info = document.Info(index);
    // The depth is checked before anything is appended, so this failure returns with no bytes at
    // all.
    if (!IsEncodableDepth(info.BitDepth)) {
        result.Error = WriteError::UnsupportedDepth;
        return result;
    }

    // No other entries follow the single entry, so the image data begins directly after the two
    // records.
    constexpr uint32_t imageOffset = ICONDIR::Size + ICONDIRENTRY::Size;
    const auto size = static_cast<uint32_t>(GetImageEntrySize(info));
    std::vector<uint8_t>& bytes = result.Bytes;
    AppendRecord(bytes, ICONDIR{0, hotspot ? ICONDIR::TypeCursor : ICONDIR::TypeIcon, 1});
    view.SetStatusText(GetLangString("Constants", "AddingPrimaryHeader", "Adding primary icon header for icon ") +
                       std::to_string(index));
    AppendRecord(bytes, hotspot ? MakeCursorEntry(info, hotspot->X, hotspot->Y, size, imageOffset)
                                : MakeIconEntry(info, size, imageOffset));
    // A failure here returns the records already appended together with the error; callers decide
    // by Error, not by Bytes.
    if (!AppendBitmapImage(document, index, view, bytes)) {
        result.Error = WriteError::UnsupportedDepth;
        return result;
    }
    view.SetStatusText(GetLangString("Constants", "AddingSecondHeader", "Adding secondary icon header for icon ") +
                       std::to_string(index));
    return result;
}

} // namespace glimworth
