#pragma once
// The store in one SQLite file (the default). One connection serves the process under a lock;
// other processes on the same file wait for SQLite's own lock (WAL journal, busy time-out).
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>

#include "server/store/CloudStore.h"
#include "server/store/SqliteStatement.h"

namespace gs::cloud {

class SqliteStore : public CloudStore {
  public:
    // Opens (creating when missing) the file and its tables; throws StoreError naming the file.
    explicit SqliteStore(const std::string& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool AddUser(const UserRecord& user) override;
    std::optional<UserRecord> UserByName(const std::string& name) override;
    std::optional<UserRecord> UserById(const std::string& id) override;
    bool DeleteUser(const std::string& name) override;
    std::vector<UserRecord> Users() override;
    void AddToken(const std::string& tokenHash, const std::string& userId, int64_t expiresAt,
                  int64_t now) override;
    std::optional<std::string> TokenUser(const std::string& tokenHash, int64_t now) override;
    void DeleteToken(const std::string& tokenHash) override;
    void AddSave(const std::string& userId, const SaveMeta& save, const std::string& file) override;
    std::vector<SaveMeta> Saves(const std::string& userId) override;
    std::optional<std::string> SaveFile(const std::string& userId,
                                        const std::string& saveId) override;
    bool DeleteSave(const std::string& userId, const std::string& saveId) override;
    bool AddCode(const std::string& code, const std::string& itemId) override;
    std::vector<CodeRecord> Codes() override;
    std::optional<std::string> TakeCode(const std::string& code) override;
    void AddMail(const MailRecord& mail) override;
    std::vector<MailRecord> Mail() override;
    int64_t CountAttempt(const std::string& address, int64_t windowStart) override;
    int64_t FirstPlaySeen(const std::string& userId, int64_t day, int64_t now) override;

  private:
    // A cached prepared statement; call with mutex_ held.
    SqliteStatement Prepare(const char* sql);
    void Execute(const char* script);
    std::optional<UserRecord> OneUser(const char* sql, const std::string& key);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace gs::cloud
