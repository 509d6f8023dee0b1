/*
 * Writes and reads the last update check date in the C locale, so month names stay English.
 */
#include "glimworth/services/update_check_date.h"

#include <QLocale>

namespace glimworth {

std::string UpdateCheckDateText(const QDate& date)
{
    return QLocale::c().toString(date, QString::fromLatin1(UpdateCheckDateFormat)).toStdString();
}

long long DaysSinceUpdateCheck(const std::string& stored, const QDate& today)
{
    QDate checked = QLocale::c().toDate(QString::fromStdString(stored), QString::fromLatin1(UpdateCheckDateFormat));
    // An unreadable or empty text falls back to the old default date, giving a large count.
    if (!checked.isValid())
        checked = QDate(1899, 12, 30);
    return checked.daysTo(today);
}

} // namespace glimworth
