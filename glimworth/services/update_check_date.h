#pragma once
#include <string>

#include <QDate>

namespace glimworth {

// "Settings\LastCheckedForUpdate" holds dates in this form ("Mar 05 2024"),
// with English month names whatever the user's language.
constexpr const char* UpdateCheckDateFormat = "MMM dd yyyy";

std::string UpdateCheckDateText(const QDate& date);

// Calendar days from the stored date to today. A text that is not such a
// date counts from 30 December 1899, as the stored default "0" does, so the
// check is due.
long long DaysSinceUpdateCheck(const std::string& stored, const QDate& today);

} // namespace glimworth
