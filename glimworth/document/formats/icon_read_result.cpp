/*
 * Turns a failed read into user text and resets the document after a failure. ReadFailureMessage
 * and NonStandard16ColorNoticeText look up localized strings and fall back to built-in English.
 * FailedRead clears the document and puts it in icon mode.
 */
#include "glimworth/document/formats/icon_read_result.h"

#include "glimworth/document/document_operations.h"
#include "glimworth/services/language.h"

namespace glimworth {

std::string ReadFailureMessage(IconReadStatus status, const std::string& path, bool fileIsPicture)
{
    std::string text;
    // The renamed-picture text appears only for CorruptFile; NoImage and a file that is not a
    // picture get the corrupt-file text.
    if (status == IconReadStatus::CorruptFile && fileIsPicture)
        text = GetLangString("Messages", "RenamedPicture",
                             "Glimworth cannot read this file.  This file is a renamed picture file.  Use the Convert "
                             "an Image feature, or click File->Import and Export->Import Image.");
    else
        text = GetLangString("Messages", "CorruptFile",
                             "Glimworth cannot read this file.  This file is corrupt, or it's format is currently not "
                             "supported.");
    // The path comes first, then a CRLF line break and the text.
    return path + "\r\n" + text;
}

std::string NonStandard16ColorNoticeText()
{
    return GetLangString("Messages", NonStandard16ColorNoticeKey,
                         "Some of the 16 color icons in this file have a non-standard palette.  These have been "
                         "converted to 256 color icons as this may cause compatibilty problems.");
}

IconReadResult FailedRead(EditorState& state, DocumentView& view, IconReadStatus status)
{
    IconDocument& document = state.Document;
    // Clearing the name, FileNamed and setting Saved to true leave an empty, unbound document. The
    // following SwitchICOMode sets the editor to icon mode whatever file kind was being read.
    document.ClearImages();
    document.FileName.clear();
    document.FileNamed = false;
    document.Saved = true;
    SwitchICOMode(state, view);
    return IconReadResult{status, false};
}

} // namespace glimworth
