#include "server/storage/PlayerStore.h"

#include <type_traits>

#include "net/json/RecordUtil.h"
#include "server/Secrets.h"
#include "server/Status.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// Longer than any client waits before it sends a request again.
constexpr std::int64_t kReplyLifeMs = std::int64_t{24} * 60 * 60 * 1000;
/// How long the token before a player's latest login stays valid while the latest goes unused: as long as the login
/// may be sent again.
constexpr std::int64_t kPreviousTokenLifeMs = kReplyLifeMs;

/// The columns of the table of players, after the id. Records and lists are stored as JSON.
void forEachColumn(auto& player, const auto& visit) {
    visit("record", player.user);
    visit("stamina_due_ms", player.staminaDueMs);
    visit("free_draw_due_ms", player.freeDrawDueMs);
    visit("last_login_day", player.lastLoginDay);
    visit("sign_in_start_day", player.signInStartDay);
    visit("mails", player.mails);
    visit("finished_activities", player.finishedActivities);
    visit("story_scores", player.storyScores);
    visit("trial_scores", player.trialScores);
    visit("open_play", player.openPlay);
    visit("play_props", player.playProps);
    visit("drawn_prop", player.drawnProp);
}

template <typename Value>
void bindValue(Statement& statement, const Value& value) {
    if constexpr (std::is_integral_v<Value> || std::is_same_v<Value, std::string>) {
        statement.bind(value);
    } else {
        statement.bind(RecordUtil::toJSON(value));
    }
}

template <typename Value>
void readValue(const Statement& row, int column, Value& value) {
    if constexpr (std::is_integral_v<Value>) {
        value = row.integer(column);
    } else if constexpr (std::is_same_v<Value, std::string>) {
        value = row.text(column);
    } else {
        try {
            value = RecordUtil::fromJSON<Value>(row.text(column));
        } catch (const record::Exception& error) {
            // As a record::Exception it would be blamed on the request's body.
            throw std::runtime_error(std::string("a stored player is damaged: ") + error.what());
        }
    }
}

}  // namespace

PlayerStore::PlayerStore(Database& database) : _database(database) {
    std::string columns;
    std::string placeholders;
    const Player blank;
    forEachColumn(blank, [&](const char* name, const auto&) {
        columns += std::string(", ") + name;
        placeholders += ", ?";
    });
    _selectSql = "SELECT id" + columns + " FROM players WHERE id = ?";
    _saveSql = "REPLACE INTO players (id" + columns + ") VALUES (?" + placeholders + ")";

    _database.run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY" + columns + ")");
    _database.run(
        "CREATE TABLE IF NOT EXISTS credentials (player_id INTEGER, kind INTEGER, digest TEXT,"
        " PRIMARY KEY (player_id, kind), UNIQUE (kind, digest))");
    _database.run(
        "CREATE TABLE IF NOT EXISTS replies (player_id INTEGER, request_key TEXT, answered_ms INTEGER,"
        " status INTEGER, body TEXT, PRIMARY KEY (player_id, request_key))");
    _database.run("CREATE INDEX IF NOT EXISTS replies_by_age ON replies (answered_ms)");
    // When each player's token before his latest became the one before. One that has no time here is not valid.
    _database.run("CREATE TABLE IF NOT EXISTS previous_tokens (player_id INTEGER PRIMARY KEY, since_ms INTEGER)");
    forgetEarlierTokens();
}

void PlayerStore::forgetEarlierTokens() {
    // Up to the first version of this data, a login's kept reply held the session's token in the clear, and the next
    // version's cleaning left the bytes in the write-ahead log and, until a checkpoint, in the database file. Free
    // pages may hold kept replies that were forgotten long ago, of players who have not logged in since. So every
    // token of those servers may have been on the disk: they are all revoked, and the file is built anew.
    if (_database.version() >= kVersionWithoutTokens) {
        return;
    }
    std::int64_t wasSecure = 0;
    {
        Statement secure = _database.query("PRAGMA secure_delete");
        secure.step();
        wasSecure = secure.integer(0);
    }
    _database.run("PRAGMA secure_delete = ON");
    _database.run("DELETE FROM credentials WHERE kind IN (?, ?)", static_cast<int>(Credential::Token),
                  static_cast<int>(Credential::PreviousToken));
    // Only logins keep a reply for a request that carries no token.
    _database.run("DELETE FROM replies WHERE player_id = 0");
    _database.run("VACUUM");
    _database.run("PRAGMA secure_delete = " + std::to_string(wasSecure));
    _database.clearLog();
    _database.setVersion(kVersionWithoutTokens);
}

