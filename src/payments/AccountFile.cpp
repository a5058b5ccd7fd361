/*
 * Keeps one JSON object per file, keyed by account, so changing one list means reading the whole
 * object and writing it back.
 */
#include "payments/AccountFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace kestrova::accountfile {

namespace {

QJsonObject readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that does not open or parse gives an empty object, which read turns into an empty
    // list.
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

QJsonArray read(const QString& path, const QString& account)
{
    return readAll(path).value(account).toArray();
}

bool write(const QString& path, const QString& account, const QJsonArray& list)
{
    QJsonObject all = readAll(path);
    if (list.isEmpty())
        all.remove(account);
    else
        all.insert(account, list);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Permissions are narrowed before any content is written, and the old file is replaced only at
    // commit.
    return file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(QJsonDocument(all).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
}

} // namespace kestrova::accountfile
