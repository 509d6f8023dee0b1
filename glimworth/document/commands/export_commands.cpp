/*
 * Carries out the two File-menu exports. AskExportTarget shows the back-colour notice, reads and
 * checks the stored back colour, runs the save dialog and picks the format from the name's last
 * three letters. WriteExport then writes one image in that format and reports any failure through
 * ShowUnableToExport. ExportCurrentIcon asks once about overwriting the chosen name, while
 * ExportAllIcons derives a numbered name for each image and asks about each one.
 */
#include "glimworth/document/commands/export_commands.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "glimworth/document/commands/ask_overwrite.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/formats/bitmap_export.h"
#include "glimworth/document/formats/single_image_export.h"
#include "glimworth/imaging/file_access.h"
#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {

namespace {
enum class ExportKind { Bitmap, Icon, Png, Other };

constexpr int32_t LargestRGB = 0xFFFFFF;

void ShowUnableToExport(Questions& questions, const std::string& description)
{
    MessageBoxRequest request;
    request.Text = ReplaceText(GetLangString("Messages", "UnableExport", "Glimworth was unable to export your icon.  %e"),
                               "%e", description);
    request.Icon = MessageIcon::Critical;
    questions.MessageBox(request);
}

// The stored back colour; nothing, after the message, when it is not an RGB value.
std::optional<int32_t> ExportBackColor(const EditorState& state, Questions& questions)
{
    // The default text is 0xFFFFFF, white.
    const std::string text = GetXMLString("Settings\\ExportBackcolor", state.SettingsXml, "16777215");
    try {
        std::size_t used = 0;
        // stod throws on text with no number or out of double's range; the catch sends both cases
        // to the message.
        const double value = std::stod(text, &used);
        // Every character must be used and the value must lie in 0..0xFFFFFF: "255abc" stops after
        // 3 of its 6 characters and is refused, while "100.6" is taken and rounded to 101.
        if (used == text.size() && value >= 0 && value <= LargestRGB)
            return static_cast<int32_t>(std::nearbyint(value));
    } catch (const std::exception&) {
    }
    ShowUnableToExport(questions, ReplaceText(GetLangString("Constants", "ExportBackcolorInvalid",
                                                            "The export background color \"%v\" is not a color."),
                                              "%v", text));
    return std::nullopt;
}

ExportKind KindOf(const std::string& fileName)
{
    // Only the last three characters, upper-cased, decide the kind: "Logo.Png" gives Png, and a
    // name shorter than three characters is compared whole and falls to Other.
    const std::string last = UpperCase(fileName.substr(fileName.size() < 3 ? 0 : fileName.size() - 3));
    return last == "BMP" ? ExportKind::Bitmap : last == "ICO" ? ExportKind::Icon : last == "PNG" ? ExportKind::Png
                                                                                                  : ExportKind::Other;
}

// The notice, the back colour and the save dialog; the chosen name, or
// nothing when the command ends.
struct ExportTarget {
    std::string FileName;
    ExportKind Kind = ExportKind::Other;
    int32_t BackColor = 0;
};

std::optional<ExportTarget> AskExportTarget(EditorState& state, Questions& questions, const char* defaultFilter,
                                            bool pngAllowed)
{
    Notify(state, questions, "Export",
           GetLangString("Messages", "ExportBackcolor",
                         "To change the exporting background color to a custom color when exporting as a .bmp, click "
                         "File->Options.  This will be applied to all exports."));
    // An unusable back colour ends the command before the save dialog opens.
    const std::optional<int32_t> backColor = ExportBackColor(state, questions);
    if (!backColor)
        return std::nullopt;

    FileDialogRequest dialog;
    dialog.Kind = FileDialogKind::Save;
    dialog.Title = GetLangString("Constants", "ExportIcon", "Export Icon");
    dialog.Filter = GetLangString("Constants", "ExportIconFilter", defaultFilter);
    // Each file is asked about once, by AskOverwrite, when it is written.
    dialog.OverwritePrompt = false;
    const std::optional<FileDialogReply> reply = questions.FileDialog(dialog);
    if (!reply || reply->FileName.empty())
        return std::nullopt;

    const ExportKind kind = KindOf(reply->FileName);
    // ExportAllIcons passes pngAllowed false, so PNG is refused there and the message lists only
    // the kinds that call accepts.
    if (kind == ExportKind::Other || (kind == ExportKind::Png && !pngAllowed)) {
        ShowFailure(questions, pngAllowed ? GetLangString("Messages", "ExportKinds",
                                                          "Glimworth exports icons as .bmp, .ico or .png files.  "
                                                          "Please choose a file name with one of these extensions.")
                                          : GetLangString("Messages", "ExportAllKinds",
                                                          "Glimworth exports all icons as .bmp or .ico files.  "
                                                          "Please choose a file name with one of these extensions."));
        return std::nullopt;
    }
    return ExportTarget{reply->FileName, kind, *backColor};
}

// Writes image index to fileName in the target's kind; false, after the one
// message, when it could not be written.
bool WriteExport(const EditorState& state, DocumentView& view, Questions& questions, const ExportTarget& target,
                 const std::string& fileName, int index)
{
    const IconDocument& document = state.Document;
    switch (target.Kind) {
    case ExportKind::Bitmap: {
        // An empty byte vector counts as a failed write, with the same message as a file that
        // could not be written.
        const std::vector<uint8_t> bytes = BitmapFileBytes(ExportBitmapPicture(document, index, target.BackColor));
        if (!bytes.empty() && WriteFileReplacing(fileName, bytes))
            return true;
        ShowUnableToExport(questions, DescribeWriteError(WriteError::FileNotWritten));
        return false;
    }
    case ExportKind::Icon: {
        // Only the icon writer reports its own error kind; the BMP and PNG branches here describe
        // FileNotWritten.
        const WriteResult result = ExportICOFile(document, view, fileName, index);
        if (!result)
            ShowUnableToExport(questions, DescribeWriteError(result.Error));
        return result.Ok();
    }
    case ExportKind::Png:
        if (ExportPNGFile(document, fileName, index))
            return true;
        ShowUnableToExport(questions, DescribeWriteError(WriteError::FileNotWritten));
        return false;
    case ExportKind::Other: break;
    }
    // Other does not reach here, because AskExportTarget refuses it, but the switch still returns
    // false.
    return false;
}

std::string NumberedName(const std::string& chosen, int index, ExportKind kind)
{
    char number[8];
    std::snprintf(number, sizeof number, "%03d", index);
    // Drops the last four characters: "set.bmp" at index 7 gives the base "set" and the number
    // "007", making "set 007.bmp".
    const std::string base = chosen.substr(0, chosen.size() < 4 ? 0 : chosen.size() - 4);
    return base + " " + number + (kind == ExportKind::Bitmap ? ".bmp" : ".ico");
}
} // namespace

