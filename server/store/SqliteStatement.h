#pragma once
// One prepared SQLite statement: values are bound by position, never pasted into the text.
// Reset on destruction, so a cached statement is ready for its next use.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace gs::cloud {

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int position, std::string_view text);
    SqliteStatement& BindBlob(int position, std::string_view bytes);
    SqliteStatement& Bind(int position, int64_t number);
    // True while a row is ready; throws StoreError on a failure.
    bool Step();
    // Runs to the end.
    void Run();
    std::string Text(int column) const;
    int64_t Int(int column) const;
    // Rows the last statement changed.
    int Changes() const;

  private:
    void Check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

}  // namespace gs::cloud
