#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The Icon Inspector judges the document's set of images against the chosen
// template (an index into the template table, -1 for "Custom") and names the
// first finding with its fix.

enum class FixMode : int16_t {
    None = 0,
    AddMissing = 1,     // "Add Icons": Add Missing Icon Sizes
    Sort = 2,           // "Sort Icons"
    AllBlank = 3,       // nothing to copy from: the button stays disabled
    FillBlanks = 4,     // "Copy Image"
    RemoveExtra = 5,    // "Remove", after a confirmation
    ShowDuplicates = 6, // "Show" lists them
};

struct InspectorReport {
    // Cursors, animated cursors and documents of more than 25 images have no
    // report: the panel is hidden and keeps its last one.
    bool PanelHidden = false;
    FixMode Mode = FixMode::None;
    std::string Text;
    std::string FixCaption; // empty: no fix button
    bool FixEnabled = false;
};

// The checks in their order: missing formats, unneeded formats, duplicate
// formats (these three only against a template), the order, all images
// blank, some image blank.
[[nodiscard]] InspectorReport ReportOn(const IconDocument& document, const TemplateTable& templates,
                                       int templateIndex);

// True when an image of that size and depth exists, compressed or not.
[[nodiscard]] bool CheckIcon(const IconDocument& document, int maxX, int maxY, int bitDepth);

// True when some image's format (size, depth and compression) is not in the
// template; false for "Custom".
[[nodiscard]] bool HasExtraFormats(const IconDocument& document, const TemplateTable& templates, int templateIndex);

// Deletes, without asking, every image whose format the template does not
// list, but never the last image; the document counts as changed when one
// went. True when any was found.
bool RemoveExtraFormats(EditorState& state, DocumentView& view, int templateIndex);

// One line per ordered pair of images that share size, depth and
// compression, for the first of the pair: "32 x 32  Alpha" (width first, and
// " Compressed" for a compressed image). Empty for "Custom".
[[nodiscard]] std::vector<std::string> DuplicateFormats(const IconDocument& document, const TemplateTable& templates,
                                                        int templateIndex);

// Shows the duplicates in a message, when there are any.
void ShowDuplicateFormats(Questions& questions, const std::vector<std::string>& lines);

// The fix button: runs the fix of a finding (removing unneeded formats after
// a confirmation). False for a finding without a fix, which the caller
// answers by reporting again.
bool RunInspectorFix(EditorState& state, DocumentView& view, Questions& questions, FixMode mode, int templateIndex);

} // namespace glimworth
