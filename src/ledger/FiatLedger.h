#pragma once

#include "ledger/Columns.h"
#include "ledger/ListModel.h"
#include "shell/Field.h"
#include "shell/TextTable.h"

#include <QObject>

namespace kestrova {

class Client;

// The fiat panel's banking history and the scheduled payment that fills in a
// send form.
class FiatLedger : public QObject {
    Q_OBJECT
public:
    explicit FiatLedger(Client& client);
    ~FiatLedger() override;

    const TextTable& history() const { return m_history; }
    ListModel& historyModel() { return m_historyModel; }

    // The banking history's range; "Find with label" is the shared form's
    // fiat search field.
    DateTimeField dateFrom;
    DateTimeField dateTo;
    TextField& labelFilter();

    struct ScheduledPayment {
        QString address;
        QString amount;
        QString description;
        QString currency;
        bool operator==(const ScheduledPayment&) const = default;
    };
    const ScheduledPayment& scheduledPayment() const { return m_scheduled; }

    // On the calling background task.
    void GetFiatTransactions();
    void GetScheduledPayments();

    // The "Fund in / Withdrawal" box's buttons.
    void search();
    void openDateRange();
    void openWithdrawal();
    void openBuyKvt();

    // The range at start: the last 93 days up to now. It follows the clock at
    // each read until the user sets a date.
    void resetDateRange();
    bool rangeFollowsClock() const { return m_rangeFollowsClock; }

signals:
    // A coin panel must be opened (the navigation does it, with its chain).
    void openPanelRequested(const QString& view);

private:
    void setRange(const QDateTime& to);
    void fillSendForm();
    void openSendPanel();
    void openCoinSendPanel();

    Client& m_client;
    TextTable m_history { column::fiat::Count, 10000 };
    ListModel m_historyModel;
    ScheduledPayment m_scheduled;
    // The payment whose send form was last opened: it is not opened again.
    ScheduledPayment m_offered;
    bool m_settingRange = false;
    bool m_rangeFollowsClock = true;
};

} // namespace kestrova
