/*
 * Converts between clock readings and second counts by relabelling the reading as UTC, so
 * daylight-saving changes neither skip nor repeat a count. The text functions format such readings
 * by locale.
 */
#include "values/LocalTime.h"

#include <QTimeZone>

namespace kestrova::localtime {

qint64 toUnixSeconds(const QDateTime& local)
{
    const qint64 ms = QDateTime(local.date(), local.time(), QTimeZone::utc()).toMSecsSinceEpoch();
    qint64 seconds = ms / 1000;
    qint64 rest = ms % 1000;
    // Division truncates towards zero, so times before 1970 are brought to a floor and a positive
    // rest: -1500 ms becomes -2 and 500.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    // A tie goes up only from an odd second: 2500 ms gives 2, 3500 ms gives 4.
    if (rest > 500 || (rest == 500 && (seconds & 1) != 0))
        ++seconds;
    return seconds;
}

QDateTime fromUnixSeconds(qint64 seconds)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    return QDateTime(utc.date(), utc.time());
}

namespace {

// The long time format without its zone letters (outside quoted text).
QString timeFormatWithoutZone(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        // "h:mm:ss t" becomes "h:mm:ss" once the space left behind is trimmed.
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.trimmed();
}

} // namespace

QString dateTimeText(const QDateTime& value, const QLocale& locale)
{
    return locale.toString(value.date(), QLocale::ShortFormat) + u' '
        + locale.toString(value.time(), timeFormatWithoutZone(locale));
}

QString unixText(QStringView seconds, const QLocale& locale)
{
    bool ok = false;
    const qint64 count = seconds.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(count, QTimeZone::utc());
    return dateTimeText(QDateTime(utc.date(), utc.time(), QTimeZone::utc()), locale);
}

} // namespace kestrova::localtime
