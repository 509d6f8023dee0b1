/*
 * Drives the Photoshop import: it reads the file's bytes, checks the header, asks before importing
 * a colour mode other than RGB, and then decodes the image into the selection. Each failure shows
 * one message naming the path and returns false. Which message appears depends on the step that
 * failed.
 */
#include "glimworth/document/imports/photoshop_import.h"

#include "glimworth/imaging/file_access.h"
#include "glimworth/document/imports/import_messages.h"
#include "glimworth/document/imports/photoshop_decoder.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
bool AcceptsColorMode(Questions& questions, PhotoshopColorMode mode)
{
    if (mode == PhotoshopColorMode::RGB)
        return true;
    MessageBoxRequest request;
    request.Text = GetLangString("Messages", "PSDBadColor",
                                 "This Photoshop file has a color model other than RGB.  Glimworth only supports "
                                 "Photoshop files with the RGB color model.  Do you want to attempt to import this file?");
    request.Buttons = MessageButtons::YesNo;
    request.Icon = MessageIcon::Exclamation;
    // Any answer other than AnswerNo lets the import go on.
    return questions.MessageBox(request) != AnswerNo;
}
} // namespace

bool ReadPSDFile(Selection& selection, Questions& questions, DocumentView& view, const std::string& picturePath)
{
    const std::optional<std::vector<uint8_t>> file = ReadFileBytes(picturePath);
    if (!file) {
        ShowFileFailure(questions, picturePath, CorruptFileText());
        return false;
    }
    PhotoshopDecoder decoder(*file, view);
    // ReadHeader reports a short or foreign file as NotSupported, so any header trouble gets the
    // UnableOpenPSD text.
    if (decoder.ReadHeader() != PhotoshopOutcome::Read) {
        ShowFileFailure(questions, picturePath,
                        GetLangString("Messages", "UnableOpenPSD",
                                      "Glimworth cannot read this file.  This is not a valid Adobe Photoshop file, or "
                                      "it's format is currently not supported."));
        return false;
    }
    // Because of short-circuiting, a declined question means ReadImage never runs. A declined
    // import shows the same CorruptFile text as a damaged file.
    if (!AcceptsColorMode(questions, decoder.Header().ColorMode) ||
        decoder.ReadImage(selection) != PhotoshopOutcome::Read) {
        ShowFileFailure(questions, picturePath, CorruptFileText());
        return false;
    }
    return true;
}

} // namespace glimworth
