/*
 * Decides what the format inspector panel says about a document and runs the fix it offers.
 * ReportOn checks in a fixed order: missing template formats, extra formats, duplicates, sort
 * order, all blank, then some blank. It reports the first finding that applies, with its fix mode
 * and button caption. RunInspectorFix sends that mode to the matching operation. A cursor, an
 * animated cursor, or a document of 26 or more images hides the panel.
 */
#include "glimworth/document/image_set/format_inspector.h"

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/depth_name.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/image_set/image_order.h"
#include "glimworth/document/image_set/template_completion.h"
#include "glimworth/document/image_set_checks.h"
#include "glimworth/document/template_match.h"

namespace glimworth {

namespace {
// More images than this and the inspector has nothing to say.
constexpr int MaxInspectedImages = 25;

bool SameFormat(const IconImageInfo& a, const IconImageInfo& b)
{
    // Compressed counts here, so one size and depth stored once plain and once compressed are not
    // duplicates.
    return a.MaxX == b.MaxX && a.MaxY == b.MaxY && a.BitDepth == b.BitDepth && a.Compressed == b.Compressed;
}

bool TemplateListsFormat(const TemplateEntry& entry, const IconImageInfo& info)
{
    // Only the first TemplateFormatCount entries of Formats are compared.
    for (int k = 0; k < TemplateFormatCount(entry); ++k)
        if (HasTemplateFormat(info, entry.Formats[static_cast<std::size_t>(k)]))
            return true;
    return false;
}

// The first image that the template does not list, -1 for none.
int FirstExtraFormat(const IconDocument& document, const TemplateEntry& entry)
{
    for (int image = 0; image <= document.LastIcon; ++image)
        if (!TemplateListsFormat(entry, document.Info(image)))
            return image;
    return -1;
}

InspectorReport Finding(FixMode mode, const char* text, const char* caption)
{
    InspectorReport report;
    report.Mode = mode;
    report.Text = text;
    report.FixCaption = caption;
    // The all-blank finding gets a disabled button; every other mode passed here can be fixed from
    // the panel.
    report.FixEnabled = mode != FixMode::AllBlank;
    return report;
}
} // namespace

InspectorReport ReportOn(const IconDocument& document, const TemplateTable& templates, int templateIndex)
{
    // LastIcon 25 means 26 images, the smallest count that hides the panel.
    if (document.CURMode || document.ANIMode || document.LastIcon >= MaxInspectedImages) {
        InspectorReport hidden;
        hidden.PanelHidden = true;
        return hidden;
    }
    const bool chosen = ChosenTemplate(templates, templateIndex) != nullptr;
    // Missing and extra formats are checked only against a chosen template; DuplicateFormats
    // returns nothing without one, so the duplicate finding also needs a template.
    if (chosen && IsMissingFormats(document, templates, templateIndex))
        return Finding(FixMode::AddMissing, "Your icon is missing required formats.", "Add Icons");
    if (chosen && HasExtraFormats(document, templates, templateIndex))
        return Finding(FixMode::RemoveExtra, "Your icon contains unneeded formats.", "Remove");
    if (!DuplicateFormats(document, templates, templateIndex).empty())
        return Finding(FixMode::ShowDuplicates, "Your icon contains duplicate formats.", "Show");
    if (!IconsAreSorted(document))
        return Finding(FixMode::Sort, "Your icon is not sorted correctly.", "Sort Icons");
    if (AllBlank(document))
        return Finding(FixMode::AllBlank, "All your icons are blank.", "Fix");
    if (BlankImages(document))
        return Finding(FixMode::FillBlanks, "Some icons are blank.", "Copy Image");
    InspectorReport fine;
    fine.Text = chosen ? "Your icon contains all required formats and is in the correct order."
                       : "Your custom icon is in the correct order.";
    return fine;
}

// True when some image has exactly this size and depth, whatever its Compressed flag, unlike
// SameFormat.
bool CheckIcon(const IconDocument& document, int maxX, int maxY, int bitDepth)
{
    for (int image = 0; image <= document.LastIcon; ++image) {
        const IconImageInfo& info = document.Info(image);
        if (info.MaxX == maxX && info.MaxY == maxY && info.BitDepth == bitDepth)
            return true;
    }
    return false;
}

bool HasExtraFormats(const IconDocument& document, const TemplateTable& templates, int templateIndex)
{
    const TemplateEntry* entry = ChosenTemplate(templates, templateIndex);
    return entry && FirstExtraFormat(document, *entry) >= 0;
}

bool RemoveExtraFormats(EditorState& state, DocumentView& view, int templateIndex)
{
    const TemplateEntry* entry = ChosenTemplate(state.Templates, templateIndex);
    if (!entry)
        return false;
    bool found = false;
    // FirstExtraFormat is rerun after each deletion because later images move down, so an old
    // index no longer names the next extra image.
    for (int extra = FirstExtraFormat(state.Document, *entry); extra >= 0;
         extra = FirstExtraFormat(state.Document, *entry)) {
        found = true;
        if (!DeleteCurrentIcon(state, view, extra))
            break; // the last image stays
        // Saved is cleared only after a deletion succeeded.
        state.Document.Saved = false;
    }
    return found;
}

std::vector<std::string> DuplicateFormats(const IconDocument& document, const TemplateTable& templates,
                                          int templateIndex)
{
    std::vector<std::string> lines;
    if (!ChosenTemplate(templates, templateIndex))
        return lines;
    // Each pair of images is visited in both orders, so two images of one format add its line
    // twice, and three add it six times.
    for (int i = 0; i <= document.LastIcon; ++i)
        for (int j = 0; j <= document.LastIcon; ++j) {
            const IconImageInfo& info = document.Info(i);
            if (i == j || !SameFormat(info, document.Info(j)))
                continue;
            lines.push_back(ImageSizeText(info) + "  " + GetDepthName(info.BitDepth) +
                            (info.Compressed == 1 ? " Compressed" : ""));
        }
    return lines;
}

void ShowDuplicateFormats(Questions& questions, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    MessageBoxRequest message;
    message.Text = "The following icons are duplicate formats.  Please select which ones to remove manually by "
                   "selecting the icon, and clicking Icon->Delete Icon.\n";
    for (const std::string& line : lines)
        message.Text += line + "\n";
    message.Icon = MessageIcon::Information;
    questions.MessageBox(message);
}

bool RunInspectorFix(EditorState& state, DocumentView& view, Questions& questions, FixMode mode, int templateIndex)
{
    // Every mode that runs an operation returns true, and RemoveExtra does so even when the user
    // declines; None and AllBlank return false.
    switch (mode) {
    case FixMode::AddMissing: AddMissingIconSizes(state, view, questions, templateIndex); return true;
    case FixMode::Sort: SortIcons(state, view, false); return true;
    case FixMode::FillBlanks: FillBlanks(state, view); return true;
    case FixMode::RemoveExtra:
        if (AgreesTo(state, questions, "ExtraFormats",
                     "You are about to delete icons from your file.  This action cannot be undone.  Continue?"))
            RemoveExtraFormats(state, view, templateIndex);
        return true;
    case FixMode::ShowDuplicates:
        ShowDuplicateFormats(questions, DuplicateFormats(state.Document, state.Templates, templateIndex));
        return true;
    case FixMode::None:
    case FixMode::AllBlank: break;
    }
    return false;
}

} // namespace glimworth
