#pragma once

#include "values/Field.h"

#include <QObject>

namespace kestrova {

// A history's date range. A new To moves From to `spanDays` before it. Until
// the user sets a date the range follows the clock: each read moves To to now,
// so transactions that arrive while the client runs stay inside it.
class DateRange : public QObject {
    Q_OBJECT
public:
    explicit DateRange(int spanDays, QObject* parent = nullptr);

    DateTimeField from;
    DateTimeField to;

    int spanDays() const { return m_spanDays; }
    bool followsClock() const { return m_followsClock; }

    // Back to the default range, following the clock.
    void reset();
    // Before a read: moves the range to now while it follows the clock.
    void update();

    // The range's ends in whole seconds of the local clock read as UTC.
    qint64 fromSeconds() const;
    qint64 toSeconds() const;

signals:
    // The user set a date.
    void userChanged();

private:
    void setEnd(const QDateTime& end);

    int m_spanDays;
    bool m_followsClock = true;
    bool m_setting = false;
};

} // namespace kestrova
