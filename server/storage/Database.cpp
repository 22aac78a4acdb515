/*
 * Wraps SQLite so that a failing call throws and handles are released by their owners. Statements
 * prepare, bind from left to right and step; each of these results passes through one check, which
 * turns a lock held elsewhere into a message naming the program. A transaction takes the write
 * lock when it begins and rolls back in its destructor unless `commit` succeeded.
 */
#include "server/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace server {
namespace {

/// How long to wait for another server that works on the same file.
constexpr int kBusyTimeoutMs = 2000;

/// Another process that holds a lock on the file, or 0.
pid_t lockHolder(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return 0;
    }
    struct flock asked {};
    // Asks whether a write lock on the whole file could be had, as start and length are zero. A
    // write lock conflicts with read locks too, so either kind reveals its holder. The caller's
    // own locks are not reported.
    asked.l_type = F_WRLCK;
    asked.l_whence = SEEK_SET;
    const bool isKnown = fcntl(descriptor, F_GETLK, &asked) == 0 && asked.l_type != F_UNLCK;
    close(descriptor);
    return isKnown ? asked.l_pid : 0;
}

/// Says which program keeps the server from the database, so that the one who runs it knows what to close.
std::string heldMessage(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    const std::string path = file != nullptr ? file : "";
    pid_t holder = 0;
    // In WAL mode SQLite places its working locks on the -shm file, so both are tried; the first
    // holder found is kept.
    for (const std::string& locked : {path, path + "-shm"}) {
        holder = holder != 0 ? holder : lockHolder(locked);
    }
    std::string name;
    // Linux reports -1 for a lock that belongs to an open file description rather than to a
    // process, and then there is no name to read.
    if (holder > 0) {
        std::ifstream comm("/proc/" + std::to_string(holder) + "/comm");
        std::getline(comm, name);
    }
    const std::string program = name.empty() ? (holder > 0 ? "process " + std::to_string(holder) : "")
                                             : name + " (process " + std::to_string(holder) + ")";
    if (program.empty()) {
        return "another program is writing the database " + path +
               ": close whatever has it open, such as another server on the same data folder, and try again";
    }
    return "another program, " + program + ", is writing the database " + path + ": it must close the database (or " +
           "be ended) before this server can use it";
}

}  // namespace

Statement::Statement(sqlite3* connection, const std::string& sql)
    : _connection(connection), _statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    // Handed over only after the check: a failed prepare leaves a null pointer, so nothing is lost
    // when it throws.
    _statement.reset(statement);
}

// Parameters count from 1, so the first value bound is ?1.
Statement& Statement::bind(std::int64_t value) {
    check(sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
    return *this;
}

Statement& Statement::bind(const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the argument may be a temporary.
    check(sqlite3_bind_text64(_statement.get(), ++_boundCount, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(_statement.get());
    check(result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(_statement.get(), column);
    // NULL becomes an empty text. The bytes belong to the statement and may go with its next step,
    // hence the copy.
    return bytes == nullptr ? "" : reinterpret_cast<const char*>(bytes);
}

void Statement::check(int result) const {
    // The low byte holds the primary code: an extended one such as SQLITE_BUSY_SNAPSHOT, 517, also
    // gives 5.
    if ((result & 0xff) == SQLITE_BUSY) {
        throw std::runtime_error(heldMessage(_connection));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection));
    }
}

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Owned before the result is looked at, since SQLite usually returns a connection even when
    // opening fails, and it must be closed.
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        throw std::runtime_error("cannot open " + path + ": " + sqlite3_errstr(result));
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    run("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit, so that a commit outlasts a power cut.
    run("PRAGMA synchronous = FULL");
}

int Database::version() {
    Statement row = query("PRAGMA user_version");
    row.step();
    return static_cast<int>(row.integer(0));
}

void Database::setVersion(int version) {
    run("PRAGMA user_version = " + std::to_string(version));
}

void Database::clearLog() {
    bool isBusy = false;
    {
        Statement result = query("PRAGMA wal_checkpoint(TRUNCATE)");
        result.step();
        // The first column is 1 when the checkpoint could not finish.
        isBusy = result.integer(0) != 0;
    }
    if (isBusy) {
        throw std::runtime_error("cannot empty the database's log while another program reads it");
    }
}

Transaction::Transaction(Database& database) : _database(database) {
    // IMMEDIATE takes the write lock now, so a wait for another writer comes before any work is
    // done.
    _database.run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!_isCommitted) {
        // Bypasses `run` and ignores the result, because an exception leaving a destructor would
        // end the program.
        sqlite3_exec(_database._connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    _database.run("COMMIT");
    // Set last: if COMMIT throws, the destructor still rolls back.
    _isCommitted = true;
}

}  // namespace server
