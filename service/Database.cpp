/*
 * Opens the SQLite file, brings its tables up to date, and wraps prepared statements and nested
 * transactions over one shared connection. A Statement is prepared, bound, stepped and read column
 * by column; a failure to prepare or step becomes an exception. Transaction objects share the
 * connection's mutex and a depth counter: the outermost one begins and ends the SQL transaction,
 * the inner ones only count. Writes that belong together need a Transaction around them, as a lone
 * statement commits by itself.
 */
#include "Database.h"

#include <stdexcept>

namespace kestrova::service {

namespace {

// IF NOT EXISTS leaves an existing table as it is, so a column added to this text reaches new
// databases only. Columns for existing ones go through addColumn in the constructor.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS users(
  id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE, name TEXT NOT NULL, pass_hash TEXT NOT NULL,
  language TEXT NOT NULL, active INTEGER NOT NULL, iban TEXT NOT NULL DEFAULT '', holders_name TEXT NOT NULL DEFAULT '',
  activation_code TEXT, reset_code TEXT, reset_expires INTEGER, created INTEGER NOT NULL, system INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tokens(token_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS kvt_wallets(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, display_name TEXT NOT NULL, real_name TEXT NOT NULL UNIQUE,
  pass_hash TEXT, marker TEXT, balance INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS kvt_addresses(
  id INTEGER PRIMARY KEY, wallet_id INTEGER NOT NULL, address TEXT NOT NULL UNIQUE, label TEXT, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS kvt_history(
  id INTEGER PRIMARY KEY, wallet_id INTEGER NOT NULL, tr_type TEXT NOT NULL, payment_id TEXT NOT NULL,
  status TEXT NOT NULL, address TEXT NOT NULL, comment TEXT, amount INTEGER NOT NULL, bank_fee INTEGER NOT NULL,
  amount_res INTEGER NOT NULL, utime INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS node_wallets(
  id INTEGER PRIMARY KEY, coin TEXT NOT NULL, user_id INTEGER NOT NULL, display_name TEXT NOT NULL,
  real_name TEXT NOT NULL, pass_hash TEXT, marker TEXT, created INTEGER NOT NULL,
  rescan_until INTEGER NOT NULL DEFAULT 0, UNIQUE(coin, real_name));
CREATE TABLE IF NOT EXISTS node_addresses(
  id INTEGER PRIMARY KEY, wallet_id INTEGER NOT NULL, coin TEXT NOT NULL, address TEXT NOT NULL,
  private_key TEXT NOT NULL, script TEXT NOT NULL, address_type TEXT NOT NULL, label TEXT, created INTEGER NOT NULL, hidden INTEGER NOT NULL DEFAULT 0,
  UNIQUE(coin, address));
CREATE TABLE IF NOT EXISTS utxos(
  id INTEGER PRIMARY KEY, coin TEXT NOT NULL, wallet_id INTEGER NOT NULL, txid TEXT NOT NULL, vout INTEGER NOT NULL,
  address TEXT NOT NULL, amount INTEGER NOT NULL, time INTEGER NOT NULL, spent INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS node_txs(
  id INTEGER PRIMARY KEY, coin TEXT NOT NULL, wallet_id INTEGER NOT NULL, txid TEXT NOT NULL, vout INTEGER NOT NULL,
  category TEXT NOT NULL, address TEXT NOT NULL, amount INTEGER NOT NULL, fee INTEGER, label TEXT, comment TEXT,
  time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS address_links(coin TEXT NOT NULL, address TEXT NOT NULL, root TEXT NOT NULL,
  PRIMARY KEY(coin, address));
CREATE TABLE IF NOT EXISTS credits(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, coin TEXT NOT NULL, amount INTEGER NOT NULL,
  remaining INTEGER NOT NULL, fee INTEGER NOT NULL DEFAULT 0, source_wallet_id INTEGER, purpose TEXT NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS payouts(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, coin TEXT NOT NULL, amount INTEGER NOT NULL,
  usd REAL NOT NULL, rounding_usd REAL NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS invoices(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, currency TEXT NOT NULL, amount_cents INTEGER NOT NULL,
  amount_currency TEXT NOT NULL, comment TEXT, utime INTEGER NOT NULL, created INTEGER NOT NULL,
  paid INTEGER, reported INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS bank_history(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, cost_cents INTEGER NOT NULL, commission TEXT NOT NULL,
  description TEXT, transaction_id TEXT NOT NULL, bot TEXT NOT NULL, quittance TEXT NOT NULL,
  card_mask TEXT NOT NULL, to_card TEXT NOT NULL, utime INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS scheduled(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, currency TEXT NOT NULL, address TEXT NOT NULL,
  amount TEXT NOT NULL, description TEXT NOT NULL, created INTEGER NOT NULL, done INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS totals(name TEXT PRIMARY KEY, amount INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS request_replies(user_id INTEGER NOT NULL, request_id TEXT NOT NULL,
  reply TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY(user_id, request_id));
CREATE INDEX IF NOT EXISTS request_replies_created ON request_replies(created);
)SQL";

} // namespace

Statement::Statement(sqlite3* db, const char* sql)
    : db_(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("prepare: ") + sqlite3_errmsg(db));
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    sqlite3_bind_double(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once. The string may be a temporary that is
    // gone before step(), as in the const char* overload.
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int index, std::nullopt_t)
{
    sqlite3_bind_null(stmt_, index);
    return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& value)
{
    return value ? bind(index, *value) : bind(index, std::nullopt);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::run()
{
    while (step()) { }
}

std::int64_t Statement::i64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

double Statement::f64(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

std::string Statement::text(int column) const
{
    // The length is read after this call, which may first convert the value to UTF-8. A NULL
    // column gives an empty string; optText tells the two apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::optText(int column) const
{
    // Asked before text(), because the column type SQLite reports is undefined once a read has
    // converted the value.
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Database::Database(const std::string& path)
{
    if (sqlite3_open_v2(
            path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails. Its message is copied before the
        // close, which frees it.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open database " + path + ": " + message);
    }
    // Set before the first statement, since another process may hold the file: this one then waits
    // up to 10 seconds instead of failing at once.
    sqlite3_busy_timeout(db_, 10000);
    // The journal mode cannot change to WAL inside a transaction, so this comes before BEGIN.
    execRaw("PRAGMA journal_mode=WAL;");
    execRaw("PRAGMA synchronous=NORMAL;");
    std::lock_guard lock(mutex_);
    // Taking the write lock first keeps two processes that start together from both finding a
    // column missing; the second waits, then sees what the first added.
    execRaw("BEGIN IMMEDIATE;");
    execRaw(kSchema);
    // What a credit was worth when it was opened, and the prices it was valued at.
    for (const char* column : { "usd", "usd_left", "usd_per_kvt", "usd_per_btc", "usd_per_pkoin" })
        addColumn("credits", column, "REAL");
    // The fee a credit's transfer paid, the amount given back from it, and
    // the invoice whose payment opened it.
    addColumn("credits", "fee_paid", "INTEGER");
    // SQLite adds a NOT NULL column only with a non-null default, which the rows already there
    // then show.
    addColumn("credits", "returned", "INTEGER NOT NULL DEFAULT 0");
    addColumn("credits", "invoice_id", "INTEGER");
    // The kind of credit a payout settled.
    addColumn("payouts", "purpose", "TEXT");
    // What a request id was first used for.
    addColumn("request_replies", "digest", "TEXT");
    execRaw("COMMIT;");
}

Database::~Database()
{
    // sqlite3_close refuses while a statement is not finalized, so a Statement must be gone before
    // its Database.
    sqlite3_close(db_);
}

void Database::execRaw(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("sql: " + message);
    }
}

void Database::addColumn(const char* table, const char* column, const char* declaration)
{
    // Table and column names come from the code, never from a request.
    auto s = query(("SELECT 1 FROM pragma_table_info('" + std::string(table) + "') WHERE name=?").c_str(),
        std::string(column));
    // SQLite's ADD COLUMN fails when the column exists, hence the look-up first.
    if (!s.step())
        execRaw(("ALTER TABLE " + std::string(table) + " ADD COLUMN " + column + " " + declaration).c_str());
}

// The value belongs to the connection, not to a thread: read it right after the insert, inside a
// Transaction, or another thread's insert may replace it.
std::int64_t Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

std::int64_t Database::changes() const
{
    return sqlite3_changes64(db_);
}

std::string Database::setting(const std::string& key, const std::string& fallback)
{
    auto s = query("SELECT value FROM settings WHERE key=?", key);
    return s.step() ? s.text(0) : fallback;
}

void Database::setSetting(const std::string& key, const std::string& value)
{
    exec("INSERT INTO settings(key,value) VALUES(?,?) ON CONFLICT(key) DO UPDATE SET value=excluded.value",
        key, value);
}

Database::Transaction::Transaction(Database& db)
    : db_(db)
    , lock_(db.mutex_)
{
    // The initializer list has taken the mutex, so depth_ is read under it. If BEGIN throws,
    // depth_ is unchanged and the lock is released.
    if (db_.depth_ == 0)
        db_.execRaw("BEGIN IMMEDIATE;");
    ++db_.depth_;
}

Database::Transaction::~Transaction()
{
    // An inner transaction left without commit only lowers the count; the outermost one decides on
    // its writes too. Errors are swallowed because a destructor must not throw.
    if (!done_ && --db_.depth_ == 0) {
        try {
            db_.execRaw("ROLLBACK;");
        } catch (...) {
        }
    }
}

void Database::Transaction::commit()
{
    if (done_)
        return;
    // Set before COMMIT runs, so that the destructor does not lower depth_ a second time if it
    // throws. The mutex stays held until the object is destroyed.
    done_ = true;
    // With two nested transactions the inner commit takes depth_ from 2 to 1 and stops here; the
    // outer one takes it to 0 and commits both.
    if (--db_.depth_ != 0)
        return;
    try {
        db_.execRaw("COMMIT;");
    } catch (...) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail. The
        // caller still gets the first error.
        try {
            db_.execRaw("ROLLBACK;");
        } catch (...) {
        }
        throw;
    }
}

} // namespace kestrova::service
