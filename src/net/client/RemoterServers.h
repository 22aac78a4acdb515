#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/RecordsFwd.h"
#include "net/client/Callbacks.h"

class FileWork;
class RGame;
class ServerTransport;
struct ServerRequest;

/// The game's one client of the game server, the account service and the resource server.
///
/// An operation returns at once. When the reply arrives, on the game's thread, it books the change in the stores and
/// the user record and then calls `done`, which may be empty. Unless its comment says otherwise, an operation shows the
/// busy overlay while it waits, and a refusal, an unreadable reply or an HTTP failure changes nothing, is shown to the
/// player and never reaches `done`. A reply can outlive the screen that asked for it: wrap `done` in `whileAlive`.
class RemoterServers {
public:
    using TextCallback = StatusDataCallback<std::string>;
    using AwardCallback = StatusDataCallback<model::RichAward>;

    /// Throws a std::runtime_error that names the file when the configuration is missing or malformed.
    static std::shared_ptr<RemoterServers> create(RGame* game);

    explicit RemoterServers(RGame* game);
    ~RemoterServers();

    // Accounts and logins. Those that end at the game server hand the user to `RGame::setUserInfo`.

    /// `done` gets every status of the account service.
    void tolmekRegister(const std::string& account, const std::string& password, const std::string& email,
                        StatusCallback done);
    /// `done` gets every status of the account service; on success `getTolmekToken` holds the new token.
    void tolmekLogin(const std::string& account, const std::string& password, const std::string& kind,
                     StatusCallback done);
    /// `done` gets every status.
    void tolmekLoginWithToken(const std::string& token, StatusCallback done);
    /// A refusal also deletes the saved token.
    void loginWithTokenAndNick(const std::string& nickname, const std::string& token, StatusCallback done);
    /// `done` gets every status.
    void loginWithDeviceCode(const std::string& deviceCode, StatusCallback done);
    void registWithDeviceCode(const std::string& deviceCode, const std::string& nickname, StatusCallback done);

    const std::string& getTolmekToken() const { return _tolmekToken; }
    void setTolmekToken(std::string token) { _tolmekToken = std::move(token); }

    // Catalogues, without the overlay. A getter whose file is kept under "Cache/" fills its store from there, calls
    // neither callback and returns false. Otherwise it asks the server and returns true.

    bool getMusics(StatusCallback done, FailureCallback failed = {});
    bool getAlbums(StatusCallback done, FailureCallback failed = {});
    bool getChallenges(StatusCallback done, FailureCallback failed = {});
    bool getStoryGates(StatusCallback done, FailureCallback failed = {});
    bool getNormalActivities(StatusCallback done, FailureCallback failed = {});
    bool getEquips(StatusCallback done, FailureCallback failed = {});
    bool getHeadImages(StatusCallback done, FailureCallback failed = {});
    bool getProps(StatusCallback done, FailureCallback failed = {});
    bool getGoods(StatusCallback done, FailureCallback failed = {});
    bool getRechargeitems(StatusCallback done, FailureCallback failed = {});
    bool getVips(StatusCallback done, FailureCallback failed = {});
    bool getGiftBag(StatusCallback done, FailureCallback failed = {});
    bool getLoginAwards(StatusCallback done, FailureCallback failed = {});
    bool getFirstWeekLoginAward(StatusCallback done, FailureCallback failed = {});
    bool getAnnouncements(StatusCallback done, FailureCallback failed = {});

    /// Never kept in a file, and shows the overlay.
    void getUserLevelTable(StatusCallback done, FailureCallback failed = {});
    /// Hands over the catalogues' checksum list as it came.
    void getGameObjectsMd5(TextCallback done, FailureCallback failed = {});

    // Plays. Beginning one sets the game mode and takes one stamina point and one of each prop. Challenge gates are
    // counted across the chapters, from 1, and the first seven cost no stamina.

    void beginGame_FreeMode(int schemeId, const std::vector<int>& propIds, StatusCallback done);
    void beginGame_StoryMode(int storyGate, int schemeId, const std::vector<int>& propIds, StatusCallback done);
    void beginGame_ChallengeMode(int gateId, const std::vector<int>& propIds, StatusCallback done);
    void beginGame_ActivityMode(int activityId, const std::vector<int>& propIds, StatusCallback done);

