/*
 * Holds one panel's state between its widgets and its calculator. input() gathers the fields for a
 * calculation and show() takes the result back, including texts the calculator rewrote. When no
 * calculation is possible rest() withdraws the confirmation, and conclude() and clearFigures()
 * reset the sheet after a flow or a session.
 */
#include "payments/PaymentSheet.h"

namespace kestrova {

// Each reference binds to a shared field or to the sheet's own, which is constructed later, so
// these initializers must not read through them. Shared fields must outlive the sheet.
PaymentSheet::PaymentSheet(Member member, Shared shared, bool optionChecked, QObject* parent)
    : QObject(parent)
    , destination(shared.destination ? *shared.destination : m_ownDestination)
    , amount(shared.amount ? *shared.amount : m_ownAmount)
    , comment(shared.comment ? *shared.comment : m_ownComment)
    , holder(shared.holder ? *shared.holder : m_ownHolder)
    , option(optionChecked)
    , m_member(member)
{
}

CalculatorInput PaymentSheet::input() const
{
    CalculatorInput input;
    input.destination = destination.text();
    input.amount = amount.text();
    input.passphrase = passphrase.text();
    input.confirmed = confirmed.value();
    input.option = option.value();
    input.usdAmount = usdAmount.text();
    input.holderName = holder.text();
    input.fieldWidth = fieldWidth;
    return input;
}

void PaymentSheet::show(const CalculatorView& view)
{
    m_view = view;
    // Write-backs first, so the next pass reads what the fields show.
    if (view.amountText)
        amount.setText(*view.amountText);
    if (view.usdText)
        usdAmount.setText(*view.usdText);
    confirmed.setValue(view.checked);
    emit viewChanged();
}

// An empty idle fee keeps the one on show. If nothing would change, it returns early, so repeated
// calls do not emit viewChanged again.
void PaymentSheet::rest(const CalculatorView& idle)
{
    const QString fee = idle.fee.isEmpty() ? m_view.fee : idle.fee;
    const QString coinFee = idle.coinFee.isEmpty() ? m_view.coinFee : idle.coinFee;
    if (!m_view.confirmVisible && !m_view.checkBoxVisible && !m_view.checked && !confirmed.value()
        && fee == m_view.fee && coinFee == m_view.coinFee)
        return;
    m_view.fee = fee;
    m_view.coinFee = coinFee;
    m_view.confirmVisible = false;
    m_view.checkBoxVisible = false;
    m_view.checked = false;
    confirmed.setValue(false);
    emit viewChanged();
}

void PaymentSheet::conclude(bool done)
{
    confirmed.setValue(false);
    if (done) {
        amount.clear();
        usdAmount.clear();
    }
    m_view.confirmVisible = false;
    m_view.checked = false;
    emit viewChanged();
}

// conclude comes last: it clears both amounts and emits viewChanged once everything else is reset.
void PaymentSheet::clearFigures()
{
    passphrase.clear();
    m_view.values = {};
    m_view.info.clear();
    m_view.lines = {};
    m_view.checkBoxVisible = false;
    conclude(true);
}

} // namespace kestrova
