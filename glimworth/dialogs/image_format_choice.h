#pragma once
#include <cstdint>
#include <string>

#include "glimworth/services/format_request.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// What the image-format dialog shows, as values: the form copies its
// controls into this and back, and the steps below work on it.
enum class SizeOption { Size16, Size32, Size48, Size256, Custom };

struct FormatChoice {
    SizeOption Size = SizeOption::Size32;
    std::string Width = "64";  // the custom boxes' texts
    std::string Height = "64";
    bool Square = true;
    int16_t BitDepth = 32;
    bool Compress = false;
    bool UseCurrent = true;
};

// The dialog's opening: the controls for the proposal, and the proposal as
// the result until OK or Cancel overwrite it. A size without an option of its
// own (24 x 24 among them) opens as Custom.
[[nodiscard]] FormatChoice PresetFormatChoice(FormatRequest& request);

// A custom size box checked as it is left: text that is no 16-bit number
// becomes "64" silently; a number above 256 or a whole number below 1 is
// reported with the "Integer256" message and becomes "256" or "1"; anything
// else becomes its whole number.
struct SizeBoxCheck {
    std::string Text;
    int Value = 64;          // 1..256
    bool OutOfRange = false; // the message is due
};
[[nodiscard]] SizeBoxCheck CheckSizeBox(const std::string& text);
void ShowInteger256Message(Questions& questions);

// Which compression question OK asks: compression below 256 x 256, or none
// at 256 x 256.
enum class CompressionQuestion { None, CompressedBelow256, Uncompressed256 };
[[nodiscard]] CompressionQuestion CompressionQuestionFor(int16_t maxX, int16_t maxY, bool compress);

// OK, once the custom boxes hold checked numbers: writes the chosen size,
// asks the compression question and, unless the answer is No, the rest of
// the result with AttributesCancel off. A question the user has switched off
// counts as Yes. False when the dialog is to stay open.
[[nodiscard]] bool AcceptFormatChoice(FormatRequest& request, const FormatChoice& choice, std::string& messagesXml,
                                      Questions& questions);

// Cancel, Escape and the close box: the proposal is the result, and the
// dialog counts as cancelled. NewCompressed and UseCurrentImage stay.
void CancelFormatChoice(FormatRequest& request);

} // namespace glimworth
