/*
 * Runs Save and Save As as a chain: yes/no checks that can stop the save, committing any floating
 * selection, an optional file dialog, then a write chosen by the target's extension. WriteTarget
 * writes an icon file for any extension but .ani and .cur. For those two, WriteCursorKind may swap
 * an adapted copy into state.Document for the writer and swaps it back when the write fails. Only
 * a Written outcome lets SaveDocument bind the document to the target, mark it saved and update
 * the recent list. Each stage leaves a tag in the save log.
 */
#include "glimworth/document/commands/save_document.h"

#include <optional>
#include <string>
#include <utility>

#include "glimworth/document/formats/ani_writer.h"
#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/formats/cursor_writer.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/icon_file_kind.h"
#include "glimworth/document/image_set_checks.h"
#include "glimworth/document/commands/recent_file_update.h"
#include "glimworth/document/formats/target_adaptation.h"
#include "glimworth/document/template_match.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

namespace {

// Declined means the user refused the adaptation and nothing was written; Failed means a writer's
// error was already shown. Only Failed adds the E_0 log line.
enum class SaveOutcome { Written, Declined, Failed };

// Returns the whole text when it is no longer than count; for example, "tool.exe" with 4 gives
// ".exe", and "ab" with 4 gives "ab".
std::string LastCharacters(const std::string& text, std::size_t count)
{
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// Saving over a file that is not an icon, cursor or animated cursor replaces
// it with an icon file; the user agrees first.
bool AgreesToReplaceOtherFile(Questions& questions, const std::string& path)
{
    MessageBoxRequest request;
    request.Text = ReplaceText(GetLangString("Messages", "ReplaceEXE",
                                             "You are about to overwrite a %e file.  This file will be replaced with an "
                                             "icon file containing the icons in the icon list.  Continue?"),
                               "%e", LastCharacters(path, 4));
    request.Buttons = MessageButtons::YesNo;
    request.Icon = MessageIcon::Exclamation;
    // Only Yes agrees; any other answer stops the save.
    return questions.MessageBox(request) == AnswerYes;
}

// Saving over the cursor file that the document holds only the first image
// of replaces its other images with nothing; the user agrees first.
bool AgreesToLoseLeftOutImages(Questions& questions, const IconDocument& document, const std::string& target)
{
    const PartlyOpenedFile& opened = document.PartlyOpened;
    // Nothing can be lost when no file was partly opened or the target is a different file.
    if (opened.Path.empty() || !IsSameFile(target, opened.Path))
        return true;
    MessageBoxRequest request;
    request.Text = ReplaceText(ReplaceText(GetLangString("Messages", "ReplaceCurImages",
                                                         "%f holds %n images, and only the first one is open.  Saving "
                                                         "will replace the file with a cursor of this one image, and "
                                                         "the other images will be lost.  Continue?"),
                                           "%f", GetFileName(opened.Path)),
                               "%n", std::to_string(opened.ImagesHeld));
    request.Buttons = MessageButtons::YesNo;
    request.Icon = MessageIcon::Exclamation;
    return questions.MessageBox(request) == AnswerYes;
}

// The questions that can stop a save before anything is written.
bool PassesChecks(EditorState& state, DocumentView& view, Questions& questions, bool saveAs)
{
    const IconDocument& document = state.Document;
    // Asked only on a plain Save of a bound document whose own file is neither an icon nor a
    // cursor kind.
    if (!saveAs && document.FileNamed && IconFileKindFromPath(document.FileName) == IconFileKind::Other &&
        !AgreesToReplaceOtherFile(questions, document.FileName))
        return false;
    // The question about a 32-bit first image is asked only while the document is unbound, that
    // is, on its first save.
    if (document.HasImage(0) && document.Info(0).BitDepth == 32 && !document.FileNamed &&
        !AgreesTo(state, questions, "SaveAlpha",
                  GetLangString("Messages", "SaveAlpha",
                                "You are saving an icon with the first icon format being Alpha.  This is not "
                                "reccomended because it may cause compatibility problems.  Continue?")))
        return false;
    // Cursor and animated-cursor documents skip the template, blank-image and sort checks.
    if (document.CURMode || document.ANIMode)
        return true;
    if (IsMissingFormats(document, state.Templates, view.CurrentTemplate()) &&
        !AgreesTo(state, questions, "MissingIcons",
                  "Your icon does not include all format and sizes as required (To complete your icon, click "
                  "Icon->Add Missing Formats).  Continue?"))
        return false;
    if (BlankImages(document) &&
        !AgreesTo(state, questions, "BlankIcons",
                  "Some of your icons are completly blank (To complete your icon, click Icon->Add Missing Formats).  "
                  "Continue?"))
        return false;
    // Each question is asked only when its check finds a problem, and the first refusal ends the
    // save.
    return IconsAreSorted(document) ||
           AgreesTo(state, questions, "SortIcons",
                    "Your icons are not sorted in the proper order (To sort, click Icon->Sort Icons).  Continue?");
}

FileDialogRequest SaveAsRequest(const IconDocument& document)
{
    FileDialogRequest request;
    request.Kind = FileDialogKind::Save;
    request.Title = GetLangString("Constants", "SaveAs", "Save As");
    request.FileName = document.FileName;
    request.Filter = GetLangString("Constants", "SaveFileFilter",
                                   "Icon Files (*.ico)|*.ico|Animated Cursor Files (*.ani)|*.ani|Cursor Files "
                                   "(*.cur)|*.cur|All Files (*.*)|*.*");
    request.OverwritePrompt = true;
    // The filter index follows the mode and counts the filter's pairs from 1: 1 is .ico, 2 is
    // .ani, 3 is .cur.
    if (document.CURMode) {
        request.FilterIndex = 3;
        request.DefaultExtension = "cur";
    } else if (document.ANIMode) {
        request.FilterIndex = 2;
        request.DefaultExtension = "ani";
    } else {
        request.FilterIndex = 1;
        request.DefaultExtension = "ico";
    }
    return request;
}

// Shows a writer's failure; true when it wrote.
bool Reported(Questions& questions, const WriteResult& result, const char* messageKey, const char* message)
{
    // The %e in the message becomes the writer's error description.
    if (!result)
        ShowFailure(questions, ReplaceText(GetLangString("Messages", messageKey, message), "%e",
                                           DescribeWriteError(result.Error)));
    return result.Ok();
}

bool ReportedIcon(Questions& questions, const WriteResult& result)
{
    return Reported(questions, result, "UnableSaveICO", "Glimworth was unable to save your icon.  %e");
}

bool ReportedCursor(Questions& questions, const WriteResult& result)
{
    return Reported(questions, result, "UnableSaveCUR", "Glimworth was unable to save your cursor.  %e");
}

// Writes a cursor or an animated cursor. When the document needs the
// format's form, the user agrees first, and the adapted copy is put in place
// for the writer; it stays only when the write succeeds.
template <typename Write>
SaveOutcome WriteCursorKind(EditorState& state, DocumentView& view, Questions& questions, bool needsAdapting,
                            const char* messageKey, const std::string& question,
                            IconDocument (*adapted)(const IconDocument&), Write write)
{
    // Nothing to adapt, so the document is written as it stands.
    if (!needsAdapting)
        return ReportedCursor(questions, write()) ? SaveOutcome::Written : SaveOutcome::Failed;
    if (!AgreesTo(state, questions, messageKey, question))
        return SaveOutcome::Declined;
    IconDocument form = adapted(state.Document);
    // The writers read state.Document, so the adapted copy must be in place during write().
    // Swapping keeps the original in form so that it can be put back.
    std::swap(state.Document, form);
    if (!ReportedCursor(questions, write())) {
        // A failed write restores the original document unchanged.
        std::swap(state.Document, form);
        return SaveOutcome::Failed;
    }
    // The document now keeps the adapted form, so the undo history is cleared and the image list
    // is laid out again.
    state.Undo.Clear();
    view.ImagesChanged(false);
    return SaveOutcome::Written;
}

SaveOutcome WriteTarget(EditorState& state, DocumentView& view, Questions& questions, const std::string& target)
{
    const IconFileKind kind = IconFileKindFromPath(target);
    // An icon target, or any other extension, gets an icon file; a failed write ends here.
    if (kind != IconFileKind::Cursor && kind != IconFileKind::AnimatedCursor &&
        !ReportedIcon(questions, WriteICOFile(state, view, target)))
        return SaveOutcome::Failed;

    if (kind == IconFileKind::AnimatedCursor) {
        // A document already in animated-cursor mode is written as it is; any other is adapted to
        // 32 x 32 images after the user agrees.
        const SaveOutcome outcome = WriteCursorKind(
            state, view, questions, !state.Document.ANIMode, "SaveANI",
            GetLangString("Messages", "SaveANI",
                          "You are about to save your current file as an animated cursor.  Please note that all "
                          "sizes will be changed to 32 x 32, and all formats will be the same as the first icon. "
                          "Continue?"),
            AdaptedForAnimatedCursor, [&] { return WriteANIFile(state, view, target); });
        if (outcome != SaveOutcome::Written)
            return outcome;
    }
    // Logged after the icon or animated-cursor write and before any cursor write.
    view.AppendSaveLog("S_FT");

    // Adaptation is needed only when there is more than one image (LastIcon is the index of the
    // last one). The lambda reads DocProps when called, so after the swap it takes the hotspot of
    // the adapted copy. Image 0 is written.
    if (kind == IconFileKind::Cursor)
        return WriteCursorKind(state, view, questions, state.Document.LastIcon > 0, "CurIcons",
                               GetLangString("Messages", "CurIcons",
                                             "You are about to save the current project as a cursor.  Your current "
                                             "project contains more than one icon.  All icons after the first one "
                                             "will be deleted.  Continue?"),
                               AdaptedForCursor, [&] {
                                   const DocumentProperties& props = state.Document.DocProps;
                                   return WriteCURFile(state, view, target, 0, props.HotspotX, props.HotspotY);
                               });
    return SaveOutcome::Written;
}

} // namespace

bool SaveDocument(EditorState& state, DocumentView& view, Questions& questions, bool saveAs)
{
    // Nothing is committed before the checks, so a save that a question stops leaves the selection
    // floating.
    view.AppendSaveLog("S_ST");
    if (!PassesChecks(state, view, questions, saveAs))
        return false;
    SetSelection(state, view);

    IconDocument& document = state.Document;
    // The bound file name is the target unless Save As was chosen or the document is unbound, in
    // which case the dialog chooses.
    std::string target = document.FileName;
    if (saveAs || !document.FileNamed) {
        const std::optional<FileDialogReply> reply = questions.FileDialog(SaveAsRequest(document));
        if (!reply) {
            // A cancelled dialog logs DialogCancelledError (E_32755) instead of E_0.
            view.AppendSaveLog("E_" + std::to_string(DialogCancelledError));
            return false;
        }
        target = reply->FileName;
    }
    // An empty path ends the save without a message.
    if (target.empty())
        return false;

    view.AppendSaveLog("S_PT");
    // Asked only once the target is known, since it matters only when the partly opened file is
    // the one being replaced.
    if (!AgreesToLoseLeftOutImages(questions, document, target))
        return false;
    // The busy state is cleared again before any outcome is handled, so a failed write does not
    // leave it on.
    view.SetBusy(true);
    view.SetStatusText("Saving");
    const SaveOutcome outcome = WriteTarget(state, view, questions, target);
    view.SetBusy(false);
    if (outcome != SaveOutcome::Written) {
        // A declined adaptation ends quietly; a failure's message was already shown by Reported.
        if (outcome == SaveOutcome::Failed)
            view.AppendSaveLog("E_0");
        view.SetStatusText("");
        return false;
    }

    view.ScrollTop();
    // Once the partly opened file has been overwritten, its left-out images are gone, so later
    // saves no longer ask about them.
    if (IsSameFile(target, document.PartlyOpened.Path))
        document.PartlyOpened = PartlyOpenedFile();
    // Binding happens only after a good write, so a failed Save As keeps the old name and saved
    // state.
    document.FileName = target;
    document.FileNamed = true;
    document.Saved = true;
    view.CaptionChanged();
    view.AppendSaveLog("S_RS");
    PutRecentFileFirst(state.SettingsXml, view, target);
    view.AppendSaveLog("S_FS");
    view.SetStatusText("");
    return true;
}

} // namespace glimworth
