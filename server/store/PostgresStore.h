#pragma once
// The store in a PostgreSQL database, for when players outgrow one machine. A small pool of
// connections serves the threads of the process; each connection prepares every statement once.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <string>
#include <vector>

#include "server/store/CloudStore.h"

namespace gs::cloud {

class PostgresStore : public CloudStore {
  public:
    // Connects `connections` times to the URL (postgresql://…) and creates the tables when
    // missing; throws StoreError when the server cannot be reached.
    PostgresStore(const std::string& url, int connections);
    ~PostgresStore() override;
    PostgresStore(const PostgresStore&) = delete;
    PostgresStore& operator=(const PostgresStore&) = delete;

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
    class Lease;
    // Runs `work` in one transaction on a pooled connection and commits it; database failures
    // come out as StoreError.
    template <class Work>
    auto InTransaction(Work&& work);
    std::optional<UserRecord> OneUser(const char* sql, const std::string& key);

    std::string url_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace gs::cloud