Player PlayerStore::load(int userId) const {
    Statement row = _database.query(_selectSql, userId);
    require(row.step(), Status::UnknownPlayer);
    Player player;
    int column = 0;
    forEachColumn(player, [&](const char*, auto& value) { readValue(row, ++column, value); });
    return player;
}

void PlayerStore::save(const Player& player) {
    Statement statement = _database.query(_saveSql, player.user.getId());
    forEachColumn(player, [&](const char*, const auto& value) { bindValue(statement, value); });
    statement.step();
}

int PlayerStore::unusedId() const {
    Statement row = _database.query("SELECT coalesce(max(id), 0) + 1 FROM players");
    row.step();
    return static_cast<int>(row.integer(0));
}

std::vector<model::User> PlayerStore::allUsers() const {
    std::vector<model::User> users;
    for (Statement row = _database.query("SELECT record FROM players ORDER BY id"); row.step();) {
        readValue(row, 0, users.emplace_back());
    }
    return users;
}

void PlayerStore::setCredential(int userId, Credential kind, const std::string& value) {
    _database.run("REPLACE INTO credentials VALUES (?, ?, ?)", userId, static_cast<int>(kind), digestOf(value));
}

std::optional<int> PlayerStore::findByCredential(Credential kind, const std::string& value) const {
    Statement row = _database.query("SELECT player_id FROM credentials WHERE kind = ? AND digest = ?",
                                    static_cast<int>(kind), digestOf(value));
    return row.step() ? std::optional(static_cast<int>(row.integer(0))) : std::nullopt;
}

void PlayerStore::startSession(int userId, const std::string& token, std::int64_t nowMs) {
    // The latest token has been used when the one before it is gone.
    bool isLatestUsed = false;
    {
        Statement previous = _database.query("SELECT 1 FROM credentials WHERE player_id = ? AND kind = ?", userId,
                                             static_cast<int>(Credential::PreviousToken));
        isLatestUsed = !previous.step();
    }
    if (isLatestUsed) {
        _database.run(
            "INSERT INTO credentials SELECT player_id, ?, digest FROM credentials WHERE player_id = ? AND kind = ?",
            static_cast<int>(Credential::PreviousToken), userId, static_cast<int>(Credential::Token));
        _database.run("REPLACE INTO previous_tokens VALUES (?, ?)", userId, nowMs);
    }
    setCredential(userId, Credential::Token, token);
}

std::optional<int> PlayerStore::useToken(const std::string& token, std::int64_t nowMs) {
    int userId = 0;
    bool isLatest = false;
    {
        Statement row = _database.query("SELECT player_id, kind FROM credentials WHERE digest = ? AND kind IN (?, ?)",
                                        digestOf(token), static_cast<int>(Credential::Token),
                                        static_cast<int>(Credential::PreviousToken));
        if (!row.step()) {
            return std::nullopt;
        }
        userId = static_cast<int>(row.integer(0));
        isLatest = row.integer(1) == static_cast<int>(Credential::Token);
    }
    if (!isLatest) {
        Statement since = _database.query("SELECT 1 FROM previous_tokens WHERE player_id = ? AND since_ms > ?", userId,
                                          nowMs - kPreviousTokenLifeMs);
        if (since.step()) {
            return userId;
        }
    }
    // Either ends the one before.
    _database.run("DELETE FROM credentials WHERE player_id = ? AND kind = ?", userId,
                  static_cast<int>(Credential::PreviousToken));
    return isLatest ? std::optional(userId) : std::nullopt;
}

std::optional<Reply> PlayerStore::earlierReply(int userId, const std::string& requestKey, std::int64_t nowMs) const {
    Statement row =
        _database.query("SELECT status, body FROM replies WHERE player_id = ? AND request_key = ? AND answered_ms > ?",
                        userId, requestKey, nowMs - kReplyLifeMs);
    if (!row.step()) {
        return std::nullopt;
    }
    return Reply{row.text(1), static_cast<Status>(row.integer(0))};
}

void PlayerStore::keepReply(int userId, const std::string& requestKey, const Reply& reply, std::int64_t nowMs) {
    _database.run("DELETE FROM replies WHERE answered_ms <= ?", nowMs - kReplyLifeMs);
    _database.run("REPLACE INTO replies VALUES (?, ?, ?, ?, ?)", userId, requestKey, nowMs,
                  static_cast<int>(reply.status), reply.body);
}

}  // namespace server
