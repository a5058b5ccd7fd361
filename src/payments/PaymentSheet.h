#pragma once

#include "payments/Calculator.h"
#include "values/Field.h"

#include <QObject>

#include <array>

namespace kestrova {

// One payment panel's state: the fields the user fills (some shared with other
// parts of the client) and everything its calculator shows. The panel binds
// its widgets to it; the logic reads and writes only the sheet.
class PaymentSheet : public QObject {
    Q_OBJECT
public:
    // Fields kept elsewhere (the shared forms) that this panel shows.
    struct Shared {
        TextField* destination = nullptr;
        TextField* amount = nullptr;
        TextField* comment = nullptr;
        TextField* holder = nullptr;
    };

    PaymentSheet(Member member, Shared shared, bool optionChecked, QObject* parent = nullptr);

    Member member() const { return m_member; }

    TextField& destination;
    TextField& amount;
    TextField& comment;
    TextField& holder;
    TextField usdAmount;
    TextField passphrase;
    // "Comission paid by sender." or "Subtract fee from amount".
    FlagField option;
    // The calculation box's check box.
    FlagField confirmed;
    // The amount field's width, for the usage bar.
    int fieldWidth = 0;

    // What the calculator showed last.
    const CalculatorView& view() const { return m_view; }
    void show(const CalculatorView& view);
    // The calculator cannot run (no usable rate): the box stays, nothing can be
    // confirmed, and a fee field shows the network fee `idle` holds.
    void rest(const CalculatorView& idle = {});
    // A flow of this panel ended: nothing is confirmed any more, and after a
    // payment the bank made, its amount is gone, so no second one is one press away.
    void conclude(bool done);
    // The session ended: the amounts, the passphrase, the agreement and what
    // the box showed of them are gone; the next tick fills the box again.
    void clearFigures();
    CalculatorInput input() const;

    // The confirm button is taken from its press until its flow ends.
    FlagField inFlight;

signals:
    void viewChanged();

private:
    Member m_member;
    TextField m_ownDestination;
    TextField m_ownAmount;
    TextField m_ownComment;
    TextField m_ownHolder;
    CalculatorView m_view;
};

} // namespace kestrova
