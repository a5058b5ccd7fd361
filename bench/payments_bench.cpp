#include "payments/CalculatorTick.h"
#include "values/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

using namespace kestrova;

CalculatorInput panel(
    const QString& destination, const QString& amount, const char* balance, double available = 0)
{
    CalculatorInput in;
    in.destination = destination;
    in.amount = amount;
    in.balance = QLatin1String(balance);
    in.passphraseColumn = QStringLiteral("null");
    in.passphrase = QStringLiteral("pw");
    in.available = available;
    in.confirmed = true;
    in.option = true;
    in.fieldWidth = 300;
    return in;
}

// Every panel filled with a valid payment; `step` varies each amount so that
// every calculator computes and every text changes.
TickInput everyPanel(const NumberFormat& format, int step)
{
    const QString kvt = QStringLiteral("kvx") + QString(47, u'7');
    const QString btc = QStringLiteral("bc1q") + QString(38, u'q');
    const QString pkoin = QStringLiteral("P") + QString(33, u'p');
    const auto amount = [step](double base) { return QString::number(base + step * 0.001, 'f', 3); };
    TickInput tick;
    tick.rates = { 0.00002, 50000, 0.5, 2, 0.9, 0.0001, 0.000003 };
    tick.format = &format;
    tick.language = QStringLiteral("ru");
    tick.panels = {
        panel(kvt, amount(10), "100"),
        panel(pkoin, amount(1), "100"),
        panel(btc, amount(100), "1000", 1),
        panel(pkoin, amount(100), "1000", 1000),
        panel(kvt, amount(100), "1000"),
        panel(btc, QString::number(0.005 + step * 1e-6, 'f', 6), "0.01"),
        panel(kvt, QString::number(0.004 + step * 1e-6, 'f', 6), "0.01"),
        panel(QStringLiteral("DE89370400440532013000"), amount(100), "1000"),
        panel(btc, QString::number(0.0038 + step * 1e-6, 'f', 6), "", 1),
        panel(kvt, amount(100), ""),
    };
    tick.panels[static_cast<int>(Member::Withdrawal)].holderName = QStringLiteral("Ann Smith");
    return tick;
}

// The texts in Russian, as a user with that language sees them.
struct Russian {
    Russian()
        : loaded(translator.load(QStringLiteral(":/i18n/kestrova_ru.qm")))
    {
        QCoreApplication::installTranslator(&translator);
    }
    ~Russian() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded;
};

// One tick of all ten calculators in which every panel changed: each computes
// and builds all its texts (the most the user-interface thread does a second).
void BM_CalculatorTick(benchmark::State& state)
{
    Russian russian;
    if (!russian.loaded)
        state.SkipWithError("no Russian texts");
    const NumberFormat format(QLocale(QLocale::Russian, QLocale::Russia));
    const TickInput inputs[] = { everyPanel(format, 0), everyPanel(format, 1) };
    CalculatorTick tick;
    int i = 0;
    for (auto _ : state) {
        const unsigned changed = tick.run(inputs[i]);
        benchmark::DoNotOptimize(changed);
        i ^= 1;
    }
    if (tick.view(Member::KvtSend).box != colour::kBoxValid)
        state.SkipWithError("the panels are not valid payments");
}
BENCHMARK(BM_CalculatorTick)->Unit(benchmark::kMicrosecond);

// The usual second: nothing typed, nothing recomputed.
void BM_CalculatorTickUnchanged(benchmark::State& state)
{
    const NumberFormat format(QLocale(QLocale::Russian, QLocale::Russia));
    const TickInput input = everyPanel(format, 0);
    CalculatorTick tick;
    tick.run(input);
    for (auto _ : state)
        benchmark::DoNotOptimize(tick.run(input));
}
BENCHMARK(BM_CalculatorTickUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
