/*
 * Runs the start dialog's commands: it lists the recent files kept in the settings XML, checks the
 * text of a size box, builds a new document from a template, from a custom size or as a cursor,
 * and stores the start-up choice. Each create command empties the document with ResetDocument,
 * adds images with AddIcon, then switches mode and selects image 0. CreateCursor asks for the
 * format through context.Ask before it empties anything, so cancelling the dialog leaves the open
 * document as it was.
 */
#include "glimworth/shell/start_dialog_commands.h"

#include <QString>

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

// Image 0 chosen in icon mode, as every new icon ends.
void PresentNewIcon(ShellContext& context)
{
    context.State.Document.CurrentIcon = 0;
    context.View.OptIconClick(0);
    SwitchICOMode(context.State, context.View);
}

// Turns a size text into the last pixel index that AddIcon takes, so "32" gives 31. Text that
// ReadNumber cannot read counts as 32, which also gives 31.
int16_t LastIndexOf(const std::string& sizeText)
{
    return static_cast<int16_t>(RoundHalfEvenToInt(ReadNumber(sizeText).value_or(32) - 1));
}

} // namespace

std::vector<RecentEntry> RecentEntries(const std::string& settingsXml)
{
    std::vector<RecentEntry> entries;
    for (int i = 1; i <= 4; ++i) {
        const std::string path = GetXMLString("Settings\\RecentFile" + std::to_string(i), settingsXml, "");
        // A file that no longer exists is dropped, so the list can hold fewer than four entries,
        // and a list position need not match the number in its key.
        if (FileExists(path))
            entries.push_back({path, RecentTitle(path)});
    }
    return entries;
}

std::string RecentTitle(const std::string& path)
{
    const QString name = QString::fromStdString(GetFileName(path));
    // The size is counted in UTF-16 units. A name of 20 units becomes its first 13 units plus
    // "...", which is 16 in all.
    if (name.size() <= 15)
        return name.toStdString();
    // Cut between whole characters, never inside a surrogate pair.
    qsizetype cut = 13;
    // Index 12 is the 13th unit. If it opens a surrogate pair, the cut moves back to 12 units so
    // the pair stays whole.
    if (name.at(cut - 1).isHighSurrogate())
        --cut;
    return name.left(cut).toStdString() + "...";
}

bool AcceptableSize(const std::string& text)
{
    const std::optional<double> value = ReadNumber(text);
    // Both checks must pass. Text that ReadNumber cannot read has no value and is refused. The
    // bounds are inclusive, so "1" and "256" pass while "0" and "257" fail.
    return IsValidInteger(text) && value && *value >= 1 && *value <= 256;
}

void CreateFromTemplate(ShellContext& context, int templateIndex)
{
    EditorState& state = context.State;
    // The reset comes first, so the template's images are the only images in the document.
    ResetDocument(state, context.View);
    const TemplateEntry& entry = state.Templates.TemplateList[static_cast<std::size_t>(templateIndex)];
    // LastFormat is clamped, so the loop never reads past the Formats array even when the stored
    // count is too large.
    const int last = std::min(entry.LastFormat, TemplateEntry::MaxFormats - 1);
    for (int k = 0; k <= last; ++k) {
        const TemplateFormat& format = entry.Formats[static_cast<std::size_t>(k)];
        // The first failed add ends the loop and the remaining formats are skipped. The template
        // is still chosen and image 0 is still shown.
        if (!AddIcon(state, context.View, format.MaxX, format.MaxY, format.BitDepth, -1))
            break;
        // LastIcon is the image just added, so the compressed flag lands on the image made from
        // this format.
        if (format.Compressed == 1)
            state.Document.Info(state.Document.LastIcon).Compressed = 1;
    }
    context.View.SelectTemplate(templateIndex);
    PresentNewIcon(context);
}

void CreateCustomIcon(ShellContext& context, const std::string& widthText, const std::string& heightText,
                      int16_t bitDepth)
{
    EditorState& state = context.State;
    ResetDocument(state, context.View);
    // Index Count() is the entry after the last template, which is "Custom".
    context.View.SelectTemplate(state.Templates.Count());
    // Both sizes become last indices, so a width of "48" is passed as 47.
    AddIcon(state, context.View, LastIndexOf(widthText), LastIndexOf(heightText), bitDepth, -1);
    PresentNewIcon(context);
}

void CreateCursor(ShellContext& context, bool animated)
{
    EditorState& state = context.State;
    FormatRequest& format = state.Format;
    // A last index of 31 means 32 pixels. Depth 4 is the proposed 16 colours.
    format.ProposedMaxX = 31;
    format.ProposedMaxY = 31;
    format.ProposedBitDepth = 4;
    format.AttributesCancel = false;
    format.OfferCurrentImage = false;
    // The three disable flags are set only while the dialog is open and are cleared right after
    // it, so they never reach a later format request.
    format.Disable16 = format.Disable48 = format.Disable256 = true;
    context.Ask.FormatDialog(format);
    format.Disable16 = format.Disable48 = format.Disable256 = false;
    // The flag was reset before the dialog, so only a cancel from this dialog stops the command.
    if (format.AttributesCancel)
        return;

    ResetDocument(state, context.View);
    // The size stays 31 x 31 whatever the dialog proposed; only NewBitDepth is taken from the
    // reply.
    AddIcon(state, context.View, 31, 31, format.NewBitDepth, -1);
    if (animated) {
        // Frame 0 gets its rate before the switch into animated-cursor mode.
        state.Document.Info(0).Rate = 10;
        SwitchANIMode(state, context.View);
    } else {
        SwitchCURMode(state, context.View);
    }
    state.Document.CurrentIcon = 0;
    context.View.OptIconClick(0);

    const char* key = animated ? "CreateANI" : "CreateCursor";
    const char* text = animated ? "You've just created an Animated Cursor.  You can have custom sequence, name and "
                                  "author information.  To learn more click Help->Help Topics."
                                : "You've just created a Cursor.  To set the hotspot, click Set Hotspot on the main "
                                  "toolbar.  To learn more, click Help->Help Topics.";
    // The key names both the language entry and the note. The English text is only the fallback
    // that GetLangString returns when the language has no entry.
    ShowMessage(state.MessagesXml, context.Ask, key, GetLangString("Messages", key, text), true, 2, AnswerOK, false,
                "Tarnwick Glimworth", false);
}

void StoreStartupChoice(std::string& settingsXml, bool showAtStart)
{
    // Closing unticked also overwrites a stored "1", which the preferences show as loading the
    // most recent icon.
    SetXMLString("Settings\\Startup", showAtStart ? "0" : "2", settingsXml);
}

} // namespace glimworth
