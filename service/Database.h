/*
 * Declares the typed layer through which code uses one SQLite connection. query() prepares and
 * binds in one call and returns the Statement for the caller to step; exec() and scalar() build on
 * it for work without result rows and for a single integer. These calls do not take the mutex
 * themselves, so code that needs several statements to act as one holds a Transaction meanwhile.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace kestrova::service {

// One prepared statement; values are always bound, never spliced into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Lets query() return its Statement by value. The source's stmt_ is cleared so that only one
    // of the two finalizes it.
    Statement(Statement&& other) noexcept
        : db_(other.db_)
        , stmt_(other.stmt_)
    {
        other.stmt_ = nullptr;
    }
    Statement& operator=(Statement&&) = delete;

    Statement& bind(int index, std::int64_t value);
    // Without this overload an int would convert equally well to int64_t and to double, and the
    // call would be ambiguous.
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, const char* value) { return bind(index, std::string(value)); }
    // A bare nullopt would otherwise fit both optional overloads.
    Statement& bind(int index, std::nullopt_t);
    Statement& bind(int index, const std::optional<std::string>& value);
    Statement& bind(int index, std::optional<std::int64_t> value)
    {
        return value ? bind(index, *value) : bind(index, std::nullopt);
    }

    template <typename... Args> Statement& bindAll(Args&&... args)
    {
        // SQLite numbers parameters from 1, and the comma fold runs left to right: bindAll("a", 5)
        // binds "a" to 1 and 5 to 2.
        int index = 1;
        (bind(index++, std::forward<Args>(args)), ...);
        return *this;
    }

    bool step(); // true while a row is available
    void run(); // steps to completion
    std::int64_t i64(int column) const;
    double f64(int column) const;
    std::string text(int column) const;
    std::optional<std::string> optText(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Serialises this process's work and takes the write lock of the file, so a
    // command run beside the server waits its turn.
    class Transaction {
    public:
        explicit Transaction(Database& db);
        ~Transaction();
        void commit();

    private:
        Database& db_;
        // The mutex is recursive so that a method holding a Transaction can call another that
        // opens its own.
        std::unique_lock<std::recursive_mutex> lock_;
        bool done_ = false;
    };

    // Relies on C++17 building the result in place, as the class can be neither copied nor moved.
    Transaction transaction() { return Transaction(*this); }

    template <typename... Args> Statement query(const char* sql, Args&&... args)
    {
        Statement s(db_, sql);
        s.bindAll(std::forward<Args>(args)...);
        return s;
    }

    template <typename... Args> void exec(const char* sql, Args&&... args)
    {
        query(sql, std::forward<Args>(args)...).run();
    }

    // Reads the first row only. No row and a NULL first column both give nullopt.
    template <typename... Args> std::optional<std::int64_t> scalar(const char* sql, Args&&... args)
    {
        auto s = query(sql, std::forward<Args>(args)...);
        if (!s.step() || s.isNull(0))
            return std::nullopt;
        return s.i64(0);
    }

    std::int64_t lastInsertId() const;
    std::int64_t changes() const; // rows the last statement changed
    std::string setting(const std::string& key, const std::string& fallback = {});
    void setSetting(const std::string& key, const std::string& value);

private:
    void execRaw(const char* sql);
    void addColumn(const char* table, const char* column, const char* declaration);

    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
    int depth_ = 0; // nesting of Transaction objects, guarded by mutex_
};

} // namespace kestrova::service
