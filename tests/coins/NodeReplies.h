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

} // namespace kestrova::test
