#pragma once

#include "payments/Calculator.h"

#include <array>

namespace kestrova {

// What the ten panels hold at one tick.
struct TickInput {
    bool scanPanelShown = false;
    RateValues rates;
    const NumberFormat* format = nullptr;
    QString language; // the texts change with it
    std::array<CalculatorInput, kMemberCount> panels; // indexed by Member
};

// The once-a-second run of the ten calculators, in the order of Member. A
// member whose panel, rates and language are those of its last run keeps its
// view, so an unchanged tick builds no text at all.
class CalculatorTick {
public:
    // Does nothing while the scan panel is shown. Returns the members whose
    // view changed, bit (1 << Member).
    unsigned run(const TickInput& input);

    const CalculatorView& view(Member member) const { return m_views[index(member)]; }
    static unsigned bit(Member member) { return 1u << index(member); }

private:
    static int index(Member member) { return static_cast<int>(member); }

    std::array<CalculatorInput, kMemberCount> m_inputs;
    std::array<CalculatorView, kMemberCount> m_views;
    std::array<bool, kMemberCount> m_ran {};
    RateValues m_rates;
    QChar m_decimalMark;
    QString m_language;
};

} // namespace kestrova
