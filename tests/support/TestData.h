/*
 * Loads files from the test data folder as bytes or as a JSON array.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace kestrova::test {

inline QByteArray readTestData(const QString& name)
{
    QFile file(QStringLiteral(KESTROVA_TESTDATA_DIR "/") + name);
    // A file that cannot be opened gives empty bytes, which readJsonArray turns into an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QJsonArray readJsonArray(const QString& name)
{
    return QJsonDocument::fromJson(readTestData(name)).array();
}

} // namespace kestrova::test
