/*
 * Holds the SQL for users, tokens, saves, redeem codes, mail, redeem attempts and play days.
 * Values bind by position, so a caller must pass them in the order the numbered parameters stand
 * for. Duplicates are settled inside the statement, by ON CONFLICT or RETURNING, so no separate
 * read has to come before the write. Removing a user and everything stored under it takes four
 * statements with the same id.
 */
#pragma once
// The statements both database backends prepare: the same text serves SQLite and PostgreSQL
// (numbered parameters, upserts and RETURNING mean the same in both).
namespace gs::cloud::queries {

// A taken name inserts no row and raises no error, so the caller learns of it from the count of
// changed rows.
inline constexpr const char* kAddUser =
    "INSERT INTO users (id, name, password_hash, nickname, minor, verified, created_at) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (name) DO NOTHING";
inline constexpr const char* kUserByName =
    "SELECT id, name, password_hash, nickname, minor, verified, created_at FROM users "
    "WHERE name = $1";
inline constexpr const char* kUserById =
    "SELECT id, name, password_hash, nickname, minor, verified, created_at FROM users "
    "WHERE id = $1";
// The name breaks ties between users created at the same time, which keeps the order stable.
inline constexpr const char* kUsers =
    "SELECT id, name, password_hash, nickname, minor, verified, created_at FROM users "
    "ORDER BY created_at, name";
inline constexpr const char* kDeleteUser = "DELETE FROM users WHERE id = $1";
inline constexpr const char* kDeleteUserTokens = "DELETE FROM tokens WHERE user_id = $1";
inline constexpr const char* kDeleteUserSaves = "DELETE FROM saves WHERE user_id = $1";
inline constexpr const char* kDeleteUserPlays = "DELETE FROM play_days WHERE user_id = $1";

// The bound is inclusive to match kTokenUser: a token with expires_at 100 is dropped, and no
// longer accepted, at time 100.
inline constexpr const char* kDropExpiredTokens = "DELETE FROM tokens WHERE expires_at <= $1";
inline constexpr const char* kAddToken =
    "INSERT INTO tokens (token_hash, user_id, expires_at) VALUES ($1, $2, $3)";
inline constexpr const char* kTokenUser =
    "SELECT user_id FROM tokens WHERE token_hash = $1 AND expires_at > $2";
inline constexpr const char* kDeleteToken = "DELETE FROM tokens WHERE token_hash = $1";

inline constexpr const char* kAddSave =
    "INSERT INTO saves (id, user_id, name, summary, modified_at, played_time, progress_value, "
    "created_at, file) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)";
// Leaves out the file column, so a listing does not load the saves themselves.
inline constexpr const char* kSaves =
    "SELECT id, name, summary, modified_at, played_time, progress_value, created_at FROM saves "
    "WHERE user_id = $1 ORDER BY seq";
// Matching the user as well as the id keeps one user from reading another's save.
inline constexpr const char* kSaveFile = "SELECT file FROM saves WHERE user_id = $1 AND id = $2";
inline constexpr const char* kDeleteSave = "DELETE FROM saves WHERE user_id = $1 AND id = $2";

inline constexpr const char* kAddCode =
    "INSERT INTO codes (code, item_id) VALUES ($1, $2) ON CONFLICT (code) DO NOTHING";
inline constexpr const char* kCodes = "SELECT code, item_id FROM codes ORDER BY code";
// Reads and deletes in one step, so a code yields its item once; an unknown code returns no row.
inline constexpr const char* kTakeCode = "DELETE FROM codes WHERE code = $1 RETURNING item_id";

inline constexpr const char* kAddMail =
    "INSERT INTO mail (id, title, body, type, reward_num) VALUES ($1, $2, $3, $4, $5)";
inline constexpr const char* kMail =
    "SELECT id, title, body, type, reward_num FROM mail ORDER BY seq";

inline constexpr const char* kDropOldAttempts =
    "DELETE FROM redeem_attempts WHERE address = $1 AND window_start < $2";
// The first try in a window inserts and returns 1, the next returns 2.
inline constexpr const char* kCountAttempt =
    "INSERT INTO redeem_attempts (address, window_start, tries) VALUES ($1, $2, 1) "
    "ON CONFLICT (address, window_start) DO UPDATE SET tries = redeem_attempts.tries + 1 "
    "RETURNING tries";

// The update writes the old value back because DO NOTHING would return no row: first seen at 500,
// a later call with 900 still gets 500.
inline constexpr const char* kFirstPlaySeen =
    "INSERT INTO play_days (user_id, day, first_seen) VALUES ($1, $2, $3) "
    "ON CONFLICT (user_id, day) DO UPDATE SET first_seen = play_days.first_seen "
    "RETURNING first_seen";

}  // namespace gs::cloud::queries
