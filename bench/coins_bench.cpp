/*
 * Times the two large coin replies on their way into a TextTable: the unspent outputs up to a
 * painted screen, the address groupings only as far as the table. Both replies are synthetic,
 * built on first use and then shared by every pass. After its loop each benchmark compares the row
 * count with kOutputs, so a reader that stops early is reported as an error and not as a fast
 * time.
 */
#include "../tests/coins/NodeReplies.h"

#include "coins/Groupings.h"
#include "coins/Unspent.h"
#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "lists/ListSupport.h"
#include "session/Session.h"
#include "ui/ledger/RowListView.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

using namespace kestrova;

constexpr int kOutputs = 10000;

QString address(int n)
{
    // The remainder makes addresses repeat: outputs 0 and 7919 both get number 100000, so 10,000
    // outputs share 7,919 addresses. Adding 100000 keeps the number at six digits.
    return QStringLiteral("bc1q") + QString::number(100000 + n % 7919) + QString(34, u'x');
}

// A `listunspent` reply of 10,000 outputs as the service relays it.
const QString& unspentReply10k()
{
    static const QString reply = []() -> QString {
        std::vector<test::Output> outputs;
        outputs.reserve(kOutputs);
        for (int n = 0; n < kOutputs; ++n) {
            // The index in hex, padded to 64 digits, gives each output its own id. The amount is
            // padded to eight decimals: n = 1 gives 0.00007919.
            outputs.push_back({ QStringLiteral("%1").arg(n, 64, 16, QChar(u'0')), address(n),
                QStringLiteral("0.%1").arg(n * 7919 % 100000000, 8, 10, QChar(u'0')), n % 12 });
        }
        return test::unspentReply(outputs);
    }();
    return reply;
}

// A `listaddressgroupings` reply of 10,000 entries in groups of five.
const QString& groupingReply10k()
{
    static const QString reply = []() -> QString {
        QString text = QStringLiteral("[");
        for (int n = 0; n < kOutputs; ++n) {
            // Entry 0 opens the first group, 5, 10 and so on close one group and open the next,
            // and the others only need a comma. The last group is closed with the outer array
            // after the loop.
            if (n % 5 == 0)
                text += n == 0 ? QStringLiteral("[") : QStringLiteral("],[");
            else
                text += u',';
            text += QStringLiteral(R"(["%1",%2)")
                        .arg(address(n), QStringLiteral("0.%1").arg(n, 8, 10, QChar(u'0')));
            // Entries 0, 3, 6 and so on carry a third element, so the reader meets both lengths.
            if (n % 3 == 0)
                text += QStringLiteral(R"(,"Label %1")").arg(n);
            text += u']';
        }
        return text + QStringLiteral("]]");
    }();
    return reply;
}

constexpr int kWidth = 366;
constexpr int kHeight = 656;

void BM_UtxoReadRebuild10k(benchmark::State& state)
{
    Session session;
    session.setNumberFormat(NumberFormat(QLocale::c()));
    TextTable table(column::unspent::Count, 10000);
    ListModel model(rows::Kind::BtcUnspent, table);
    // The lambda refers to the session, which is therefore declared before the model and outlives
    // it.
    model.setContextSource([&session] { return lists::rowContext(session); });
    RowListView view(session, model);
    view.resize(kWidth, kHeight);
    view.show();
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    coins::UnspentRead read;
    for (auto _ : state) {
        read = coins::readUnspent(unspentReply10k(), table, session.numbers());
        model.rebuild();
        // Lays the rows out at once; no event loop runs here to do it later, and the render below
        // needs them in place.
        view.doItemsLayout();
        view.viewport()->render(&screen);
        benchmark::DoNotOptimize(read.confirmed);
        benchmark::DoNotOptimize(screen.constBits());
    }
    if (read.status != coins::UnspentRead::Read || model.rowCount() != kOutputs)
        state.SkipWithError("outputs missing");
}
BENCHMARK(BM_UtxoReadRebuild10k)->Unit(benchmark::kMillisecond);

void BM_GroupingRead10k(benchmark::State& state)
{
    TextTable table(column::grouping::Count, 10001);
    int rows = 0;
    for (auto _ : state) {
        rows = coins::readGroupings(groupingReply10k(), 1765000000, table);
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kOutputs || table.rowCount() != kOutputs)
        state.SkipWithError("entries missing");
}
BENCHMARK(BM_GroupingRead10k)->Unit(benchmark::kMillisecond);

} // namespace
