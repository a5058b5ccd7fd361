#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kestrova {

// Whether a server's certificate chain (PEM, leaf first) is signed by the CA
// in `caFile`, is valid now and names `host`. Only that CA is trusted: the web
// view asks this for certificates its own trust store refused.
bool chainSignedByCa(const QList<QByteArray>& pemChain, const QString& caFile, const QString& host);

} // namespace kestrova