    /// Grants the reply's one or two awards (more grant nothing) and applies the result to the chart's score.
    void submitFreeResult(const model::GameResult& result, AwardCallback done);
    /// The same; a cleared chart also moves the story on.
    void submitStoryResult(int storyGate, const model::GameResult& result, AwardCallback done);
    /// Resets the play state but for its challenge gate, and grants the catalogue's award for the gate.
    /// `done` gets kStatusOk or kStatusRunFailed.
    void sumbitChallengeScore(int gateId, const std::string& resultJson, AwardCallback done);
    /// Resets the play state and grants the catalogue's award for the event. `done` gets kStatusOk or kStatusRunFailed.
    void submitNormalActivityResult(int activityId, const std::string& resultJson, AwardCallback done);

    void gameReviveCostBrokenChart(int cost, StatusCallback done);
    /// Passes the gate for `cost` in `brokenChart`, with its first-time award.
    void unlockChallengeGate(int gateId, int cost, StatusCallback done);
    /// Moves the story on from a chapter's opening to its first gate.
    void getDataBeforeStory(StatusCallback done);
    /// The text is a JSON array of `model::UserStory`, or empty.
    void getUserStoryScores(TextCallback done);
    void getNormalActivtiesPassed(StatusCallback done);
    /// Replaces the chart records with the server's, which ends the trials on both sides.
    void getSchemeScore(StatusCallback done);
    /// The same, asked by a screen of its own accord: the player sees neither the overlay nor a failure.
    void getSchemeScoreUnseen();
    /// Unlocks the trial charts until `MusicCache::delStudySchemes`. `done` gets every status, and none is shown.
    void getStudySchemes(StatusCallback done);

    // Rewards, the shop and stamina.

    /// Books the price (see LotteryCost.h). The text is a `model::LotteryAward`, which the caller reads and grants.
    void getLotteryDraw(int costType, int times, TextCallback done);
    void getLotteryFreeCountdown(StatusCallback done);
    /// Claims a missed day for `cost` in `brokenChart`. Completing all `dayCount` days earns the award after them too.
    void reReceiveLoginAward(int day, int cost, int dayCount, StatusCallback done);
    void receiveMonthCardAward(StatusCallback done);
    void buyGoodsByID(int goodsId, StatusCallback done);
    /// `done` gets the id of the drawn prop in place of a status. The caller books the price.
    void getRandomProp(const std::string& bodyJson, StatusCallback done);
    /// Converts all that is held of these pieces. The text is a JSON array with the gold for each, or empty.
    void convertPieceToGold(const std::vector<model::Piece>& pieces, TextCallback done);
    void sumbitGuide(const std::string& bodyJson, StatusCallback done);
    /// In the background: no overlay and no retry.
    void syncUserMuscle(StatusCallback done);

    // Mail, other players and rankings.

    /// In the background: no overlay and no retry.
    void getMailsFromServer(StatusCallback done);
    /// Grants the mail's attachment.
    void setMailReaded(int mailId, StatusCallback done);
    void getUsers(const std::vector<int>& userIds, StatusCallback done);
    void addFriend(int userId, StatusCallback done);
    /// In the background: no overlay and no retry.
    void getDonationsInfo(StatusCallback done);
    void donateFriend(int userId, StatusCallback done);
    void revceiveDonation(int userId, StatusCallback done);
    /// The power, level or challenge board. For any other type nothing is sent and `done` is not called.
    void getNormalRanking(RankingType type, StatusCallback done);
    /// An empty reply does not reach `done`.
    void getSchemeTop50RankingList(int schemeId, StatusCallback done);

    // Items. These four book nothing: the caller applies the change in `done`.

    void sendUserCurEquip(const std::string& bodyJson, StatusCallback done);
    void changeUserHeadImage(int headImageId, StatusCallback done);
    void upgradeItemByPiece(int pieceId, bool oneKey, StatusCallback done);
    void unlockItemByPiece(int pieceId, int pieceType, StatusCallback done);

    /// Fetches a file of the resource server into memory, without the overlay. The bytes are handed over unchecked.
    void download(const std::string& fileName, DownloadCallback done, ProgressCallback progress,
                  FailureCallback failed = {});

    // The texts of codes, and the notice box that shows them.

    std::string getGameServerErrorCodeMsg(int status) const;
    std::string getTolmekServerErrorCodeMsg(int status) const;
    std::string getHttpResponseCodeMsg(int code) const;
    void showGameServerErrorCode(int status, StatusCallback closed);
    void showTolmekServerErrorCode(int status, StatusCallback closed);
    void showHttpResponseCode(int code, StatusCallback closed);

private:
    void sendChartRecordsRequest(ServerRequest request, StatusCallback done);

    RGame& _game;
    std::shared_ptr<ServerTransport> _transport;
    /// The catalogues that arrive, written off the game's thread.
    std::unique_ptr<FileWork> _keptFiles;
    std::string _tolmekToken;
};
