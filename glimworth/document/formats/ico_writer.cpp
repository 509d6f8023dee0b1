/*
 * Writes the whole document as an icon file in three passes over the images: PNG encoding for
 * images flagged Compressed, then the directory with each entry's size and offset, then the image
 * bytes in the same order. The file is assembled in memory and handed to the replacing write only
 * at the end, so every failure before that returns without touching the file at path. The working
 * window is scoped to the block, which ends before icon mode is switched on.
 */
#include "glimworth/document/formats/ico_writer.h"

#include <optional>
#include <vector>

#include "glimworth/document/document_operations.h"
#include "glimworth/document/working_window.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/icon_file_records.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {

// Only the value 1 counts as compressed; any other value is written in bitmap form.
bool IsCompressed(const IconImageInfo& info) { return info.Compressed == 1; }

WriteResult Failed(WriteError error) { return WriteResult{error}; }

} // namespace

WriteResult WriteICOFile(EditorState& state, DocumentView& view, const std::string& path)
{
    const IconDocument& document = state.Document;
    const int count = document.ImageCount();
    std::vector<uint8_t> file;

    view.AppendSaveLog("I_ST");
    {
        WorkingWindow working(view);
        view.SetProgressMax(count);
        view.PumpEvents();
        view.AppendSaveLog("I_OD");

        // Every depth is checked before any encoding, so an unsupported image fails before PNG
        // work is spent on the others.
        for (int i = 0; i < count; ++i)
            if (!IsEncodableDepth(document.Info(i).BitDepth))
                return Failed(WriteError::UnsupportedDepth);

        // PNG pass: the encodings must exist before the directory gives their sizes.
        std::vector<std::optional<std::vector<uint8_t>>> encodings(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            if (!IsCompressed(document.Info(i)))
                continue;
            encodings[static_cast<std::size_t>(i)] =
                EncodePNGImage(document.IconPixels[static_cast<std::size_t>(i)], document.Info(i));
            if (!encodings[static_cast<std::size_t>(i)])
                return Failed(WriteError::PngEncodingFailed);
        }
        // An entry's size is its PNG length when one was encoded, else the bitmap size from
        // GetImageEntrySize, so the offsets agree with the bytes appended in the last pass.
        const auto entrySize = [&](int i) -> uint32_t {
            const auto& encoding = encodings[static_cast<std::size_t>(i)];
            return encoding ? static_cast<uint32_t>(encoding->size())
                            : static_cast<uint32_t>(GetImageEntrySize(document.Info(i)));
        };

        AppendRecord(file, ICONDIR{0, ICONDIR::TypeIcon, static_cast<uint16_t>(count)});
        view.AppendSaveLog("I_HD");

        // Image data starts right after the header and all entries; each image's offset then adds
        // the sizes of those before it, e.g. sizes 100 and 200 give offsets base, base + 100, and
        // the next would be base + 300.
        uint32_t offset = ICONDIR::Size + ICONDIRENTRY::Size * static_cast<uint32_t>(count);
        for (int i = 0; i < count; ++i) {
            const uint32_t size = entrySize(i);
            view.SetStatusText(GetLangString("Constants", "AddingPrimaryHeader", "Adding primary icon header for icon ") +
                               std::to_string(i));
            AppendRecord(file, MakeIconEntry(document.Info(i), size, offset));
            offset += size;
        }
        view.AppendSaveLog("I_HF");

        // Images are appended in directory order, so each one lands at the offset its entry
        // announced.
        for (int i = 0; i < count; ++i) {
            if (const auto& encoding = encodings[static_cast<std::size_t>(i)]) {
                file.insert(file.end(), encoding->begin(), encoding->end());
            } else {
                view.AppendSaveLog("I_AI");
                view.AppendSaveLog("IC_I:" + std::to_string(i));
                view.AppendSaveLog("IC_C:" + std::to_string(document.Info(i).BitDepth));
                // A false from the bitmap appender is reported as an unsupported depth.
                if (!AppendBitmapImage(document, i, view, file))
                    return Failed(WriteError::UnsupportedDepth);
                view.SetStatusText(
                    GetLangString("Constants", "AddingSecondHeader", "Adding secondary icon header for icon ") +
                    std::to_string(i));
            }
            // Progress advances once per image, after its bytes are in the buffer.
            view.UpdateProgress(1, true);
            view.PumpEvents();
        }
        view.AppendSaveLog("I_FS");
        if (!WriteFileReplacing(path, file))
            return Failed(WriteError::FileNotWritten);
        view.SetStatusText("");
    }
    // Icon mode is set only after a good write and once the working window's scope has ended.
    SwitchICOMode(state, view);
    view.AppendSaveLog("I_EX");
    return {};
}

} // namespace glimworth
