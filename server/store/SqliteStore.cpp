/*
 * Keeps the service's data in one SQLite file through a single connection shared by the threads of
 * the process. A public call locks mutex_, gets a cached statement from Prepare, binds its values,
 * steps it and copies the results out before the lock ends. Statements are compiled on first use
 * and live until the store is destroyed. Scripts without parameters, such as the schema and the
 * transaction commands, go through Execute instead.
 */
#include "server/store/SqliteStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "server/store/StoreQueries.h"

namespace gs::cloud {

namespace {

// WAL lets other connections read the file while one writes. As the tables are created only when
// missing, editing a column here does not change an existing file. AUTOINCREMENT keeps seq rising
// even after deletes, so it can serve as creation order.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,
    nickname TEXT NOT NULL, minor INTEGER NOT NULL, verified INTEGER NOT NULL,
    created_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
    token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_by_expiry ON tokens (expires_at);
CREATE TABLE IF NOT EXISTS saves (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL,
    name TEXT NOT NULL, summary TEXT NOT NULL, modified_at TEXT NOT NULL,
    played_time INTEGER NOT NULL, progress_value INTEGER NOT NULL, created_at INTEGER NOT NULL,
    file BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS saves_by_user ON saves (user_id, seq);
CREATE TABLE IF NOT EXISTS codes (code TEXT PRIMARY KEY, item_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mail (
    seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, title TEXT NOT NULL,
    body TEXT NOT NULL, type TEXT NOT NULL, reward_num TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS redeem_attempts (
    address TEXT NOT NULL, window_start INTEGER NOT NULL, tries INTEGER NOT NULL,
    PRIMARY KEY (address, window_start));
CREATE TABLE IF NOT EXISTS play_days (
    user_id TEXT NOT NULL, day INTEGER NOT NULL, first_seen INTEGER NOT NULL,
    PRIMARY KEY (user_id, day));
)sql";

// How long SQLite keeps trying when another connection holds the file's lock; after that the call
// fails and comes out as StoreError.
constexpr int kBusyTimeoutMs = 5000;

// Reads the current row by position, so Step must have returned true and the query must select the
// columns in UserRecord's order.
UserRecord ReadUser(const SqliteStatement& row) {
    return UserRecord{row.Text(0),     row.Text(1),     row.Text(2), row.Text(3),
                      row.Int(4) != 0, row.Int(5) != 0, row.Int(6)};
}

// The store holds password and token hashes, so a new file is readable by its owner only
// (SQLite gives its journal files the same mode). An existing file keeps its mode; in-memory
// and URI names are left to SQLite.
void CreateOwnerOnly(const std::string& file) {
    // The leading colon covers names such as ":memory:", for which no file may be created.
    if (file.empty() || file.front() == ':' || file.starts_with("file:")) return;
    // O_EXCL makes the call fail when the file exists, which leaves its mode and contents alone.
    // Failures are not reported here, because SQLite opens the same path next and gives the
    // reason.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

SqliteStore::SqliteStore(const std::string& file) {
    CreateOwnerOnly(file);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // SQLite usually hands out a connection even when opening fails, so it must be closed here: a
    // destructor does not run for an object whose constructor throws. The message belongs to that
    // connection and is copied before the close.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string reason = db_ == nullptr ? "out of memory" : sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(fmt::format("cannot open {}: {}", file, reason));
    }
    // Set before the schema runs, because that may already have to wait for another process using
    // the file.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        Execute(kSchema);
    } catch (const StoreError& error) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError(fmt::format("{}: {}", file, error.what()));
    }
}

SqliteStore::~SqliteStore() {
    // Statements must be finalized first; sqlite3_close refuses to close a connection that still
    // has some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

// Runs several statements in a row and stops at the first failure. The message is allocated by
// SQLite, so it is copied and then released with sqlite3_free before the throw.
void SqliteStore::Execute(const char* script) {
    char* message = nullptr;
    if (sqlite3_exec(db_, script, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message == nullptr ? sqlite3_errmsg(db_) : message;
        sqlite3_free(message);
        throw StoreError(fmt::format("sqlite: {}", text));
    }
}

// The caller must hold mutex_, which guards the cache as well as the connection. Two live
// SqliteStatements for the same SQL would share one sqlite3_stmt, and the end of one would reset
// the other, so finish with one before preparing the same text again.
SqliteStatement SqliteStore::Prepare(const char* sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        sqlite3_stmt* statement = nullptr;
        // The flag tells SQLite that the statement will be kept for long and used often. A
        // statement that fails to compile is not cached, so the next call tries again.
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
            throw StoreError(fmt::format("sqlite: {}", sqlite3_errmsg(db_)));
        }
        found = statements_.emplace(sql, statement).first;
    }
    // Built directly in the caller's variable, which is why this works although SqliteStatement
    // cannot be copied.
    return SqliteStatement(db_, found->second);
}

bool SqliteStore::AddUser(const UserRecord& user) {
    // The lock is declared before the statement, so the statement is reset first and the mutex
    // released last. The other methods rely on the same order.
    std::lock_guard lock(mutex_);
    SqliteStatement insert = Prepare(queries::kAddUser);
    insert.Bind(1, user.id).Bind(2, user.name).Bind(3, user.passwordHash).Bind(4, user.nickname);
    insert.Bind(5, int64_t{user.minor}).Bind(6, int64_t{user.verified}).Bind(7, user.createdAt);
    insert.Run();
    // Still under the lock, so no other thread's statement can have replaced the connection's
    // change count. Zero means that no row was inserted.
    return insert.Changes() == 1;
}

std::optional<UserRecord> SqliteStore::OneUser(const char* sql, const std::string& key) {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(sql);
    select.Bind(1, key);
    // One step is enough for a single account; the destructor resets the statement even though it
    // has not run to its end.
    if (!select.Step()) return std::nullopt;
    return ReadUser(select);
}

std::optional<UserRecord> SqliteStore::UserByName(const std::string& name) {
    return OneUser(queries::kUserByName, name);
}

std::optional<UserRecord> SqliteStore::UserById(const std::string& id) {
    return OneUser(queries::kUserById, id);
}

bool SqliteStore::DeleteUser(const std::string& name) {
    // UserByName takes and releases mutex_ itself, so the lookup comes before this method's own
    // lock.
    std::optional<UserRecord> user = UserByName(name);
    if (!user) return false;
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
    // halfway through the deletes. It stands outside the try block because there is nothing to
    // roll back when it fails.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const char* sql : {queries::kDeleteUserTokens, queries::kDeleteUserSaves,
                                queries::kDeleteUserPlays, queries::kDeleteUser}) {
            // The temporary statement is reset at the end of this line, so none is still active
            // when the transaction commits.
            Prepare(sql).Bind(1, user->id).Run();
        }
        Execute("COMMIT");
    } catch (const StoreError&) {
        // The connection is shared, so a transaction left open would make the next BEGIN fail and
        // draw other calls into it. This also covers a COMMIT that failed because the file was
        // busy.
        Execute("ROLLBACK");
        throw;
    }
    return true;
}

