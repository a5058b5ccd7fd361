/*
 * Keeps the end of the range a fixed number of days after its start whenever the end moves; the
 * start can be moved alone. Writes made through setEnd hold m_setting true, which tells them apart
 * from a user's change.
 */
#include "values/DateRange.h"

#include "values/LocalTime.h"

#include <QScopedValueRollback>

namespace kestrova {

DateRange::DateRange(int spanDays, QObject* parent)
    : QObject(parent)
    , m_spanDays(spanDays)
{
    // Connected before the loop below, so From is already moved when To's own change is reported.
    connect(&to, &DateTimeField::changed, this,
        [this](const QDateTime& end) { from.setValue(end.addDays(-m_spanDays)); });
    for (DateTimeField* field : { &from, &to }) {
        connect(field, &DateTimeField::changed, this, [this] {
            if (m_setting)
                return;
            m_followsClock = false;
            emit userChanged();
        });
    }
}

void DateRange::reset()
{
    setEnd(QDateTime::currentDateTime());
    m_followsClock = true;
}

void DateRange::update()
{
    if (m_followsClock)
        setEnd(QDateTime::currentDateTime());
}

void DateRange::setEnd(const QDateTime& end)
{
    const QScopedValueRollback setting(m_setting, true);
    to.setValue(end);
    // Needed when To already equals end and emits nothing: a From edited alone would otherwise
    // stay.
    from.setValue(end.addDays(-m_spanDays));
}

qint64 DateRange::fromSeconds() const
{
    return localtime::toUnixSeconds(from.value());
}

qint64 DateRange::toSeconds() const
{
    return localtime::toUnixSeconds(to.value());
}

} // namespace kestrova
