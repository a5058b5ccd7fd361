#pragma once

#include "lists/Columns.h"
#include "lists/HistoryExport.h"
#include "lists/ListModel.h"
#include "values/DateRange.h"
#include "values/Field.h"
#include "values/TextTable.h"

#include <QObject>

#include <optional>

namespace kestrova {

class Banner;
class Navigator;
class Requests;
class SendOpener;
class Session;
struct SharedForms;

// The fiat panel's banking history and the scheduled payment that fills in a
// send form, one that is closed or still empty.
class FiatLedger : public QObject {
    Q_OBJECT
public:
    FiatLedger(Session& session, Requests& requests, Navigator& navigator, Banner& banner, SharedForms& forms,
        SendOpener& opener, QObject* parent = nullptr);
    ~FiatLedger() override;

    const TextTable& history() const { return m_history; }
    ListModel& historyModel() { return m_historyModel; }

    // The banking history's range, the last 93 days by default; "Find with
    // label" is the shared form's fiat search field.
    DateRange range { 93 };
    TextField& labelFilter();
    // The CSV file name to suggest: the account's name and the range of the
    // read that filled the history table.
    QString historyFileName() const;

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

signals:
    // A coin panel must be opened (the navigation does it, with its chain).
    void openPanelRequested(const QString& view);
    void buyKvtOpened();

private:
    void fillSendForm();

    Session& m_session;
    Requests& m_requests;
    Navigator& m_navigator;
    Banner& m_banner;
    SharedForms& m_forms;
    SendOpener& m_opener;
    TextTable m_history { column::fiat::Count, 10000 };
    ListModel m_historyModel;
    std::optional<HistoryRead> m_historyRead;
    ScheduledPayment m_scheduled;
    // The payment whose send form was last opened: it is not opened again.
    ScheduledPayment m_offered;
};

} // namespace kestrova
