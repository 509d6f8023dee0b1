/*
 * Asks whether to continue when the screen has fewer than 9 bits per pixel, using the switchable
 * ScreenColors message.
 */
#include "glimworth/services/screen_check.h"

#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"

namespace glimworth {

bool CheckScreenColors(std::string& messagesXml, Questions& questions, int bitsPerPixel)
{
    if (bitsPerPixel >= 9)
        return true;
    const std::string text = GetLangString("Messages", "ScreenColors",
                                           "Editing icons at low screen colors will produce adverse effects.  It is "
                                           "reccomended that you change your screen color to 24 bit or above.  Continue?");
    // This is a Yes/No question with the error icon (kind 1) and Yes as default; a switched-off
    // message counts as Yes. An explicit No stops the program, and so does closing the window,
    // which ShowMessage turns into No.
    return ShowMessage(messagesXml, questions, "ScreenColors", text, false, 1, AnswerYes, true, "Tarnwick Glimworth",
                       false) != AnswerNo;
}

} // namespace glimworth
