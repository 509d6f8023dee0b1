#pragma once
#include <string>

#include <QDate>

namespace glimworth {

// The update reminder's message: the days from the stored check date
// ("Settings\LastCheckedForUpdate") to today in place of every "%d".
std::string UpdateReminderText(const std::string& lastChecked, const QDate& today);

// The request welcome's text for the requesting application.
std::string RequestText(const std::string& requestName);

} // namespace glimworth
