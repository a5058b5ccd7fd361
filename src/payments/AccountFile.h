#pragma once

#include <QJsonArray>
#include <QString>

namespace kestrova::accountfile {

// A file of the user's that keeps one list per account (the lower-case
// e-mail), read whole and written whole through a temporary file, readable by
// its owner alone. An empty list removes the account's entry.
QJsonArray read(const QString& path, const QString& account);
bool write(const QString& path, const QString& account, const QJsonArray& list);

} // namespace kestrova::accountfile
