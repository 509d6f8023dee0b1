/*
 * Copies the current image over other images. PushCurrentIcon commits a floating selection, asks
 * through AgreesToPush, then walks every other image and passes those Selected picks for the
 * chosen targets to CopyIcon. CopyIcon resamples through CopyImageInto. GetLargestFormat and
 * GetLargestIcon supply the comparisons behind the quality warnings.
 */
#include "glimworth/document/image_set/push_image.h"

#include <algorithm>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/commit_selection.h"
#include "glimworth/document/image_set/image_buffer.h"

namespace glimworth {

namespace {
// SameFormat compares depth only, so compression plays no part. A value outside the three
// enumerators selects nothing.
bool Selected(const IconImageInfo& current, const IconImageInfo& other, PushTargets targets)
{
    switch (targets) {
    case PushTargets::All: return true;
    case PushTargets::SameSize: return other.MaxX == current.MaxX && other.MaxY == current.MaxY;
    case PushTargets::SameFormat: return other.BitDepth == current.BitDepth;
    }
    return false;
}

// The replacement question and the warnings that apply; false at the first No.
bool AgreesToPush(EditorState& state, Questions& questions, PushTargets targets)
{
    const IconDocument& document = state.Document;
    const IconImageInfo& current = document.Info(document.CurrentIcon);
    if (!AgreesTo(state, questions, "CopyChanges",
                  "This action will replace existing icons with the current icon.  This action cannot be undone.  "
                  "Continue?"))
        return false;
    // The depth warning is skipped for SameFormat, where every target already shares the depth. It
    // comes when any image is deeper, e.g. a current 8-bit image in a document that also holds a
    // 32-bit one.
    if (targets != PushTargets::SameFormat && GetLargestFormat(document) > current.BitDepth &&
        !AgreesTo(state, questions, "CopyFormat",
                  "Your current icon has a low color depth.  To achieve optimal quality, use this action on the "
                  "highest color depth icon.  Continue?"))
        return false;
    // Only heights are compared, and only among images of the current depth. For example, a
    // current 32 x 32 image (MaxY 31) at 32 bits beside a 48 x 48 one at 32 bits (MaxY 47) brings
    // the question; SameSize skips it.
    return targets == PushTargets::SameSize || GetLargestIcon(document, current.BitDepth) <= current.MaxY ||
           AgreesTo(state, questions, "CopySize",
                    "Your current icon is not the largest size in this format.  To achieve optimal quality, use this "
                    "action on the largest icon.  Continue?");
}
} // namespace

int16_t GetLargestFormat(const IconDocument& document)
{
    // Starting from 0 is what makes an empty document yield 0.
    int16_t largest = 0;
    for (int image = 0; image <= document.LastIcon; ++image)
        largest = std::max(largest, document.Info(image).BitDepth);
    return largest;
}

int16_t GetLargestIcon(const IconDocument& document, int bitDepth)
{
    int16_t largest = 0;
    for (int image = 0; image <= document.LastIcon; ++image)
        if (document.Info(image).BitDepth == bitDepth)
            largest = std::max(largest, document.Info(image).MaxY);
    return largest;
}

void CopyIcon(EditorState& state, DocumentView& view, int source, int target)
{
    IconDocument& document = state.Document;
    // When resampling fails, nothing is marked changed or redrawn.
    if (!document.HasImage(source) || !document.HasImage(target) || !CopyImageInto(document, source, target))
        return;
    document.Saved = false;
    view.DrawIconEntry(target, false);
}

void PushCurrentIcon(EditorState& state, DocumentView& view, Questions& questions, PushTargets targets)
{
    SetSelection(state, view);
    IconDocument& document = state.Document;
    // The index is read once; CopyImageInto keeps records, so the current image's size and depth
    // used by Selected stay the same throughout the loop.
    const int current = document.CurrentIcon;
    if (!document.HasImage(current) || !AgreesToPush(state, questions, targets))
        return;
    for (int image = 0; image <= document.LastIcon; ++image)
        if (image != current && Selected(document.Info(current), document.Info(image), targets))
            CopyIcon(state, view, current, image);
    view.DrawIconEntry(current, true);
}

} // namespace glimworth
