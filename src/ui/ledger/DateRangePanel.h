#pragma once

#include "ui/ledger/ThemedBox.h"

class QDateTimeEdit;

namespace kestrova {

class DateRange;
class Navigator;

// "Transactions date range": the From and To calendars of a history and a
// back button. A new range applies at the next read.
class DateRangePanel : public ThemedBox {
    Q_OBJECT
public:
    DateRangePanel(const Session& session, Navigator& navigator, const QString& view, DateRange& range,
        QWidget* parent = nullptr);

    QDateTimeEdit* fromEdit() const { return m_from; }
    QDateTimeEdit* toEdit() const { return m_to; }

private:
    QLabel* m_title;
    QLabel* m_fromCaption;
    QLabel* m_toCaption;
    QDateTimeEdit* m_from;
    QDateTimeEdit* m_to;
    QToolButton* m_back;
};

} // namespace kestrova
