/*
 * Keeps the service's data in PostgreSQL through a fixed pool of connections. A public call passes
 * a lambda to InTransaction, which borrows a connection through a Lease, runs the lambda in a
 * transaction, commits and returns the result; the Lease then puts the connection back and wakes a
 * waiting thread. The lambdas reach the database through Run, which finds statements by the names
 * Connect prepared them under. The idle list is the state the threads share, guarded by mutex_.
 * The constructor fills the pool and creates the tables before any call can run.
 */
#include "server/store/PostgresStore.h"

#include <fmt/format.h>

#include "server/store/StoreQueries.h"

namespace gs::cloud {

namespace {

// IF NOT EXISTS leaves a table that is already there as it is, so editing a column here does not
// change an existing database. The seq columns record insertion order, which the text ids cannot
// give, and saves_by_user covers one user's saves in that order. Nothing ties the tables together
// by foreign keys, so rows that belong to a user have to be deleted explicitly.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    nickname TEXT NOT NULL, minor INTEGER NOT NULL, verified INTEGER NOT NULL,
    created_at BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_at BIGINT NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at);
CREATE TABLE IF NOT EXISTS saves (
    seq BIGSERIAL PRIMARY KEY, id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,
    name TEXT NOT NULL, summary TEXT NOT NULL, modified_at TEXT NOT NULL,
    played_time BIGINT NOT NULL, progress_value BIGINT NOT NULL, created_at BIGINT NOT NULL,
    file BYTEA NOT NULL);
CREATE INDEX IF NOT EXISTS saves_by_user ON saves (user_id, seq);
CREATE TABLE IF NOT EXISTS codes (code TEXT PRIMARY KEY, item_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mail (
    seq BIGSERIAL PRIMARY KEY, id TEXT NOT NULL UNIQUE, title TEXT NOT NULL,
    body TEXT NOT NULL, type TEXT NOT NULL, reward_num TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS redeem_attempts (
    address TEXT NOT NULL, window_start BIGINT NOT NULL, tries BIGINT NOT NULL,
    PRIMARY KEY (address, window_start));
CREATE TABLE IF NOT EXISTS play_days (
    user_id TEXT NOT NULL, day BIGINT NOT NULL, first_seen BIGINT NOT NULL,
    PRIMARY KEY (user_id, day));
)sql";

// Serialises table creation between instances starting at the same moment.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(7151)";

// A statement must be listed here before Run can use it. The order is free, because Connect and
// Run both derive the name from the same position.
constexpr const char* kAllQueries[] = {
    queries::kAddUser,         queries::kUserByName,      queries::kUserById,
    queries::kUsers,           queries::kDeleteUser,      queries::kDeleteUserTokens,
    queries::kDeleteUserSaves, queries::kDeleteUserPlays, queries::kDropExpiredTokens,
    queries::kAddToken,        queries::kTokenUser,       queries::kDeleteToken,
    queries::kAddSave,         queries::kSaves,           queries::kSaveFile,
    queries::kDeleteSave,      queries::kAddCode,         queries::kCodes,
    queries::kTakeCode,        queries::kAddMail,         queries::kMail,
    queries::kDropOldAttempts, queries::kCountAttempt,    queries::kFirstPlaySeen,
};

// A statement's name on the connection: its place in kAllQueries.
std::string NameOf(const char* sql) {
    // Compares pointers, not text: callers must pass the queries:: constant itself, since a copy
    // of the same SQL would not be found. The third entry, kUserById, gets the name "q2".
    for (size_t i = 0; i < std::size(kAllQueries); ++i) {
        if (kAllQueries[i] == sql) return fmt::format("q{}", i);
    }
    throw StoreError("statement not prepared");
}

std::unique_ptr<pqxx::connection> Connect(const std::string& url) {
    auto connection = std::make_unique<pqxx::connection>(url);
    // Prepared statements belong to one connection, so a replacement connection has to go through
    // here as well before Run can use it.
    for (const char* sql : kAllQueries) connection->prepare(NameOf(sql), sql);
    return connection;
}

// Arguments fill the statement's parameters in the order given, so they must follow the numbering
// in the SQL.
template <class... Args>
pqxx::result Run(pqxx::work& work, const char* sql, Args&&... args) {
    return work.exec_prepared(NameOf(sql), std::forward<Args>(args)...);
}

// Reads by position, so the queries whose rows end up here must select id, name, password hash,
// nickname, minor, verified and creation time in this order. The two flags are stored as integers,
// where anything but 0 means true.
UserRecord ReadUser(const pqxx::row& row) {
    return UserRecord{row[0].as<std::string>(),  row[1].as<std::string>(),
                      row[2].as<std::string>(),  row[3].as<std::string>(),
                      row[4].as<int64_t>() != 0, row[5].as<int64_t>() != 0,
                      row[6].as<int64_t>()};
}

}  // namespace

// One pooled connection, handed back when the lease ends.
class PostgresStore::Lease {
  public:
    // Blocks without a time limit until a connection is idle. The predicate is checked again after
    // a wake-up, because another thread may have taken the returned connection first.
    explicit Lease(PostgresStore& store) : store_(store) {
        std::unique_lock lock(store_.mutex_);
        store_.returned_.wait(lock, [this] { return !store_.idle_.empty(); });
        connection_ = std::move(store_.idle_.back());
        store_.idle_.pop_back();
    }
    // Runs on exceptions too, so a failed call does not shrink the pool. The vector has held the
    // whole pool before and keeps its capacity, so push_back need not allocate here. The lock ends
    // before the notification, so the woken thread does not run straight into a held mutex.
    ~Lease() {
        {
            std::lock_guard lock(store_.mutex_);
            store_.idle_.push_back(std::move(connection_));
        }
        store_.returned_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    pqxx::connection& Connection() { return *connection_; }
    // A connection the server dropped is replaced before the next use.
    void Renew() { connection_ = Connect(store_.url_); }

  private:
    PostgresStore& store_;
    std::unique_ptr<pqxx::connection> connection_;
};

// Connections are opened one after another, and the first one also creates the tables. No lock is
// needed, as no other thread can know the object yet. If a step throws, the connections opened so
// far are closed with idle_.
PostgresStore::PostgresStore(const std::string& url, int connections) : url_(url) {
    try {
        for (int i = 0; i < connections; ++i) idle_.push_back(Connect(url_));
        pqxx::work schema(*idle_.front());
        // The lock lasts until the transaction ends, so it must be taken in the same transaction
        // as the table creation. A second instance waits here until the first has committed and
        // then finds the tables present.
        schema.exec(kSchemaLock);
        schema.exec(kSchema);
        schema.commit();
    } catch (const std::exception& error) {
        throw StoreError(fmt::format("PostgreSQL: {}", error.what()));
    }
}

PostgresStore::~PostgresStore() = default;

// The return type is deduced, so this definition must stand before the methods that use it. The
// work must return a value, because the result is stored before the commit; that is why methods
// returning void still return the result of Run. Work must not call another public method of the
// store: that would lease a second connection while holding the first, and with a pool of one it
// would wait forever.
template <class Work>
auto PostgresStore::InTransaction(Work&& work) {
    // Declared outside the try block so that it outlives the transaction. By the time a handler
    // runs, the transaction is gone and its connection may be replaced.
    Lease lease(*this);
    try {
        pqxx::work transaction(lease.Connection());
        auto result = work(transaction);
        // When the work throws, this is not reached and the transaction's destructor rolls the
        // changes back.
        transaction.commit();
        return result;
    } catch (const pqxx::broken_connection& error) {
        // The work is not repeated on the new connection; the caller gets an error either way. If
        // reconnecting fails, the lease still holds the old connection and returns it, so the pool
        // keeps its size and the next user of that connection comes through here again.
        try {
            lease.Renew();
        } catch (const std::exception&) {
            // The server is still away; the next call tries again.
        }
        throw StoreError(fmt::format("PostgreSQL connection lost: {}", error.what()));
    } catch (const pqxx::failure& error) {
        throw StoreError(fmt::format("PostgreSQL: {}", error.what()));
    }
}

bool PostgresStore::AddUser(const UserRecord& user) {
    return InTransaction([&](pqxx::work& work) {
        // The flags go out as 0 or 1 because their columns are INTEGER, which would not accept a
        // boolean's text form. The result is false when the insert touched no row; an error raised
        // by the server comes out as StoreError instead.
        return Run(work, queries::kAddUser, user.id, user.name, user.passwordHash, user.nickname,
                   int64_t{user.minor}, int64_t{user.verified}, user.createdAt)
                   .affected_rows() == 1;
    });
}

std::optional<UserRecord> PostgresStore::OneUser(const char* sql, const std::string& key) {
    // The return type is spelled out because nullopt and a UserRecord would otherwise be deduced
    // as two different types.
    return InTransaction([&](pqxx::work& work) -> std::optional<UserRecord> {
        const pqxx::result rows = Run(work, sql, key);
        if (rows.empty()) return std::nullopt;
        return ReadUser(rows[0]);
    });
}

std::optional<UserRecord> PostgresStore::UserByName(const std::string& name) {
    return OneUser(queries::kUserByName, name);
}

std::optional<UserRecord> PostgresStore::UserById(const std::string& id) {
    return OneUser(queries::kUserById, id);
}

// Looks the account up inside the same transaction instead of calling UserByName, which would
// lease another connection. The deletes go by id, and they take effect together or not at all.
bool PostgresStore::DeleteUser(const std::string& name) {
    return InTransaction([&](pqxx::work& work) {
        const pqxx::result rows = Run(work, queries::kUserByName, name);
        if (rows.empty()) return false;
        const std::string id = rows[0][0].as<std::string>();
        for (const char* sql : {queries::kDeleteUserTokens, queries::kDeleteUserSaves,
                                queries::kDeleteUserPlays, queries::kDeleteUser}) {
            Run(work, sql, id);
        }
        return true;
    });
}

std::vector<UserRecord> PostgresStore::Users() {
    return InTransaction([&](pqxx::work& work) {
        std::vector<UserRecord> users;
        for (const pqxx::row& row : Run(work, queries::kUsers)) users.push_back(ReadUser(row));
        return users;
    });
}

void PostgresStore::AddToken(const std::string& tokenHash, const std::string& userId,
                             int64_t expiresAt, int64_t now) {
    InTransaction([&](pqxx::work& work) {
        // Clearing expired sign-ins whenever one is added keeps the table from growing without a
        // separate clean-up job.
        Run(work, queries::kDropExpiredTokens, now);
        return Run(work, queries::kAddToken, tokenHash, userId, expiresAt);
    });
}

std::optional<std::string> PostgresStore::TokenUser(const std::string& tokenHash, int64_t now) {
    return InTransaction([&](pqxx::work& work) -> std::optional<std::string> {
        // An expired sign-in and an unknown one both give no row, so the caller cannot tell them
        // apart.
        const pqxx::result rows = Run(work, queries::kTokenUser, tokenHash, now);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

void PostgresStore::DeleteToken(const std::string& tokenHash) {
    InTransaction([&](pqxx::work& work) { return Run(work, queries::kDeleteToken, tokenHash); });
}

void PostgresStore::AddSave(const std::string& userId, const SaveMeta& save,
                            const std::string& file) {
    InTransaction([&](pqxx::work& work) {
        // The file may hold any bytes, zeros included. binarystring sends it as binary data; a
        // plain string would be read as text and stop at the first zero byte.
        return Run(work, queries::kAddSave, save.id, userId, save.name, save.summary,
                   save.modifiedAt, save.playedTime, save.progressValue, save.createdAt,
                   pqxx::binarystring(file));
    });
}

std::vector<SaveMeta> PostgresStore::Saves(const std::string& userId) {
    return InTransaction([&](pqxx::work& work) {
        std::vector<SaveMeta> saves;
        // SaveMeta is filled by position, so a change to the columns of kSaves must be matched
        // here.
        for (const pqxx::row& row : Run(work, queries::kSaves, userId)) {
            saves.push_back(SaveMeta{row[0].as<std::string>(), row[1].as<std::string>(),
                                     row[2].as<std::string>(), row[3].as<std::string>(),
                                     row[4].as<int64_t>(), row[5].as<int64_t>(),
                                     row[6].as<int64_t>()});
        }
        return saves;
    });
}

std::optional<std::string> PostgresStore::SaveFile(const std::string& userId,
                                                   const std::string& saveId) {
    return InTransaction([&](pqxx::work& work) -> std::optional<std::string> {
        const pqxx::result rows = Run(work, queries::kSaveFile, userId, saveId);
        if (rows.empty()) return std::nullopt;
        // Turns the BYTEA value back into the raw bytes that AddSave stored.
        return pqxx::binarystring(rows[0][0]).str();
    });
}

bool PostgresStore::DeleteSave(const std::string& userId, const std::string& saveId) {
    return InTransaction([&](pqxx::work& work) {
        // The user id is part of the condition, so another user's save counts as not found and
        // gives false.
        return Run(work, queries::kDeleteSave, userId, saveId).affected_rows() == 1;
    });
}

bool PostgresStore::AddCode(const std::string& code, const std::string& itemId) {
    return InTransaction([&](pqxx::work& work) {
        return Run(work, queries::kAddCode, code, itemId).affected_rows() == 1;
    });
}

std::vector<CodeRecord> PostgresStore::Codes() {
    return InTransaction([&](pqxx::work& work) {
        std::vector<CodeRecord> codes;
        for (const pqxx::row& row : Run(work, queries::kCodes)) {
            codes.push_back(CodeRecord{row[0].as<std::string>(), row[1].as<std::string>()});
        }
        return codes;
    });
}

std::optional<std::string> PostgresStore::TakeCode(const std::string& code) {
    return InTransaction([&](pqxx::work& work) -> std::optional<std::string> {
        // The delete itself yields the row, so of two callers with the same code the later one
        // finds nothing. A code is gone for good only once the transaction commits.
        const pqxx::result rows = Run(work, queries::kTakeCode, code);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

void PostgresStore::AddMail(const MailRecord& mail) {
    InTransaction([&](pqxx::work& work) {
        return Run(work, queries::kAddMail, mail.id, mail.title, mail.body, mail.type,
                   mail.rewardNum);
    });
}

std::vector<MailRecord> PostgresStore::Mail() {
    return InTransaction([&](pqxx::work& work) {
        std::vector<MailRecord> mail;
        for (const pqxx::row& row : Run(work, queries::kMail)) {
            mail.push_back(MailRecord{row[0].as<std::string>(), row[1].as<std::string>(),
                                      row[2].as<std::string>(), row[3].as<std::string>(),
                                      row[4].as<std::string>()});
        }
        return mail;
    });
}

int64_t PostgresStore::CountAttempt(const std::string& address, int64_t windowStart) {
    return InTransaction([&](pqxx::work& work) {
        // Dropping and counting share one transaction, so a failed count also brings the dropped
        // windows back.
        Run(work, queries::kDropOldAttempts, address, windowStart);
        return Run(work, queries::kCountAttempt, address, windowStart)[0][0].as<int64_t>();
    });
}

int64_t PostgresStore::FirstPlaySeen(const std::string& userId, int64_t day, int64_t now) {
    return InTransaction([&](pqxx::work& work) {
        // The query has to return a row whether or not the day was already recorded, since the
        // first row is read without a check for emptiness.
        return Run(work, queries::kFirstPlaySeen, userId, day, now)[0][0].as<int64_t>();
    });
}

}  // namespace gs::cloud