std::vector<UserRecord> SqliteStore::Users() {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kUsers);
    std::vector<UserRecord> users;
    while (select.Step()) users.push_back(ReadUser(select));
    return users;
}

void SqliteStore::AddToken(const std::string& tokenHash, const std::string& userId,
                           int64_t expiresAt, int64_t now) {
    std::lock_guard lock(mutex_);
    // Each temporary statement ends with its line, so the first is reset before the second is
    // prepared.
    Prepare(queries::kDropExpiredTokens).Bind(1, now).Run();
    Prepare(queries::kAddToken).Bind(1, tokenHash).Bind(2, userId).Bind(3, expiresAt).Run();
}

std::optional<std::string> SqliteStore::TokenUser(const std::string& tokenHash, int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kTokenUser);
    select.Bind(1, tokenHash).Bind(2, now);
    // No row means either an unknown sign-in or one that has expired by `now`.
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void SqliteStore::DeleteToken(const std::string& tokenHash) {
    std::lock_guard lock(mutex_);
    Prepare(queries::kDeleteToken).Bind(1, tokenHash).Run();
}

void SqliteStore::AddSave(const std::string& userId, const SaveMeta& save,
                          const std::string& file) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert = Prepare(queries::kAddSave);
    insert.Bind(1, save.id).Bind(2, userId).Bind(3, save.name).Bind(4, save.summary);
    insert.Bind(5, save.modifiedAt).Bind(6, save.playedTime).Bind(7, save.progressValue);
    // Bound as a blob so that the file's bytes are stored unchanged.
    insert.Bind(8, save.createdAt).BindBlob(9, file).Run();
}

