/*
 * Runs the ten calculators over their panels and reports as a bit mask which views changed. Two
 * filters cut the work: equal input under equal rates, decimal mark and language skips the
 * calculation, and a recalculated view equal to the stored one sets no bit.
 */
#include "payments/CalculatorTick.h"

#include "values/NumberFormat.h"

namespace kestrova {

namespace {

bool sameRates(const RateValues& a, const RateValues& b)
{
    return a.btcPerUsd == b.btcPerUsd && a.usdPerBtc == b.usdPerBtc && a.usdPerPkoin == b.usdPerPkoin
        && a.pkoinPerUsd == b.pkoinPerUsd && a.kvtRate == b.kvtRate && a.btcNetworkFee == b.btcNetworkFee
        && a.pkoinNetworkFee == b.pkoinNetworkFee;
}

} // namespace

unsigned CalculatorTick::run(const TickInput& input)
{
    if (input.scanPanelShown)
        return 0;
    const QChar mark = input.format->decimalMark();
    const bool sameContext
        = sameRates(input.rates, m_rates) && mark == m_decimalMark && input.language == m_language;
    if (!sameContext) {
        m_rates = input.rates;
        m_decimalMark = mark;
        m_language = input.language;
    }
    const CalculatorContext context { input.rates, input.format };
    unsigned changed = 0;
    for (int i = 0; i < kMemberCount; ++i) {
        const CalculatorInput& panel = input.panels[i];
        // m_ran forces the first run, since an untouched panel already equals the default input
        // stored here.
        if (sameContext && m_ran[i] && panel == m_inputs[i])
            continue;
        CalculatorView view = calculator::run(static_cast<Member>(i), panel, context);
        m_inputs[i] = panel;
        m_ran[i] = true;
        if (view == m_views[i])
            continue;
        m_views[i] = std::move(view);
        // For example, i = 2 sets the value 4.
        changed |= 1u << i;
    }
    return changed;
}

} // namespace kestrova
