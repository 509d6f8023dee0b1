/*
 * Exports one image of a document, either as a one-image icon file or as a PNG. The icon path
 * builds the bytes with BuildSingleImageFile and writes them over the target. The PNG path fills a
 * c32bppDIB image object from the image's slab and format record, then has that object save
 * itself.
 */
#include "glimworth/document/formats/single_image_export.h"

#include "glimworth/imaging/file_access.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/document/formats/single_image_file.h"
#include "glimworth/imaging/c32bppDIB.h"

namespace glimworth {

WriteResult ExportICOFile(const IconDocument& document, DocumentView& view, const std::string& path, int index)
{
    const SingleImageFile file = BuildSingleImageFile(document, index, view, std::nullopt);
    if (file.Error != WriteError::None)
        return WriteResult{file.Error};
    if (!WriteFileReplacing(path, file.Bytes))
        return WriteResult{WriteError::FileNotWritten};
    // The header status text that building the file set is cleared only after a successful write;
    // every early return leaves it showing.
    view.SetStatusText("");
    return {};
}

bool ExportPNGFile(const IconDocument& document, const std::string& path, int index)
{
    if (!document.HasImage(index))
        return false;
    c32bppDIB image;
    return FillImageObject(document.IconPixels[static_cast<std::size_t>(index)], document.Info(index), image) &&
           image.SaveToFile_PNG(path);
}

} // namespace glimworth
