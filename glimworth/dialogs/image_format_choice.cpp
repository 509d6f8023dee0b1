/*
 * Holds the image-format dialog's rules, apart from its widgets. PresetFormatChoice turns a
 * FormatRequest's proposal into control values and copies the proposal into the result.
 * CheckSizeBox validates a custom side's text. AcceptFormatChoice writes the chosen size, may ask
 * a compression question, then fills depth, compression and the cancel flag. CancelFormatChoice
 * restores the proposal. Sizes in the request are last indexes, one less than the side, so 32
 * pixels is stored as 31.
 */
#include "glimworth/dialogs/image_format_choice.h"

#include <algorithm>

#include "glimworth/document/commands/command_questions.h"
#include "glimworth/document/formats/image_encoders.h"
#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {
namespace {

constexpr int MinSide = 1;
constexpr int MaxSide = 256;
constexpr const char* ResetText = "64";

// Returns a preset's last index. Custom has none and gives -1; AcceptFormatChoice takes the Custom
// branch instead, so it never stores -1.
int16_t FixedSide(SizeOption size)
{
    switch (size) {
    case SizeOption::Size16: return 15;
    case SizeOption::Size32: return 31;
    case SizeOption::Size48: return 47;
    case SizeOption::Size256: return 255;
    case SizeOption::Custom: break;
    }
    return -1;
}

// Copies size and depth only. Compression is set by each caller.
void ProposalAsResult(FormatRequest& request)
{
    request.NewMaxX = request.ProposedMaxX;
    request.NewMaxY = request.ProposedMaxY;
    request.NewBitDepth = request.ProposedBitDepth;
}

} // namespace

FormatChoice PresetFormatChoice(FormatRequest& request)
{
    FormatChoice choice;
    const int16_t maxX = request.ProposedMaxX;
    const int16_t maxY = request.ProposedMaxY;
    choice.Size = SizeOption::Custom;
    // The four sides differ, so at most one preset matches. 24 x 24 (23) matches none and stays
    // Custom.
    for (SizeOption fixed : {SizeOption::Size16, SizeOption::Size32, SizeOption::Size48, SizeOption::Size256})
        if (maxX == FixedSide(fixed) && maxY == FixedSide(fixed))
            choice.Size = fixed;
    if (choice.Size == SizeOption::Custom) {
        choice.Square = maxX == maxY;
        // The texts are sides, not indexes: MaxX 23 gives "24". A proposal of 511 shows "256" and
        // one of -1 shows "1".
        choice.Width = std::to_string(std::clamp(maxX + 1, MinSide, MaxSide));
        choice.Height = std::to_string(std::clamp(maxY + 1, MinSide, MaxSide));
    }
    // A proposed depth with no encoder opens as 32-bit.
    choice.BitDepth = IsEncodableDepth(request.ProposedBitDepth) ? request.ProposedBitDepth : int16_t(32);
    choice.Compress = request.ProposedCompressed == 1;

    ProposalAsResult(request);
    request.NewCompressed = request.ProposedCompressed;
    return choice;
}

SizeBoxCheck CheckSizeBox(const std::string& text)
{
    SizeBoxCheck check;
    // Value keeps its default of 64, matching the reset text.
    if (!IsValidInteger(text)) {
        check.Text = ResetText;
        return check;
    }
    // ReadNumber is read only after IsValidInteger accepted the text.
    const double number = *ReadNumber(text);
    check.Value = RoundHalfEvenToInt(number);
    // The upper bound is tested on the typed number and the lower on the rounded Value. Text just
    // above 256, such as 256.4, is therefore reported, while text that rounds to 1 passes.
    if (number > MaxSide || check.Value < MinSide) {
        check.OutOfRange = true;
        check.Value = number > MaxSide ? MaxSide : MinSide;
    }
    check.Text = std::to_string(check.Value);
    return check;
}

void ShowInteger256Message(Questions& questions)
{
    ShowFailure(questions, GetLangString("Messages", "Integer256", "Please enter an integer between 1 and 256."));
}

// Mixed sizes ask nothing. A compressed 256 x 48 image has maxX 255, which is not below 255.
CompressionQuestion CompressionQuestionFor(int16_t maxX, int16_t maxY, bool compress)
{
    if (compress && maxX < 255 && maxY < 255)
        return CompressionQuestion::CompressedBelow256;
    if (!compress && maxX == 255 && maxY == 255)
        return CompressionQuestion::Uncompressed256;
    return CompressionQuestion::None;
}

bool AcceptFormatChoice(FormatRequest& request, const FormatChoice& choice, std::string& messagesXml,
                        Questions& questions)
{
    if (choice.Size == SizeOption::Custom) {
        // The texts are checked again here, so bad text becomes 64 and out-of-range text becomes 1
        // or 256. The minus one turns a side into a last index.
        request.NewMaxX = static_cast<int16_t>(CheckSizeBox(choice.Width).Value - 1);
        request.NewMaxY = static_cast<int16_t>(CheckSizeBox(choice.Height).Value - 1);
    } else {
        request.NewMaxX = request.NewMaxY = FixedSide(choice.Size);
    }

    const CompressionQuestion question = CompressionQuestionFor(request.NewMaxX, request.NewMaxY, choice.Compress);
    if (question != CompressionQuestion::None) {
        const bool small = question == CompressionQuestion::CompressedBelow256;
        const std::string key = small ? "256Compression" : "256NoCompression";
        const std::string text =
            small ? "You currently have selected compression for an icon that is less than 256 x 256.  This is not "
                    "reccomended as it may cause compatibility problems.  Continue?"
                  : "You currently do not have compression for this icon.  It's recommended that you compress 256 x "
                    "256 icons to reduce icon size.  Continue?";
        // Only an answer of No keeps the dialog open. The new size is already written by then, but
        // depth, compression and AttributesCancel keep their earlier values.
        if (ShowMessage(messagesXml, questions, key, text, false, 0, AnswerYes, true, "Tarnwick Glimworth", false) ==
            AnswerNo)
            return false;
    }

    request.UseCurrentImage = choice.UseCurrent;
    request.NewBitDepth = choice.BitDepth;
    request.NewCompressed = choice.Compress ? 1 : 0;
    request.AttributesCancel = false;
    return true;
}

void CancelFormatChoice(FormatRequest& request)
{
    ProposalAsResult(request);
    request.AttributesCancel = true;
}

} // namespace glimworth