std::vector<SaveMeta> SqliteStore::Saves(const std::string& userId) {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kSaves);
    select.Bind(1, userId);
    std::vector<SaveMeta> saves;
    while (select.Step()) {
        // Text and Int copy the values out, so the list stays valid after the statement moves on.
        // The order must match the columns of kSaves.
        saves.push_back(SaveMeta{select.Text(0), select.Text(1), select.Text(2), select.Text(3),
                                 select.Int(4), select.Int(5), select.Int(6)});
    }
    return saves;
}

std::optional<std::string> SqliteStore::SaveFile(const std::string& userId,
                                                 const std::string& saveId) {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kSaveFile);
    select.Bind(1, userId).Bind(2, saveId);
    if (!select.Step()) return std::nullopt;
    // Text returns raw bytes with their full length, so it serves for the file as well.
    return select.Text(0);
}

bool SqliteStore::DeleteSave(const std::string& userId, const std::string& saveId) {
    std::lock_guard lock(mutex_);
    SqliteStatement remove = Prepare(queries::kDeleteSave);
    remove.Bind(1, userId).Bind(2, saveId).Run();
    // Zero changed rows means that this user has no such save, even if the id exists for someone
    // else.
    return remove.Changes() == 1;
}

bool SqliteStore::AddCode(const std::string& code, const std::string& itemId) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert = Prepare(queries::kAddCode);
    insert.Bind(1, code).Bind(2, itemId).Run();
    return insert.Changes() == 1;
}

std::vector<CodeRecord> SqliteStore::Codes() {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kCodes);
    std::vector<CodeRecord> codes;
    while (select.Step()) codes.push_back(CodeRecord{select.Text(0), select.Text(1)});
    return codes;
}

std::optional<std::string> SqliteStore::TakeCode(const std::string& code) {
    std::lock_guard lock(mutex_);
    SqliteStatement take = Prepare(queries::kTakeCode);
    take.Bind(1, code);
    if (!take.Step()) return std::nullopt;
    // The value is copied while the row is current. Running to the end then completes the delete,
    // and a failure there is thrown; the destructor's reset would ignore it, and the code could be
    // handed out without being used up.
    std::string itemId = take.Text(0);
    take.Run();
    return itemId;
}

void SqliteStore::AddMail(const MailRecord& mail) {
    std::lock_guard lock(mutex_);
    SqliteStatement insert = Prepare(queries::kAddMail);
    insert.Bind(1, mail.id).Bind(2, mail.title).Bind(3, mail.body).Bind(4, mail.type);
    insert.Bind(5, mail.rewardNum).Run();
}

std::vector<MailRecord> SqliteStore::Mail() {
    std::lock_guard lock(mutex_);
    SqliteStatement select = Prepare(queries::kMail);
    std::vector<MailRecord> mail;
    while (select.Step()) {
        // MailRecord holds strings only, so two swapped columns would still compile; keep this
        // order equal to that of kMail.
        mail.push_back(MailRecord{select.Text(0), select.Text(1), select.Text(2), select.Text(3),
                                  select.Text(4)});
    }
    return mail;
}

int64_t SqliteStore::CountAttempt(const std::string& address, int64_t windowStart) {
    std::lock_guard lock(mutex_);
    // Windows before this one go first, so the table does not collect old rows for an address that
    // keeps trying.
    Prepare(queries::kDropOldAttempts).Bind(1, address).Bind(2, windowStart).Run();
    SqliteStatement count = Prepare(queries::kCountAttempt);
    count.Bind(1, address).Bind(2, windowStart);
    count.Step();
    // The count can be read only between Step and Run, because afterwards there is no current row.
    // A third try in the same window gives 3.
    const int64_t tries = count.Int(0);
    count.Run();
    return tries;
}

int64_t SqliteStore::FirstPlaySeen(const std::string& userId, int64_t day, int64_t now) {
    std::lock_guard lock(mutex_);
    SqliteStatement seen = Prepare(queries::kFirstPlaySeen);
    seen.Bind(1, userId).Bind(2, day).Bind(3, now);
    seen.Step();
    // With the primary key on user and day there is one first time per pair: if the first check of
    // a day came at 1000, a later one at 5000 still gets 1000.
    const int64_t first = seen.Int(0);
    seen.Run();
    return first;
}

}  // namespace gs::cloud
