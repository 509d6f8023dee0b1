/*
 * Handles New, Close and Open for the icon document. AskSaveChanges guards each of them, and
 * ResetDocument empties the document and view before AddIcon or the file reader fills it again.
 * OpenDocument chooses and checks a file and then reads it. On failure it shows the reason and
 * leaves a blank fallback image; on success it marks the document saved and named, draws every
 * entry and adds notices about what the file held or left out.
 */
#include "glimworth/document/commands/new_open_close.h"

#include <optional>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/formats/icon_file_kind.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/document/imports/picture_file.h"
#include "glimworth/document/commands/recent_file_update.h"
#include "glimworth/document/commands/save_document.h"
#include "glimworth/document/template_match.h"
#include "glimworth/services/language.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"

namespace glimworth {

namespace {
// The document that a failed read leaves: one blank 32 x 32 true-colour
// image. In request mode the request's path and binding, which the reader
// dropped, come back, so that Save still writes to that path.
void MakeFallbackDocument(EditorState& state, DocumentView& view, const std::string& requestPath, bool requestBound)
{
    ResetDocument(state, view);
    // Sizes are given as the largest index, so 31 by 31 makes a 32 x 32 image; -1 is the same
    // compression value NewDocument passes for its default document.
    AddIcon(state, view, 31, 31, 24, -1);
    if (state.RequestMode) {
        state.Document.FileName = requestPath;
        state.Document.FileNamed = requestBound;
        view.CaptionChanged();
    }
}

// The notices about what an animated cursor carries besides its frames.
void NotifyAnimatedCursorExtras(EditorState& state, Questions& questions)
{
    const IconDocument& document = state.Document;
    if (document.HasSequence)
        Notify(state, questions, "SeqAni",
               GetLangString("Messages", "SeqANI",
                             "This animated cursor contains frame sequence information.  You may change or remove "
                             "this by clicking Sequence Editor on the main toolbar."));
    if (!document.DocProps.Title.empty() || !document.DocProps.Author.empty())
        Notify(state, questions, "AniInfo",
               GetLangString("Messages", "ANIInfo",
                             "This animated cursor contains name/artist information.  You may change or remove this "
                             "information by clicking File->Properties."));
}

// The notice that a cursor file of several images opened as its first one.
void NotifyCursorImagesLeftOut(EditorState& state, Questions& questions, int imagesHeld)
{
    // Image 0 is the kept image: its size text and depth name fill "%s", and the file's image
    // count fills "%n".
    const IconImageInfo& kept = state.Document.Info(0);
    std::string text = GetLangString("Messages", "CurOneImage",
                                     "This cursor file holds %n images.  Glimworth edits one image per cursor and has "
                                     "opened the first one (%s).  Saving over this file will remove the other images.");
    text = ReplaceText(text, "%n", std::to_string(imagesHeld));
    text = ReplaceText(text, "%s", ImageSizeText(kept) + ", " + GetDepthName(kept.BitDepth));
    Notify(state, questions, "CurOneImage", text);
}

// Shows the file's images after a good read: every entry drawn, image 0 selected.
void PresentOpenedDocument(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    view.CaptionChanged();
    view.ScrollTop();
    // CurrentIcon is set to each index before its entry is drawn and put back to 0 afterwards;
    // image 0 is then drawn selected and clicked.
    for (int image = 0; image <= document.LastIcon; ++image) {
        document.CurrentIcon = static_cast<int16_t>(image);
        view.DrawIconEntry(image, false);
    }
    document.CurrentIcon = 0;
    view.DrawIconEntry(0, true);
    view.OptIconClick(0);
    view.RedrawIcon(false, false);
}
} // namespace

int16_t AskSaveChanges(EditorState& state, DocumentView& view, Questions& questions)
{
    const IconDocument& document = state.Document;
    // A saved document skips the question and reports AnswerNo.
    int16_t answer = AnswerNo;
    if (!document.Saved) {
        MessageBoxRequest request;
        request.Text = document.FileNamed ? ReplaceText(GetLangString("Messages", "SaveFilename", "Save changes to %f?"),
                                                        "%f", GetFileName(document.FileName))
                                          : GetLangString("Messages", "SaveUntitled", "Save changes to untitled?");
        request.Buttons = MessageButtons::YesNoCancel;
        request.Icon = MessageIcon::Exclamation;
        answer = questions.MessageBox(request);
        // A save that fails turns Yes into Cancel, so New, Close and Open stop instead of
        // discarding the changes.
        if (answer == AnswerYes && !SaveDocument(state, view, questions, false))
            answer = AnswerCancel;
    }
    // The answer is also left in state.Dialogs.Answer for code that reads it after the call.
    state.Dialogs.Answer = answer;
    return answer;
}

void ResetDocument(EditorState& state, DocumentView& view)
{
    IconDocument& document = state.Document;
    document.ClearImages();
    document.DocProps = DocumentProperties();
    document.HasSequence = false;
    document.PartlyOpened = PartlyOpenedFile();
    document.Saved = true;
    if (!state.RequestMode)
        document.FileNamed = false;
    view.ScrollTop();
    view.ImagesChanged(false);
    view.CaptionChanged();
}

void NewDocument(EditorState& state, DocumentView& view, Questions& questions, bool useDefault, bool showStartup)
{
    if (AskSaveChanges(state, view, questions) == AnswerCancel)
        return;
    // A true result from the start dialog ends New here, with the document untouched.
    if (showStartup && view.ShowStartDialog())
        return;
    FormatRequest& format = state.Format;
    int16_t compressed = -1;
    // The default is a 32 x 32 image at 32 bits, with no format dialog and compression left at -1.
    if (useDefault) {
        format.NewMaxX = 31;
        format.NewMaxY = 31;
        format.NewBitDepth = 32;
        SwitchICOMode(state, view);
    } else {
        format.ProposedMaxX = 31;
        format.ProposedMaxY = 31;
        // Without the default, the format dialog opens proposing 32 x 32 at 24 bits; on the
        // startup path it also proposes compression 0.
        format.ProposedBitDepth = 24;
        if (showStartup)
            format.ProposedCompressed = 0;
        format.AttributesCancel = false;
        questions.FormatDialog(format);
        // Cancelling the format dialog leaves the old document as it was, since nothing has been
        // reset yet.
        if (format.AttributesCancel)
            return;
        compressed = format.NewCompressed;
        if (showStartup)
            SwitchICOMode(state, view);
    }
    ResetDocument(state, view);
    AddIcon(state, view, format.NewMaxX, format.NewMaxY, format.NewBitDepth, compressed);
    IconDocument& document = state.Document;
    document.Saved = true;
    // Whatever ResetDocument kept in request mode, a new document is not bound to a file.
    document.FileNamed = false;
    view.CaptionChanged();
    view.DrawIconEntry(0, true);
    view.RedrawIcon(false, false);
}

void CloseDocument(EditorState& state, DocumentView& view, Questions& questions)
{
    // The first call makes the default document and clears FileNamed when it completes, so the
    // second then offers the startup and format dialogs. If the save question was cancelled, the
    // first call returns early and the second runs only when the old document had no file name.
    NewDocument(state, view, questions, true, false);
    if (!state.Document.FileNamed)
        NewDocument(state, view, questions, false, true);
}

void OpenDocument(EditorState& state, DocumentView& view, Questions& questions, std::string& fileName)
{
    SetSelection(state, view);
    if (AskSaveChanges(state, view, questions) == AnswerCancel)
        return;
    if (fileName.empty()) {
        const std::optional<std::string> chosen = AskFileToOpen(
            questions, GetLangString("Constants", "OpenFileFilter",
                                     "All Supported Files (*.ico, *.ani, *.cur)|*.ico;*.ani;*.cur|Icon Files "
                                     "(*.ico)|*.ico|Animated Cursor Files (*.ani)|*.ani|Cursor Files (*.cur)|*.cur|All "
                                     "Files (*.*)|*.*"));
        if (!chosen)
            return;
        fileName = *chosen;
    }
    // The message puts the missing name on its own line above the localised text.
    if (!FileExists(fileName)) {
        ShowFailure(questions, fileName + "\r\n" +
                                   GetLangString("Messages", "DoesNotExist", "This file could not be found."));
        return;
    }
    const IconFileKind kind = IconFileKindFromPath(fileName);
    // A file of kind Other opens only after the switchable OpenExe question is agreed to.
    if (kind == IconFileKind::Other &&
        !AgreesTo(state, questions, "OpenExe",
                  GetLangString("Messages", "OpenEXE",
                                "You are opening a file other than an icon file.  Although Glimworth can read these "
                                "files, it will be saved as an icon file.  Continue?")))
        return;
    // The recent-file list is updated before the read, so a file that then fails to read still
    // moves to the top.
    PutRecentFileFirst(state.SettingsXml, view, fileName);

    ResetDocument(state, view);
    // Captured after the reset, which in request mode leaves FileNamed as it was, so
    // MakeFallbackDocument can restore both after a failed read.
    const std::string requestPath = state.Document.FileName;
    const bool requestBound = state.Document.FileNamed;
    view.SetBusy(true);
    view.SetStatusText("Loading " + GetFileName(fileName));
    const IconReadResult read = ReadIconFile(state, view, fileName);
    if (!read.Succeeded()) {
        // A corrupt file that is a picture gets its own wording in the failure message.
        const bool picture = read.Status == IconReadStatus::CorruptFile && IsPictureFile(fileName);
        ShowFailure(questions, ReadFailureMessage(read.Status, fileName, picture));
        view.SetBusy(false);
        MakeFallbackDocument(state, view, requestPath, requestBound);
        view.SetStatusText("");
        return;
    }
    if (read.ConvertedNonStandard16ColorImages)
        Notify(state, questions, NonStandard16ColorNoticeKey, NonStandard16ColorNoticeText());
    if (kind == IconFileKind::Icon)
        view.SelectTemplate(MatchTemplates(state.Document, state.Templates));

    IconDocument& document = state.Document;
    document.FileName = fileName;
    document.FileNamed = true;
    document.Saved = true;
    // A cursor file of several images is recorded as partly opened, with its name and image count.
    if (read.CursorImagesHeld > 1)
        document.PartlyOpened = PartlyOpenedFile{fileName, read.CursorImagesHeld};
    PresentOpenedDocument(state, view);
    view.SetBusy(false);
    view.SetStatusText("");
    // The notices come after the images are drawn and the busy state has ended.
    if (document.ANIMode)
        NotifyAnimatedCursorExtras(state, questions);
    if (read.CursorImagesHeld > 1)
        NotifyCursorImagesLeftOut(state, questions, read.CursorImagesHeld);
}

} // namespace glimworth
