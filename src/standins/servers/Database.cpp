/*
 * Keeps the servers' state in one SQLite connection, which the first statement opens and later
 * ones share. Opening makes the file, applies the tables and checks the pages. A damaged file is
 * renamed and replaced by an empty one, and if there is still no usable file, a database in memory
 * takes its place. An attempt to open leaves either a working connection or a null one, so a null
 * pointer means "not open yet". From then on each statement is prepared, bound, stepped to its end
 * and finalized within one call, and its failures surface as IoError.
 */
#include "standins/servers/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace standins {
namespace {

using namespace engine;

// Runs at every opening that has no schema of its own, so each table is made only if absent and
// stored rows survive a restart. For the same reason, a column added to a table here does not
// reach a file that already has that table. In duel_matches, player_score alone may be null, which
// means that no score has been sent; a sent 0 is a real score.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS cloud_saves (
        token TEXT PRIMARY KEY,
        password_digest TEXT NOT NULL,
        device TEXT NOT NULL DEFAULT '',
        login_time INTEGER NOT NULL DEFAULT 0,
        game_data TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE IF NOT EXISTS game_accounts (
        automatic_id TEXT PRIMARY KEY,
        password_digest TEXT NOT NULL,
        tarvo_id TEXT NOT NULL,
        alias TEXT NOT NULL DEFAULT '',
        profile_image TEXT NOT NULL DEFAULT ''
    );
    CREATE TABLE IF NOT EXISTS live_event_scores (
        tarvo_id TEXT NOT NULL,
        event_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (tarvo_id, event_id)
    );
    CREATE TABLE IF NOT EXISTS event_windows (
        event_id TEXT PRIMARY KEY,
        start INTEGER NOT NULL,
        end INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS live_event_players (
        tarvo_id TEXT NOT NULL,
        event_id TEXT NOT NULL,
        first_score INTEGER NOT NULL,
        name TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (tarvo_id, event_id)
    );
    CREATE TABLE IF NOT EXISTS identity_records (
        account TEXT PRIMARY KEY,
        birth_date TEXT NOT NULL,
        pi TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS storage_objects (
        path TEXT PRIMARY KEY,
        data TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS game_sessions (
        session_token TEXT PRIMARY KEY,
        tarvo_id TEXT NOT NULL,
        access_key TEXT NOT NULL,
        secret_key TEXT NOT NULL,
        expires INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS user_events (
        id INTEGER PRIMARY KEY,
        document TEXT NOT NULL,
        verdict TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS attribution_records (
        id INTEGER PRIMARY KEY,
        record TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS operator_log (
        id INTEGER PRIMARY KEY,
        entry TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS cards (
        user_id TEXT NOT NULL,
        card TEXT NOT NULL,
        first_day INTEGER NOT NULL,
        last_day INTEGER NOT NULL,
        claimed_day INTEGER NOT NULL,
        PRIMARY KEY (user_id, card)
    );
    CREATE TABLE IF NOT EXISTS activity_totals (
        token TEXT NOT NULL,
        activity_id TEXT NOT NULL,
        total INTEGER NOT NULL,
        PRIMARY KEY (token, activity_id)
    );
    CREATE TABLE IF NOT EXISTS duel_profiles (
        user_id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        icon TEXT NOT NULL,
        platform TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS duel_ids (
        last_id INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS duel_points (
        user_id TEXT PRIMARY KEY,
        points INTEGER NOT NULL
    );
    CREATE TABLE IF NOT EXISTS duel_queue (
        queue_id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        class TEXT NOT NULL,
        shark TEXT NOT NULL,
        currency INTEGER NOT NULL,
        equipment TEXT NOT NULL,
        avatar_level INTEGER NOT NULL,
        property_index INTEGER NOT NULL,
        property_level INTEGER NOT NULL,
        pairs_at INTEGER NOT NULL,
        match_id INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS duel_matches (
        match_id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        user_side INTEGER NOT NULL,
        class TEXT NOT NULL,
        currency INTEGER NOT NULL,
        paired_at INTEGER NOT NULL,
        player_name TEXT NOT NULL,
        player_icon INTEGER NOT NULL,
        player_shark TEXT NOT NULL,
        player_equipment TEXT NOT NULL,
        player_avatar_level INTEGER NOT NULL,
        player_property_index INTEGER NOT NULL,
        player_property_level INTEGER NOT NULL,
        player_score INTEGER,
        bot_name TEXT NOT NULL,
        bot_icon INTEGER NOT NULL,
        bot_avatar_level INTEGER NOT NULL,
        bot_shark TEXT NOT NULL,
        bot_ends_at INTEGER NOT NULL,
        bot_score INTEGER NOT NULL,
        bot_scores_as_player INTEGER NOT NULL,
        withdraw INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX IF NOT EXISTS duel_matches_by_user ON duel_matches (user_id, match_id);
    CREATE TABLE IF NOT EXISTS duel_saved_runs (
        user_id TEXT NOT NULL,
        shark TEXT NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (user_id, shark)
    );
    CREATE TABLE IF NOT EXISTS duel_purchases (
        user_id TEXT NOT NULL,
        offer_key TEXT NOT NULL,
        PRIMARY KEY (user_id, offer_key)
    );
    CREATE TABLE IF NOT EXISTS duel_daily_claims (
        user_id TEXT NOT NULL,
        task TEXT NOT NULL,
        day TEXT NOT NULL,
        PRIMARY KEY (user_id, task, day)
    );
    CREATE TABLE IF NOT EXISTS card_orders (
        transaction_id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL,
        card TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS installed_apps (
        app_id TEXT PRIMARY KEY
    );
)";

/// SQLite would let everybody read the file. Its journals take the file's permissions.
void CreateForOwnerOnly(const std::filesystem::path& file) {
    // A folder that cannot be made is merely logged here. Opening the file then fails as well, and
    // that failure is what leads Open to the database in memory.
    try {
        Files::MakeFolder(file.parent_path());
    } catch (const IoError& error) {
        Log::Warning(error.what());
    }
    // O_EXCL makes the call fail on a file that already exists, so its contents and permissions
    // stay as they are. A new file starts empty, which SQLite takes as a new database, with read
    // and write for the owner alone.
    if (const int created = open(file.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR); created >= 0)
        close(created);
}

// The check stops at the first problem and gives the single row "ok" when it finds none. The
// verdict starts as false, so a check that fails or yields no row counts as damage.
bool IsSound(sqlite3* connection) {
    bool isSound = false;
    // Captures nothing, as SQLite takes a plain function pointer; the verdict travels through the
    // untyped argument instead.
    const auto note = [](void* verdict, int, char** columns, char**) {
        *static_cast<bool*>(verdict) = std::string_view(columns[0]) == "ok";
        // Any other value would make sqlite3_exec abort with an error, and a sound file would be
        // judged damaged.
        return 0;
    };
    return sqlite3_exec(connection, "PRAGMA quick_check(1)", note, &isSound, nullptr) == SQLITE_OK && isSound;
}

// Integers stay integers and NULL becomes a null Value; every other kind is read as text, so a
// real number would arrive as its decimal text.
Value ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, since fetching the text may convert the column and
    // change its size. Using that length keeps zero bytes inside the text.
    return text ? Value(std::string(text, sqlite3_column_bytes(statement, column))) : Value();
}

}  // namespace

// Opens, applies the schema and checks the pages, each step only if the one before succeeded, and
// returns SQLite's result code.
int Database::TryOpen(const std::string& name) {
    int result = sqlite3_open(name.c_str(), &m_connection);
    if (result == SQLITE_OK)
        result = sqlite3_exec(m_connection, m_schema.empty() ? kSchema : m_schema.c_str(), nullptr, nullptr, nullptr);
    // A file can open and accept the schema while other pages are broken. Reporting it as
    // SQLITE_CORRUPT sends it down the same path as damage that SQLite met by itself.
    if (result == SQLITE_OK && !IsSound(m_connection)) result = SQLITE_CORRUPT;
    // SQLite usually hands out a connection even when opening fails, and it has to be closed
    // before the next attempt overwrites the pointer.
    if (result != SQLITE_OK) Close();
    return result;
}

void Database::Open() {
    CreateForOwnerOnly(m_file);
    int result = TryOpen(m_file);
    // These two codes speak of the file's contents. Other failures, such as a full disk or a
    // missing permission, say nothing against the data, so the file stays in place.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        Log::Warning(m_file.string() + " is damaged, and is set aside");
        std::error_code ignored;
        // The error is ignored because the next attempt shows it: if the file could not be moved,
        // it fails again and the state goes to memory. An earlier ".damaged" file is replaced.
        std::filesystem::rename(m_file, m_file.string() + ".damaged", ignored);
        CreateForOwnerOnly(m_file);
        result = TryOpen(m_file);
    }
    if (result == SQLITE_OK) return;
    // The text comes from the result code, since TryOpen has already closed the connection that
    // could have told more.
    Log::Warning("The servers' state will not last. " + m_file.string() + ": " + sqlite3_errstr(result));
    if (TryOpen(":memory:") != SQLITE_OK) throw IoError("The servers have no database");
}

// The pointer is cleared as the connection closes, so closing again, as the destructor does after
// a failed opening, passes null, which SQLite ignores.
void Database::Close() { sqlite3_close(std::exchange(m_connection, nullptr)); }

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    if (!m_connection) Open();
    sqlite3_stmt* statement = nullptr;
    // Compiles the first statement in the text; anything after its semicolon would not run.
    if (sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw IoError(sqlite3_errmsg(m_connection));
    }
    // Finalizes the statement on every way out, including the throws below; an unfinalized one
    // would keep the connection from closing.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    // SQLite counts parameters from 1, so the first value goes to the first "?".
    for (int index = 1; const Value& parameter : parameters) {
        if (parameter.IsInteger()) {
            sqlite3_bind_int64(statement, index++, parameter.AsInt64());
        } else {
            const std::string& text = parameter.AsString();
            // SQLITE_STATIC tells SQLite to use the text where it lies instead of copying it. The
            // caller's values outlive this call, and the statement is finalized before it returns.
            sqlite3_bind_text64(statement, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }

    std::vector<Row> rows;
    // A statement that gives no rows, such as an INSERT, is done at its first step and returns an
    // empty list.
    for (int step; (step = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (step != SQLITE_ROW) throw IoError(sqlite3_errmsg(m_connection));
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadColumn(statement, column));
    }
    return rows;
}

}  // namespace standins
