/*
 * Measures how fast a history reply of 10,000 records is scanned into a TextTable, with simdjson
 * as the yardstick. The project's scanner is timed on the raw bytes, on text decoded within the
 * timing and on text decoded beforehand, so the last two differ by the cost of decoding. These
 * three share recordScan, which owns the table, runs the loop and checks the result; the simdjson
 * benchmark has its own loop. All four report throughput over the same byte count.
 */
#include "lists/ReplyFields.h"
#include "net/ReplyReader.h"
#include "values/NumberFormat.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QString>

#include <functional>

namespace {

// A KVT history reply of 10,000 records, about 2.5 MB.
const QByteArray& historyReply()
{
    static const QByteArray reply = [] {
        QByteArray text = "[";
        for (int i = 1; i <= 10000; ++i) {
            if (i > 1)
                text += ',';
            // Record 1 gets payment number 007919, amount -1.25, amount_res -2.75 and utime
            // 1700000001. The address number is filled up with sevens and the time with zeros, so
            // both keep their length in every record.
            text += QStringLiteral(
                R"({"id":%1,"tr_type":"transfer","payment_id":"PAY-%2-2026-12-14","status":"completed",)"
                R"("address":"kvx%3","wallet_real_name":"kvt_wallet_0001_main_account_real","comment":)"
                R"("Monthly rent for the flat in Zurich, December, invoice %1","amount":"-%4.25","bank_fee":"0.50",)"
                R"("amount_res":"-%5.75","utime":17%6})")
                        .arg(i)
                        .arg(i * 7919 % 1000000, 6, 10, QChar(u'0'))
                        .arg(QString::number(i).rightJustified(47, u'7'))
                        .arg(i % 500)
                        .arg(i % 500 + 1)
                        .arg(i % 100000000, 8, 10, QChar(u'0'))
                        .toUtf8();
        }
        text += ']';
        return text;
    }();
    return reply;
}

// The scan must fill the given table and return the number of records. It is called once per pass,
// so the cost of std::function does not grow with the records.
void recordScan(benchmark::State& state, const std::function<int(kestrova::TextTable&)>& scan)
{
    // One column for each field in the list. The table is reused, so a scan has to replace the
    // rows of the pass before; the check after the loop sees the last pass.
    kestrova::TextTable table(int(std::size(kestrova::fields::kKvtHistory)), 10000);
    int rows = 0;
    for (auto _ : state) {
        rows = scan(table);
        benchmark::DoNotOptimize(rows);
    }
    if (rows != 10000 || table.rowCount() != 10000)
        state.SkipWithError("records missing");
    // Counts the UTF-8 bytes even when the scan reads decoded text, which keeps the rates
    // comparable.
    state.SetBytesProcessed(int64_t(state.iterations()) * historyReply().size());
}

// The reply's bytes as the transport delivers them into the table, as simdjson
// starts from the same bytes.
void BM_RecordScanHistory10k(benchmark::State& state)
{
    const kestrova::NumberFormat format(QLocale::c());
    recordScan(state, [&format](kestrova::TextTable& table) {
        return kestrova::reply::scanRecords(historyReply(), kestrova::fields::kKvtHistory, table, format);
    });
}
BENCHMARK(BM_RecordScanHistory10k)->Unit(benchmark::kMillisecond);

// The whole path of reading the reply as text: decoding, then the scan.
void BM_RecordScanHistory10kText(benchmark::State& state)
{
    const kestrova::NumberFormat format(QLocale::c());
    recordScan(state, [&format](kestrova::TextTable& table) {
        return kestrova::reply::scanRecords(
            QString::fromUtf8(historyReply()), kestrova::fields::kKvtHistory, table, format);
    });
}
BENCHMARK(BM_RecordScanHistory10kText)->Unit(benchmark::kMillisecond);

// The scan alone of a reply decoded beforehand.
void BM_RecordScanHistory10kDecoded(benchmark::State& state)
{
    const kestrova::NumberFormat format(QLocale::c());
    const QString reply = QString::fromUtf8(historyReply());
    recordScan(state, [&format, &reply](kestrova::TextTable& table) {
        return kestrova::reply::scanRecords(reply, kestrova::fields::kKvtHistory, table, format);
    });
}
BENCHMARK(BM_RecordScanHistory10kDecoded)->Unit(benchmark::kMillisecond);

void BM_SimdjsonHistory10k(benchmark::State& state)
{
    // Copies the reply with the spare bytes simdjson needs after the end; being outside the loop,
    // the copy is not timed.
    const simdjson::padded_string json(historyReply().constData(), size_t(historyReply().size()));
    // Kept across passes so that its buffers are reused. A parsed document is valid only until the
    // next parse.
    simdjson::dom::parser parser;
    const char* keys[] = { "tr_type", "payment_id", "status", "address", "wallet_real_name", "comment",
        "amount", "bank_fee", "amount_res" };
    for (auto _ : state) {
        simdjson::dom::element doc = parser.parse(json);
        // Adding up numbers and text lengths makes each of the eleven fields be looked up. Nothing
        // is copied into a table or formatted, so this does less than the scans above. A missing
        // key or a wrong type throws.
        size_t total = 0;
        for (simdjson::dom::element record : doc.get_array()) {
            total += size_t(int64_t(record["id"]));
            for (const char* key : keys)
                total += std::string_view(record[key]).size();
            total += size_t(int64_t(record["utime"]));
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * historyReply().size());
}
BENCHMARK(BM_SimdjsonHistory10k)->Unit(benchmark::kMillisecond);

} // namespace
