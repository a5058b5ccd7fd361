#pragma once

#include "support/FakeTransport.h"

#include "app/App.h"
#include "coins/KvtLedger.h"
#include "fiat/FiatLedger.h"

#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace kestrova::test {

// Replies as the service writes them.
namespace replies {

inline QString address(char tail)
{
    return QStringLiteral("kvx") + QString(46, u'7') + QChar::fromLatin1(tail);
}

inline const QString kWallets = QStringLiteral(
    R"([{"id":1,"userid":5,"wallet_display_name":"Main","wallet_real_name":"kvt_5_1","passphrase":"null","amount":"150.00","utime":1765700000},)"
    R"({"id":2,"userid":5,"wallet_display_name":"Savings","wallet_real_name":"kvt_5_2","passphrase":"s3cret","amount":"12.3456","utime":1765700100}])");

inline const QString kOneWallet = QStringLiteral(
    R"([{"id":1,"userid":5,"wallet_display_name":"Main","wallet_real_name":"kvt_5_1","passphrase":"null","amount":"150.00","utime":1765700000}])");

inline QString addresses()
{
    return QStringLiteral(
        R"([{"id":11,"kestrova_address":"%1","wallet_display_name":"Main","wallet_real_name":"kvt_5_1","label":"null","address_type":"kestrova","utime":1765700200},)"
        R"({"id":12,"kestrova_address":"%2","wallet_display_name":"Main","wallet_real_name":"kvt_5_1","label":"rent","address_type":"kestrova","utime":1765700300}])")
        .arg(address('A'), address('B'));
}

inline QString transaction(int id, const QString& amount, const QString& paymentId = QStringLiteral("PAY-1"))
{
    return QStringLiteral(
        R"({"id":%1,"tr_type":"in","payment_id":"%2","status":"done","address":"%3","wallet_real_name":"kvt_5_1",)"
        R"("comment":"rent","amount":"%4","bank_fee":"0.26","amount_res":"25.24","utime":1765700400})")
        .arg(id)
        .arg(paymentId, address('C'), amount);
}

inline QString history(std::initializer_list<QString> records)
{
    return u'[' + QStringList(records).join(u',') + u']';
}

} // namespace replies

class RecordingNotifier : public Notifier {
public:
    void notify(const QString& name, const QString& body) override { notices.append(name + u'|' + body); }
    QStringList notices;
};

// A client whose service answers each operation from a table the test fills.
class LedgerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto transport
            = std::make_unique<FakeTransport>([this](const QString& url) -> std::optional<QByteArray> {
                  const QString type = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("type"));
                  bool held = false;
                  {
                      QMutexLocker lock(&m_mutex);
                      held = !m_heldType.isEmpty() && type == m_heldType;
                  }
                  if (held)
                      m_release.acquire();
                  QMutexLocker lock(&m_mutex);
                  if (type == m_lostType && m_lostAfter-- == 0)
                      return std::nullopt;
                  const QString wallet
                      = QUrlQuery(QUrl(url).query()).queryItemValue(QStringLiteral("wallet_real_name"));
                  const auto own = m_replies.constFind(type + u'|' + wallet);
                  return (own != m_replies.constEnd() ? *own : m_replies.value(type)).toUtf8();
              });
        m_transport = transport.get();
        auto notifier = std::make_unique<RecordingNotifier>();
        notices = notifier.get();
        client = std::make_unique<App>(std::move(transport), std::move(notifier));
        client->session().setNumberFormat(NumberFormat(QLocale::c()));
        client->kvt().range.reset();
        client->fiat().range.reset();
    }
    void TearDown() override { client.reset(); }

    void answer(const QString& type, const QString& reply)
    {
        QMutexLocker lock(&m_mutex);
        m_replies.insert(type, reply);
    }
    // The answer to a request of this type about one wallet.
    void answerFor(const QString& type, const QString& wallet, const QString& reply)
    {
        answer(type + u'|' + wallet, reply);
    }
    // The answer to the request of this type after `after` others is lost.
    void loseAnswer(const QString& type, int after = 0)
    {
        QMutexLocker lock(&m_mutex);
        m_lostType = type;
        m_lostAfter = after;
    }
    // Requests of this type wait for release() before they are answered.
    void holdAnswers(const QString& type)
    {
        QMutexLocker lock(&m_mutex);
        m_heldType = type;
    }
    void release(int requests = 1)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_heldType.clear();
        }
        m_release.release(requests);
    }
    void answerAll(const QString& wallets, const QString& addresses, const QString& history)
    {
        answer(QStringLiteral("get_kestrova_wallets"), wallets);
        answer(QStringLiteral("get_kestrova_wallet_addresses"), addresses);
        answer(QStringLiteral("listtransactions_kestrova"), history);
    }
    void run(std::function<void()> body)
    {
        client->tasks().start(std::move(body));
        ASSERT_TRUE(client->tasks().waitForIdle());
    }
    // The URLs sent since the last call, reduced to their queries.
    QList<QUrlQuery> sent()
    {
        QList<QUrlQuery> queries;
        const QStringList urls = m_transport->urls();
        for (qsizetype i = m_seen; i < urls.size(); ++i)
            queries.append(QUrlQuery(QUrl(urls[i]).query()));
        m_seen = urls.size();
        return queries;
    }
    // The same requests, whatever order the steps that need nothing of each
    // other took.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    // Whether the first request of `first` went out before any of `then`.
    static bool before(const QStringList& sent, const QString& first, const QString& then)
    {
        const qsizetype a = sent.indexOf(first);
        const qsizetype b = sent.indexOf(then);
        return a >= 0 && b >= 0 && a < b;
    }
    static QUrlQuery firstOf(const QList<QUrlQuery>& queries, const QString& type)
    {
        for (const QUrlQuery& query : queries) {
            if (query.queryItemValue(QStringLiteral("type")) == type)
                return query;
        }
        return {};
    }
    static QStringList types(const QList<QUrlQuery>& queries)
    {
        QStringList list;
        for (const QUrlQuery& query : queries)
            list << query.queryItemValue(QStringLiteral("type"));
        return list;
    }

    // R = 0.9, 1 BTC = 50000 USD, 1 PKOIN = 0.5 USD, network fees 0.0001 BTC and 0.000003 PKOIN.
    void knowRates()
    {
        Rates& rates = client->rates();
        rates.setKvtRate(0.9);
        rates.setBtcPerUsd(0.00002);
        rates.setUsdPerPkoin(0.5);
        rates.setBtcNetworkFee(0.0001);
        rates.setPkoinNetworkFee(0.000003);
    }
    // Fills a payment panel and ticks its calculator until the confirm button may be pressed.
    void fill(Member member, const QString& destination, const QString& amount)
    {
        Payments& payments = client->payments();
        PaymentSheet& panel = payments.sheet(member);
        panel.destination.setText(destination);
        panel.amount.setText(amount);
        payments.tick();
        ASSERT_TRUE(panel.view().checkBoxVisible) << panel.view().lines[0].toStdString();
        panel.confirmed.setValue(true);
        payments.tick();
        ASSERT_TRUE(panel.view().confirmVisible);
    }

    KvtLedger& kvt() { return client->kvt(); }
    FiatLedger& fiat() { return client->fiat(); }

    std::unique_ptr<App> client;
    RecordingNotifier* notices = nullptr;

private:
    FakeTransport* m_transport = nullptr;
    QMutex m_mutex;
    QHash<QString, QString> m_replies;
    QString m_lostType;
    QString m_heldType;
    QSemaphore m_release;
    int m_lostAfter = -1;
    qsizetype m_seen = 0;
};

} // namespace kestrova::test
