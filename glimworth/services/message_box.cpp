#include "glimworth/services/message_box.h"

#include "glimworth/services/text_procedures.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

std::string SwitchKey(const std::string& key) { return "Messages\\" + key; }

// Only "True" switches a message off; any other stored text leaves it on.
bool IsSwitchedOff(const std::string& messagesXml, const std::string& key)
{
    const std::string stored = GetXMLString(SwitchKey(key), messagesXml, "False");
    return stored.size() == 4 && FindText(stored, "True", 0, TextCompare::IgnoreCase) == 0;
}

} // namespace

int16_t ShowMessage(std::string& messagesXml, Questions& questions, const std::string& key, const std::string& text,
                    bool okOnly, int iconKind, int16_t defaultResult, bool defaultFlag, const std::string& title,
                    bool alwaysShow)
{
    if (!alwaysShow && IsSwitchedOff(messagesXml, key))
        return defaultResult;

    MessageWindowRequest request;
    request.Key = key;
    request.Text = text;
    request.OKOnly = okOnly;
    request.IconKind = iconKind;
    request.YesIsDefault = !okOnly && defaultFlag;
    request.Title = title;
    const MessageWindowReply reply = questions.MessageWindow(request);

    // Closing the window without a button is the cautious answer, and says
    // nothing about the tick box.
    if (!reply.Button)
        return okOnly ? AnswerOK : AnswerNo;
    SetXMLString(SwitchKey(key), reply.DoNotShowAgain ? "True" : "False", messagesXml);
    return *reply.Button;
}

} // namespace glimworth
