/*
 * Builds the JSON text that tests hand to the coin readers in place of live replies. Each function
 * fills numbered placeholders in a fixed template and does no escaping, so the caller's text lands
 * in the JSON exactly as given. List builders join single records with commas, and no records give
 * an empty array.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Node replies written the way the bundled service relays them.
namespace kestrova::test {

struct Output {
    QString txid;
    QString address;
    QString amount; // as the node writes it, e.g. "0.50000000"
    int confirmations = 0;
};

// The amount goes in without quotes, as a JSON number, so a caller can pass "\"x\"" to get a
// malformed record. The label stays empty and its exact spelling matters, because a test replaces
// it by text.
inline QString unspentRecord(const Output& o)
{
    return QStringLiteral(R"({"txid":"%1","vout":0,"address":"%2","label":"","scriptPubKey":"0014ab",)"
                          R"("amount":%3,"confirmations":%4,"spendable":true,"solvable":true,"safe":true})")
        .arg(o.txid, o.address, o.amount)
        .arg(o.confirmations);
}

inline QString unspentReply(const std::vector<Output>& outputs)
{
    QStringList records;
    for (const Output& o : outputs)
        records << unspentRecord(o);
    return QStringLiteral(R"({"result":[)") + records.join(u',')
        + QStringLiteral(R"(],"error":null,"id":"listunspent"})");
}

// The first arg call fills each %1 with the index, the second fills %2 and %3. With word "w",
// record 2 gets the real name "w_5_2" and is the one with its own passphrase; the others carry the
// quoted text "null", not a JSON null.
inline QString coinWallets(const QString& word, int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i) {
        records << QStringLiteral(
            R"({"id":%1,"userid":5,"wallet_display_name":"Wallet %1","wallet_real_name":"%2_5_%1",)"
            R"("passphrase":"%3","utime":1765700000})")
                       .arg(i)
                       .arg(word, i == 2 ? QStringLiteral("s3cret") : QStringLiteral("null"));
    }
    return u'[' + records.join(u',') + u']';
}

// The key becomes the name of the JSON field that holds the address, so one template serves
// replies that name it differently.
inline QString coinAddresses(const QString& key, int count)
{
    QStringList records;
    for (int i = 1; i <= count; ++i) {
        records << QStringLiteral(
            R"({"id":%1,"%2":"bc1qaddress%1","wallet_display_name":"Wallet 1",)"
            R"("wallet_real_name":"w","label":"label %1","address_type":"bech32","utime":1765700000})")
                       .arg(i)
                       .arg(key);
    }
    return u'[' + records.join(u',') + u']';
}

// Two groups of one address each; the second entry has no label element, so a reader meets both
// lengths.
inline const QString kTwoGroupings = QStringLiteral(R"([[["bc1qgroup1",0.1,"X"]],[["bc1qgroup2",0.5]]])");

// The amount fills %1 and the txid %2, the reverse of the parameter order.
inline QString coinHistory(const QString& txid, const QString& amount)
{
    return QStringLiteral(
        R"({"result":[{"address":"bc1qsender000000000000000000000000000000000","category":"receive",)"
        R"("amount":%1,"label":"","confirmations":3,"txid":"%2","bip125-replaceable":"no",)"
        R"("time":1765700400}],"error":null,"id":"listtransactions"})")
        .arg(amount, txid);
}

} // namespace kestrova::test
