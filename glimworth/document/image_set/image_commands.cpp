/*
 * Carries out the Image menu's commands on single images: deleting, adding and changing an image's
 * format. Once past its first guard, a command marks the document changed before it asks anything.
 * Adding and reformatting fill state.Format, show the format dialog and read the New* fields back,
 * stopping when AttributesCancel is set. Pixels reach a new size by bracketing ResizeSelection
 * between SelStart and SelEnd.
 */
#include "glimworth/document/image_set/image_commands.h"

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/edit_bracket.h"
#include "glimworth/document/formats/target_adaptation.h"
#include "glimworth/document/image_set/format_inspector.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/services/language.h"

namespace glimworth {

namespace {
// What the format dialog shows first; the opener's choices start cleared.
void Propose(FormatRequest& request, int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed)
{
    // Resetting first keeps Disable flags, OfferCurrentImage and answers left by an earlier dialog
    // from carrying over into this one.
    request = FormatRequest();
    request.ProposedMaxX = maxX;
    request.ProposedMaxY = maxY;
    request.ProposedBitDepth = bitDepth;
    request.ProposedCompressed = compressed;
}

// A cursor's and a frame's size is fixed: only 32 x 32 (or the size the
// dialog preselects) can be chosen; without the other fixed sizes the dialog
// offers no custom size either.
void OfferOnlyCursorSize(FormatRequest& request)
{
    request.Disable16 = true;
    request.Disable48 = true;
    request.Disable256 = true;
}

// Every frame 32 x 32 at the new depth; the frames keep their pixels.
void ChangeFrameAttributes(EditorState& state, DocumentView& view, Questions& questions)
{
    IconDocument& document = state.Document;
    Notify(state, questions, "AttributesAni",
           GetLangString("Messages", "AttributesANI",
                         "You are changing the attributes of an animated cursor.  Please note that this will effect "
                         "all frames."));
    FormatRequest& request = state.Format;
    // 31 is the highest index of a 32-pixel side, so this proposes 32 x 32. The compression
    // argument is read before Propose clears state.Format, so the earlier proposal's compression
    // survives the reset.
    Propose(request, 31, 31, document.Info(0).BitDepth, state.Format.ProposedCompressed);
    OfferOnlyCursorSize(request);
    questions.FormatDialog(request);
    if (request.AttributesCancel)
        return;
    // Frame 0 is adapted too; only NewBitDepth is taken from the dialog, since the size is fixed.
    for (int frame = 0; frame <= document.LastIcon; ++frame)
        AdaptImageForAnimatedCursor(document, frame, request.NewBitDepth);
    view.ImagesChanged(false);
}
} // namespace

void DeleteIconCommand(EditorState& state, DocumentView& view, Questions& questions)
{
    IconDocument& document = state.Document;
    // LastIcon below 1 means at most one image; the return comes before the document is marked
    // changed.
    if (document.LastIcon < 1)
        return;
    document.Saved = false;
    SetSelection(state, view);
    const bool agreed = AgreesTo(state, questions, "DeleteIcon",
                                 GetLangString("Messages", "DeleteIcon",
                                               "Are you sure you want to delete this icon?  This action cannot be "
                                               "undone."));
    // The answer is stored whether or not anything is deleted.
    state.Dialogs.Answer = agreed ? AnswerYes : AnswerNo;
    if (agreed)
        DeleteCurrentIcon(state, view, document.CurrentIcon);
}

ProposedFormat ProposeNewFormat(const IconDocument& document)
{
    ProposedFormat proposal;
    // Each lacking format overwrites the proposal, so the last one lacking in loop order wins. For
    // example, a document lacking only 48 x 48 at 32 bits and 16 x 16 at 4 bits gets 15, 15, 4. A
    // document with all nine keeps the default 31, 31, 32.
    for (int16_t depth : {32, 8, 4})
        for (int16_t side : {48, 32, 16})
            if (!CheckIcon(document, side - 1, side - 1, depth))
                proposal = {static_cast<int16_t>(side - 1), static_cast<int16_t>(side - 1), depth};
    return proposal;
}

void AddIconCommand(EditorState& state, DocumentView& view, Questions& questions, ProgressBarControl* progressBar)
{
    IconDocument& document = state.Document;
    if (document.IsFull()) {
        ShowIconLimit(questions);
        return;
    }
    document.Saved = false;
    SetSelection(state, view);
    FormatRequest& request = state.Format;
    // No dialog runs for a new frame, so the New* fields are filled directly. UseCurrentImage is
    // cleared so the frame is not made from the current image.
    if (document.ANIMode) {
        const IconImageInfo& first = document.Info(0);
        request.NewMaxX = first.MaxX;
        request.NewMaxY = first.MaxY;
        request.NewBitDepth = first.BitDepth;
        request.UseCurrentImage = false;
    } else {
        const ProposedFormat proposal = ProposeNewFormat(document);
        Propose(request, proposal.MaxX, proposal.MaxY, proposal.BitDepth, 0);
        request.OfferCurrentImage = true;
        request.UseCurrentImage = true;
        questions.FormatDialog(request);
        if (request.AttributesCancel)
            return;
        // CheckIcon ignores compression, so the question also comes when only the compression
        // differs.
        if (CheckIcon(document, request.NewMaxX, request.NewMaxY, request.NewBitDepth) &&
            !AgreesTo(state, questions, "AddDuplicateIcon",
                      GetLangString("Messages", "AddDuplicateIcon",
                                    "You current icon file already contains this format and size icon.  Are you sure "
                                    "you want to continue adding it?")))
            return;
    }
    // SelStart runs while the source image is still current, before AddIcon adds the new one.
    const bool useCurrent = request.UseCurrentImage && document.HasImage(document.CurrentIcon);
    if (useCurrent)
        SelStart(state, view);
    if (!AddIcon(state, view, request.NewMaxX, request.NewMaxY, request.NewBitDepth, -1))
        return;
    // The copy is resampled and brought to the new image's depth on its way in.
    if (useCurrent && ResizeSelection(state, view, request.NewMaxX, request.NewMaxY, progressBar, 1, false))
        SelEnd(state, view);
    // Compression and delay are set on the record after adding; Rate comes from image 0, so the
    // new image shares the first image's delay.
    IconImageInfo& added = document.Info(document.LastIcon);
    added.Compressed = request.NewCompressed;
    added.Rate = document.Info(0).Rate;
    view.DrawIconEntry(document.LastIcon, true);
    view.RedrawIcon(false, false);
    view.DoReports();
}

void AttributesCommand(EditorState& state, DocumentView& view, Questions& questions, ProgressBarControl* progressBar)
{
    IconDocument& document = state.Document;
    // Without a current image nothing happens, not even marking the document changed.
    if (!document.HasImage(document.CurrentIcon))
        return;
    // Saved is cleared before the question, which is why a No still leaves the document changed.
    document.Saved = false;
    if (document.ANIMode) {
        ChangeFrameAttributes(state, view, questions);
        return;
    }
    if (!AgreesTo(state, questions, "ChangeAttributes",
                  GetLangString("Messages", "ChangeAttributes",
                                "Are you sure you want to adjust this icon?  This action cannot be undone.")))
        return;
    SetSelection(state, view);
    IconImageInfo& info = document.Info(document.CurrentIcon);
    FormatRequest& request = state.Format;
    Propose(request, info.MaxX, info.MaxY, info.BitDepth, info.Compressed);
    // For a cursor, only the current size and 32 x 32 stay selectable.
    if (document.CURMode)
        OfferOnlyCursorSize(request);
    questions.FormatDialog(request);
    if (request.AttributesCancel)
        return;
    SelStart(state, view);
    // The record takes the new format before resampling. The copy restores the old format when
    // ResizeSelection fails, so a failed resize leaves the record as it was.
    const IconImageInfo before = info;
    info.MaxX = request.NewMaxX;
    info.MaxY = request.NewMaxY;
    info.BitDepth = request.NewBitDepth;
    info.Compressed = request.NewCompressed;
    if (ResizeSelection(state, view, request.NewMaxX, request.NewMaxY, progressBar, 1, false))
        SelEnd(state, view);
    else
        info = before;
    view.ImagesChanged(false);
}

} // namespace glimworth
