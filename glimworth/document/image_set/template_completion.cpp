/*
 * Fills in a document against a template's formats by reusing content from other images.
 * FindCloseIcon picks a source, FillImage copies it through CopyImageInto, and AddMissingFormat
 * adds or refills the image for one format. AddMissingIconSizes and FillBlanks run these behind a
 * progress window and finish with SortIcons, which leaves the first image current.
 */
#include "glimworth/document/image_set/template_completion.h"

#include <vector>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/image_set/image_buffer.h"
#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set_checks.h"
#include "glimworth/document/template_match.h"
#include "glimworth/document/working_window.h"

namespace glimworth {

namespace {
// The progress bar counts nine steps whatever the number of formats.
constexpr int CompletionSteps = 9;

// Gives image target a copy of image source and makes it current.
void FillImage(EditorState& state, DocumentView& view, int source, int target)
{
    IconDocument& document = state.Document;
    if (document.HasImage(source))
        CopyImageInto(document, source, target);
    document.CurrentIcon = static_cast<int16_t>(target);
    document.Saved = false;
    view.RedrawIcon(false, false);
}
} // namespace

int FindCloseIcon(const IconDocument& document, int maxY, int bitDepth)
{
    // Blankness is computed once per image so both passes below read the same flags without
    // scanning pixels twice.
    std::vector<bool> blank;
    for (int image = 0; image <= document.LastIcon; ++image)
        blank.push_back(IsBlankImage(document, image));
    // The first match in index order wins, not the closest height. Asking for MaxY 15 at 8 bits
    // with 48 x 48 at index 0 and 16 x 16 at index 3, both 8-bit, picks 0.
    for (int image = 0; image <= document.LastIcon; ++image) {
        const IconImageInfo& info = document.Info(image);
        if (!blank[static_cast<std::size_t>(image)] && info.BitDepth == bitDepth && info.MaxY >= maxY)
            return image;
    }
    int best = 0;
    int bestHeight = 0;
    int bestDepth = 0;
    // A running maximum of both height and depth. Images (MaxY 47, 4 bits), (31, 32 bits), (47, 32
    // bits) pick 0, skip 1 (31 < 47), then pick 2. Image 0 stays the answer when all are blank.
    for (int image = 0; image <= document.LastIcon; ++image) {
        const IconImageInfo& info = document.Info(image);
        if (!blank[static_cast<std::size_t>(image)] && info.MaxY >= bestHeight && info.BitDepth >= bestDepth) {
            best = image;
            bestHeight = info.MaxY;
            bestDepth = info.BitDepth;
        }
    }
    return best;
}

bool AddMissingFormat(EditorState& state, DocumentView& view, const TemplateFormat& format, bool bulkUpdate)
{
    IconDocument& document = state.Document;
    int target = -1;
    // The search stops at the first image of the format. One with content ends the call unchanged;
    // a blank one becomes the target.
    for (int image = 0; image <= document.LastIcon && target < 0; ++image)
        if (HasTemplateFormat(document.Info(image), format)) {
            if (!IsBlankImage(document, image))
                return true;
            target = image;
        }
    // The source is chosen before any image is added; a blank target is never picked unless every
    // image is blank.
    const int source = FindCloseIcon(document, format.MaxY, format.BitDepth);
    if (target < 0) {
        if (!AddIcon(state, view, format.MaxX, format.MaxY, format.BitDepth, format.Compressed, bulkUpdate))
            return false;
        target = document.LastIcon;
    }
    FillImage(state, view, source, target);
    // Compression is set again after the fill, for an added image as for a refilled one.
    document.Info(target).Compressed = format.Compressed;
    return true;
}

void AddMissingIconSizes(EditorState& state, DocumentView& view, Questions& questions, int templateIndex)
{
    // ChosenTemplate gives no entry for "Custom", so nothing is added, yet the images are still
    // sorted.
    if (const TemplateEntry* entry = ChosenTemplate(state.Templates, templateIndex)) {
        const WorkingWindow working(view);
        view.SetProgressMax(CompletionSteps);
        view.UpdateProgress(0, false);
        for (int k = 0; k < TemplateFormatCount(*entry); ++k) {
            // The first failure shows one message and ends the loop; images added before it remain
            // and are sorted.
            if (!AddMissingFormat(state, view, entry->Formats[static_cast<std::size_t>(k)], true)) {
                ShowIconLimit(questions);
                break;
            }
            view.UpdateProgress(1, true);
        }
    }
    SortIcons(state, view, false);
}

void FillBlanks(EditorState& state, DocumentView& view)
{
    {
        const WorkingWindow working(view);
        view.SetProgressMax(CompletionSteps);
        view.UpdateProgress(0, false);
        // Each blank image is filled, also one that shares its format with
        // an image that has content.
        const IconDocument& document = state.Document;
        // FindCloseIcon rescans blankness on each call, so an image filled earlier in this loop
        // can serve as the source for a later blank one.
        for (int image = 0; image <= document.LastIcon; ++image) {
            if (IsBlankImage(document, image)) {
                const IconImageInfo& info = document.Info(image);
                FillImage(state, view, FindCloseIcon(document, info.MaxY, info.BitDepth), image);
            }
            // The bar advances once per image, blank or not, against a maximum of nine.
            view.UpdateProgress(1, true);
        }
    }
    SortIcons(state, view, false);
}

} // namespace glimworth
