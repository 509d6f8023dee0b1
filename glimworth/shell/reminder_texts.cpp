/*
 * Builds two messages as plain strings for the shell to show: the update reminder with its day
 * count filled in, and the welcome for a requesting application.
 */
#include "glimworth/shell/reminder_texts.h"

#include "glimworth/services/language.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/update_check_date.h"

namespace glimworth {

std::string UpdateReminderText(const std::string& lastChecked, const QDate& today)
{
    const std::string message =
        GetLangString("Messages", "UpdateText",
                      "It's been %d days since you checked for an update. Would you like to check for an update now?");
    // Every "%d" gets the day count: if DaysSinceUpdateCheck yields 12, the text reads "It's been
    // 12 days since...".
    return ReplaceText(message, "%d", std::to_string(DaysSinceUpdateCheck(lastChecked, today)));
}

std::string RequestText(const std::string& requestName)
{
    // This text is fixed English and is not looked up through GetLangString, unlike the reminder.
    return "You are editing an icon for " + requestName + ".  After the icon is finished, please close Glimworth to "
           "return to " + requestName + ".";
}

} // namespace glimworth
