#pragma once
#include <cstdint>
#include <string>

#include "glimworth/services/questions.h"

namespace glimworth {

// The message box that the user can switch off per message. The switch is
// kept in the messages document (XML text, see xml_store.h) at
// "Messages\<key>". A switched-off message is not shown and the caller gets
// defaultResult; alwaysShow shows it all the same.
//
// Returns AnswerYes, AnswerNo or AnswerOK when the window was shown.
int16_t ShowMessage(std::string& messagesXml, Questions& questions, const std::string& key, const std::string& text,
                    bool okOnly, int iconKind, int16_t defaultResult, bool defaultFlag, const std::string& title,
                    bool alwaysShow);

} // namespace glimworth
