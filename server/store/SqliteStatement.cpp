/*
 * Wraps a borrowed sqlite3_stmt for one use: bind values, step through rows, read columns, and
 * leave the statement reset. It does not finalize the statement, whose owner must outlive it.
 */
#include "server/store/SqliteStatement.h"

#include <fmt/format.h>

#include "server/store/CloudStore.h"

namespace gs::cloud {

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* statement)
    : db_(db), statement_(statement) {}

SqliteStatement::~SqliteStatement() {
    // Resetting alone would keep the old bindings, and with them SQLite's copies of the bound
    // values.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void SqliteStatement::Check(int code) const {
    if (code != SQLITE_OK) throw StoreError(fmt::format("sqlite: {}", sqlite3_errmsg(db_)));
}

SqliteStatement& SqliteStatement::Bind(int position, std::string_view text) {
    // Positions count from 1, columns from 0. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
    // view may end right after the call.
    Check(sqlite3_bind_text(statement_, position, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int position, std::string_view bytes) {
    Check(sqlite3_bind_blob(statement_, position, bytes.data(), static_cast<int>(bytes.size()),
                            SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int position, int64_t number) {
    Check(sqlite3_bind_int64(statement_, position, number));
    return *this;
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw StoreError(fmt::format("sqlite: {}", sqlite3_errmsg(db_)));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::string SqliteStatement::Text(int column) const {
    // Reading as a blob returns text and binary data alike, zero bytes included. An empty blob
    // gives a null pointer.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes == nullptr ? std::string() : std::string(bytes, static_cast<size_t>(size));
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

// The count belongs to the connection, so read it before another statement changes rows.
int SqliteStatement::Changes() const { return sqlite3_changes(db_); }

}  // namespace gs::cloud
