/*
 * Compares ways of showing a history of 10,000 transactions. The first benchmark reads the reply
 * into a TextTable, rebuilds the ListModel and paints one screen through RowListView; the second
 * does that once and times only scrolling and painting; the third reads the same reply but fills a
 * QListWidget with one widget per row. All three use the same window size and render into an
 * image, so painting is part of each time. The reply is built once and shared.
 */
#include "lists/Columns.h"
#include "lists/ListModel.h"
#include "lists/ListSupport.h"
#include "lists/ReplyFields.h"
#include "session/Session.h"
#include "ui/ledger/RowListView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>

#include <sys/resource.h>

namespace {

using namespace kestrova;

// A KVT history reply of 10,000 transactions as the service writes it.
QString historyReply10k()
{
    QStringList records;
    records.reserve(10000);
    const QString address = QStringLiteral("kvx") + QString(46, u'5');
    // Ids run downwards, and the time grows with the id, so the newest transaction comes first.
    for (int id = 10000; id >= 1; --id) {
        const bool debit = id % 3 == 0;
        // Each arg call fills the lowest markers still open, so the calls must keep the order of
        // the numbers. Id 3 is a debit: amount -13.03, amount_res -12.03, utime 1765000180. The
        // digit after the address gives ten different addresses.
        records << QStringLiteral(
            R"({"id":%1,"tr_type":"%2","payment_id":"KVT-%1-PAY","status":"completed","address":"%3%4",)"
            R"("wallet_real_name":"kvt_5_1","comment":"Invoice %1 for services","amount":"%5%6.%7",)"
            R"("bank_fee":"0.50","amount_res":"%5%8.%7","utime":%9})")
                       .arg(id)
                       .arg(debit ? QStringLiteral("out") : QStringLiteral("in"), address)
                       .arg(id % 10)
                       .arg(debit ? QStringLiteral("-") : QString())
                       .arg(id % 900 + 10)
                       .arg(id % 100, 2, 10, QChar(u'0'))
                       .arg(id % 900 + 9)
                       .arg(1765000000 + id * 60);
    }
    return u'[' + records.join(u',') + u']';
}

// The reply's bytes, as the ledger reads them.
const QByteArray& reply()
{
    static const QByteArray bytes = historyReply10k().toUtf8();
    return bytes;
}

void reportPeakMemory(benchmark::State& state)
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kB, so 204800 becomes 200 MiB. It is the peak of the whole
    // process and never falls, so benchmarks run earlier in the same process count too; run one
    // alone to compare its memory.
    state.counters["peak_rss_MiB"] = double(usage.ru_maxrss) / 1024.0;
}

// The window's first screen of rows.
constexpr int kWidth = 366;
constexpr int kHeight = 656;

void BM_HistoryReadRebuild10k(benchmark::State& state)
{
    Session session;
    session.setNumberFormat(NumberFormat(QLocale::c()));
    TextTable table(column::kvtHistory::Count, 10000);
    ListModel model(rows::Kind::KvtHistory, table);
    model.setContextSource([&session] { return lists::rowContext(session); });
    RowListView view(session, model);
    view.resize(kWidth, kHeight);
    view.show();
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The order matters: the table is filled first, the model takes its rows from it, the view
        // lays them out, and only then is there something to paint.
        lists::read(reply(), fields::kKvtHistory, table, session.numbers());
        model.rebuild();
        view.doItemsLayout();
        view.viewport()->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
    if (model.rowCount() != 10000)
        state.SkipWithError("rows missing");
    reportPeakMemory(state);
}
BENCHMARK(BM_HistoryReadRebuild10k)->Unit(benchmark::kMillisecond);

// Scrolling the full history by one screen and painting the frame: only the
// rows shown are built and laid out. `rows_built` counts them per frame.
void BM_HistoryScrollFrame10k(benchmark::State& state)
{
    Session session;
    session.setNumberFormat(NumberFormat(QLocale::c()));
    TextTable table(column::kvtHistory::Count, 10000);
    ListModel model(rows::Kind::KvtHistory, table);
    int built = 0;
    // The counter goes up whenever the model asks for a context, so it stands for rows only as
    // long as the model asks once for each row it builds.
    model.setContextSource([&session, &built] {
        ++built;
        return lists::rowContext(session);
    });
    RowListView view(session, model);
    view.resize(kWidth, kHeight);
    view.show();
    lists::read(reply(), fields::kKvtHistory, table, session.numbers());
    model.rebuild();
    // Done before the loop so that the scroll bar already has its full range when the first frame
    // reads its maximum.
    view.doItemsLayout();
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view.verticalScrollBar();
    int frames = 0;
    // Drops what the set-up above has built, so that the average covers the timed frames alone.
    built = 0;
    for (auto _ : state) {
        const int next = bar->value() + kHeight;
        // Goes back to the top when a full step would pass the end. With a maximum of 5000, the
        // value 4592 is followed by 0, since 5248 is too far.
        bar->setValue(next > bar->maximum() ? 0 : next);
        view.viewport()->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
        ++frames;
    }
    if (model.rowCount() != 10000)
        state.SkipWithError("rows missing");
    state.counters["rows_built"] = frames > 0 ? double(built) / frames : 0.0;
}
BENCHMARK(BM_HistoryScrollFrame10k)->Unit(benchmark::kMillisecond);

// The plain toolkit way: a list widget whose every row is a widget of labels
// placed at the slots' positions.
void BM_HistoryWidgetPerRow10k(benchmark::State& state)
{
    Session session;
    session.setNumberFormat(NumberFormat(QLocale::c()));
    TextTable table(column::kvtHistory::Count, 10000);
    // Taken once and used for all rows, as no model asks for it here.
    const rows::Context context = lists::rowContext(session);
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(kWidth, kHeight);
    list.show();
    QImage screen(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        lists::read(reply(), fields::kKvtHistory, table, session.numbers());
        // Keeps the list from repainting while it is cleared and refilled; it must be switched on
        // again before the layout and the render.
        list.setUpdatesEnabled(false);
        list.clear();
        const int count = table.rowCount();
        // Passing the list as parent appends the item and gives the list ownership of it.
        for (int r = 1; r <= count; ++r)
            new QListWidgetItem(&list);
        for (int r = 1; r <= count; ++r) {
            const rows::Row row = rows::kvtHistoryRow(table, r, context);
            // Table rows count from 1, list items from 0.
            QListWidgetItem* item = list.item(r - 1);
            item->setSizeHint(QSize(kWidth, row.height));
            auto* widget = new QWidget;
            for (const rows::Slot& slot : row.items) {
                auto* label = new QLabel(slot.text, widget);
                label->setObjectName(slot.name);
                QFont font = label->font();
                // The slot's pointSize is applied as pixels, the unit of its rect.
                font.setPixelSize(slot.pointSize);
                font.setBold(slot.bold);
                label->setFont(font);
                QPalette palette = label->palette();
                palette.setColor(QPalette::WindowText, slot.colour);
                label->setPalette(palette);
                label->setGeometry(slot.rect);
            }
            // The list takes over the widget, and the labels go with it as its children.
            list.setItemWidget(item, widget);
        }
        list.setUpdatesEnabled(true);
        list.doItemsLayout();
        list.viewport()->render(&screen);
        benchmark::DoNotOptimize(screen.constBits());
    }
    if (list.count() != 10000)
        state.SkipWithError("rows missing");
    reportPeakMemory(state);
}
// Fixed at one pass, so the time is a single sample and not an average.
BENCHMARK(BM_HistoryWidgetPerRow10k)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
