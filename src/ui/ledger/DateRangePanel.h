#pragma once

#include "ui/ledger/ThemedBox.h"

class QDateTimeEdit;

namespace kestrova {

class DateTimeField;

// "Transactions date range": the From and To calendars of a history and a
// back button. A new range applies at the next read.
class DateRangePanel : public ThemedBox {
    Q_OBJECT
public:
    DateRangePanel(Client& client, const QString& view, DateTimeField& from, DateTimeField& to, QWidget* parent = nullptr);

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
