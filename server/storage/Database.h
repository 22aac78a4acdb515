#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// A thin layer over SQLite. Every failure is a std::runtime_error.
namespace server {

class Statement {
public:
    Statement(sqlite3* connection, const std::string& sql);

    /// Each call fills the next "?".
    Statement& bind(std::int64_t value);
    Statement& bind(const std::string& value);

    /// Runs up to the next row; false when there is none.
    bool step();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    void check(int result) const;

    sqlite3* _connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
    int _boundCount = 0;
};

/// For one thread at a time.
class Database {
public:
    explicit Database(const std::string& path);

    template <typename... Values>
    Statement query(const std::string& sql, const Values&... values) {
        Statement statement(_connection.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    template <typename... Values>
    void run(const std::string& sql, const Values&... values) {
        query(sql, values...).step();
    }

    /// The version of the data that is stored with it, 0 at first.
    int version();
    void setVersion(int version);

    /// Moves what the write-ahead log holds into the database file and empties the log, so that no page that was
    /// overwritten stays in either. Throws when another connection keeps it from finishing.
    void clearLog();

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

/// Rolls back at the end of its scope unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Returns once the changes are on the disk.
    void commit();

private:
    Database& _database;
    bool _isCommitted = false;
};

}  // namespace server
