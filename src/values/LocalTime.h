#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

// The service counts time as seconds since 1970-01-01 00:00 of the local clock
// reading taken as UTC; both directions skip any time-zone correction.
namespace kestrova::localtime {

// Whole seconds, a half second rounded to the even neighbour.
qint64 toUnixSeconds(const QDateTime& local);
QDateTime fromUnixSeconds(qint64 seconds);

// The locale's short date and long time. The zone is left out: the values
// carry none.
QString dateTimeText(const QDateTime& value, const QLocale& locale);
// The same for a count of seconds as a reply writes it; empty when the text
// is not a whole number.
QString unixText(QStringView seconds, const QLocale& locale);

} // namespace kestrova::localtime
