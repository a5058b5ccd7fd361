#pragma once

#include "payments/Calculator.h"

#include <QList>
#include <QString>

namespace kestrova {

// A step of a money flow that was sent and has not yet been concluded.
struct BegunStep {
    QString id; // the flow's, one for all its steps
    Member member = Member::KvtSend;
    int step = 0;
    PaymentValues values;

    bool operator==(const BegunStep&) const = default;
};

// The money steps begun and not yet concluded, per account, kept in a file
// of the user's before each step goes out: a step cut off by quitting (or by
// anything that ends the program) is told at the next sign-in.
class FlowJournal {
public:
    // An empty path keeps the journal in memory only.
    explicit FlowJournal(QString path = {});

    void setAccount(const QString& email);
    void begin(const BegunStep& step);
    // The flow concluded, however it ended; it leaves the journal.
    void end(const QString& id);
    // What the last sessions left unconcluded; they leave the journal.
    QList<BegunStep> takeAll();
    const QList<BegunStep>& begun() const { return m_begun; }

private:
    void load();
    void save() const;

    QString m_path;
    QString m_account;
    QList<BegunStep> m_begun;
};

} // namespace kestrova
