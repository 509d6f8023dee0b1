#pragma once
#include <cstdint>
#include <string>

namespace glimworth {

// The image format handed to the format dialogs and read back after they close.
struct FormatRequest {
    int16_t ProposedMaxX = 0;       // in: shown when the dialog opens
    int16_t ProposedMaxY = 0;
    int16_t ProposedBitDepth = 0;
    int16_t ProposedCompressed = 0;
    int16_t NewMaxX = 0;            // out; -1 from the resize dialog = cancelled
    int16_t NewMaxY = 0;
    int16_t NewBitDepth = 0;
    int16_t NewCompressed = 0;      // 1 = compressed, copied into IconImageInfo::Compressed
    bool UseCurrentImage = false;   // build the new image from the current one
    bool AttributesCancel = false;  // the format dialog closed without OK

    // What the opener sets before showing the dialog: whether it offers "Use
    // Current Icon Image" (only Add Icon reads it), and which of the fixed
    // size options 16, 32, 48 and 256 it disables (new cursors, for one).
    bool OfferCurrentImage = false;
    bool Disable16 = false;
    bool Disable32 = false;
    bool Disable48 = false;
    bool Disable256 = false;
};

// Buttons of message boxes and questions, as the callers store them in Answer.
enum Answer : int16_t { AnswerOK = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// Results of the other modal dialogs.
struct DialogResults {
    static constexpr int NoRotation = 1024;
    double RotateAngle = NoRotation; // 0..359 degrees as typed, or NoRotation
    bool TextOK = false;            // text dialog closed with OK
    int16_t Answer = 0;             // last save-changes or confirmation answer
    std::string TemplateFile;       // template editor argument: "NEW" or a path
    bool AboutMode = false;         // splash window shown as the About window
};

} // namespace glimworth