void ExportCurrentIcon(EditorState& state, DocumentView& view, Questions& questions)
{
    const std::optional<ExportTarget> target = AskExportTarget(
        state, questions, "Bitmap Images (*.bmp)|*.bmp|Icon Files (*.ico)|*.ico|PNG Image (*.png)|*.png", true);
    // A single export offers no Cancel; any answer but Yes ends it.
    if (!target || AskOverwrite(questions, target->FileName, false) != AnswerYes)
        return;
    // The current image's index chooses what is written; the write's result is not needed here.
    WriteExport(state, view, questions, *target, target->FileName, state.Document.CurrentIcon);
}

void ExportAllIcons(EditorState& state, DocumentView& view, Questions& questions)
{
    const std::optional<ExportTarget> target =
        AskExportTarget(state, questions, "Bitmap Images (*.bmp)|*.bmp|Icon Files (*.ico)|*.ico", false);
    if (!target)
        return;
    // LastIcon is the highest index, so the loop covers 0..LastIcon inclusive.
    for (int index = 0; index <= state.Document.LastIcon; ++index) {
        const std::string fileName = NumberedName(target->FileName, index, target->Kind);
        // Each numbered file gets its own question, this time with Cancel.
        const int16_t answer = AskOverwrite(questions, fileName, true);
        if (answer == AnswerCancel)
            return;
        // No writes nothing and moves on to the next index; a failed write stops the loop after
        // its message.
        if (answer == AnswerYes && !WriteExport(state, view, questions, *target, fileName, index))
            return;
    }
}

} // namespace glimworth
