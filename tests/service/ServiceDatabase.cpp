/*
 * Opens service.db in a data folder for one statement and closes it before returning, so no
 * connection outlives a call.
 */
#include "ServiceDatabase.h"

#include <sqlite3.h>

namespace kestrova::test {

long long sqlCount(const QString& dataDir, const std::string& sql)
{
    sqlite3* db = nullptr;
    long long count = -1;
    if (sqlite3_open_v2(QString(dataDir + QStringLiteral("/service.db")).toStdString().c_str(), &db,
            SQLITE_OPEN_READWRITE, nullptr)
        == SQLITE_OK) {
        sqlite3_busy_timeout(db, 10000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
            sqlite3_finalize(stmt);
        }
    }
    // Stands outside the branch because a failed open can still hand back a handle.
    sqlite3_close(db);
    return count;
}

} // namespace kestrova::test
