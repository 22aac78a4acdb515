#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/MultiLanguage.h"
#include "engine/Ref.h"
#include "model/Enums.h"
#include "model/UserRecords.h"
#include "net/client/Callbacks.h"
#include "scenes/flow/SceneIds.h"

namespace base {
class DeploymentSettings;
}
namespace engine {
enum class HorizontalAlignment;
}
class ForeverUICom;
class GameCache;
class GameManager;
struct GamePlayerProperty;
class IAccountStatistics;
class LuaMachine;
class MsgManager;
class MusicConverter;
class MusicPlayer;
class Preference;
class RScene;
class RSdk;
class RUIComGuide;
class RemoteResourceHelper;
class RemoterServers;
class Sound;
class SoundSystem;
class TransScene;

/// The background-music slots.
enum EBGM : int {
    EBGM_Background = 1,
    EBGM_Main = 2,
    EBGM_Mark = 3,
    EBGM_UserHome = 4,
    EBGM_Activity = 5,
    EBGM_ChallengeEasy = 6,
    EBGM_ChallengeMedium = 7,
    EBGM_ChallengeHard = 8,
    EBGM_ChallengePro = 9,
    EBGM_Welcome = 10,
};

/// How the user last left, which decides how the welcome scene starts.
enum EQuitType : int { EQuitType_None = 0, EQuitType_QuitSystem = 1, EQuitType_RegSystem = 2 };

/// Bits for what the main hub does once per login.
enum EMainScene_AwardStatus : unsigned {
    EMainScene_AwardStatus_LoginAward = 1,
    EMainScene_AwardStatus_MainPopups = 2,
};

/// The central game object: owns the long-lived managers and the logged-in user, and runs the step of every frame.
/// It is used on the engine's thread only.
class RGame {
public:
    /// Makes and sets up the object on first use. Code that runs during the set-up already gets the object.
    static RGame* getInstance();
    /// Saves the settings and releases everything. The application does this when it ends.
    static void destroyInstance();
    /// False when the set-up stopped at a configuration it cannot use; the log says which.
    bool isReady() const { return _ready; }

    /// For `getInstance` only.
    RGame();
    ~RGame();
    RGame(const RGame&) = delete;
    RGame& operator=(const RGame&) = delete;

    // The managers. None is null once the game is ready, unless it says so.
    ForeverUICom* getForeverUICom() const { return _foreverUICom.get(); }
    RemoterServers* getRemoteServers() const { return _remoteServers.get(); }
    RemoteResourceHelper* getRemoteRssourceHelper() const { return _resourceHelper.get(); }
    GameCache* getGameCache() const { return _gameCache.get(); }
    Preference* getPreference() const { return _preference.get(); }
    GameManager* getGameManager() const { return _gameManager.get(); }
    MultiLanguage* getMultiLanguage() const { return _multiLanguage.get(); }
    MusicConverter* getMusicConverter() const { return _musicConverter.get(); }
    SoundSystem* getSoundSystem() const { return _soundSystem.get(); }
    MsgManager* getMsgManager() const { return _msgManager.get(); }
    RSdk* getRSdk() const { return _sdk.get(); }
    RUIComGuide* getRUIComGuide() const { return _guide.get(); }
    GamePlayerProperty* getGamePlayerProperty() const { return _playTuning.get(); }
    /// Null until the logo scene has started.
    LuaMachine* getLuaMachine() const { return _luaMachine.get(); }
    /// Null until the first login.
    IAccountStatistics* getAccountStatistics() const { return _accountStatistics.get(); }
    /// Empty before the first play.
    std::shared_ptr<MusicPlayer> getMusicPlayer() const { return _musicPlayer; }
    void setMusicPlayer(std::shared_ptr<MusicPlayer> player) { _musicPlayer = std::move(player); }

    // The device.
    const base::DeploymentSettings& getDeploymentSettings() const { return *_deploymentSettings; }
    /// Ends with "/".
    const std::string& getDocumentDir() const { return _documentDir; }
    const std::string& getDeviceModel() const { return _deviceModel; }
    const std::string& getDeviceLevel() const { return _deviceLevel; }
    static std::int64_t getCurrentTimeInMs();

    // Texts.
    const std::string& getLanguageDes(MultiLanguage::EDescriptionType type) const;
    std::unordered_map<int, std::string> getSpecialPeopleWords(int headImageId) const;

    // Scenes and frames.
    /// Null before the first switch. While a new scene is being built, this is still the old one.
    RScene* getCurrentScene() const;
    void turnToScene(SceneIds::EScene scene);
    /// Whether a change of scene has been asked for and its cover has not opened yet.
    bool isTurningScene() const;
    void update(float dt);

    // Music and scripts.
    /// Starts the script machine and loads the welcome music. Despite its name it runs on the calling thread.
    void initGameInOtherThread();
    /// Loads a slot once, and with it the sound effects. A file that cannot be played leaves the slot empty.
    void initBackGroundMusic(EBGM slot, const std::string& path);
    std::shared_ptr<Sound> getBackGroundMusicByType(EBGM slot) const;

    // Message boxes. The two characters backslash and n in a text become a line break. Texts are centred unless an
    // alignment is given. The callback gets the tag of the pressed button; 1 means yes.
    void showMessage(const std::string& text, StatusCallback callback = {});
    void showMessage(const std::string& text, StatusCallback callback, engine::HorizontalAlignment alignment);
    void showConfirmMB(const std::string& text, StatusCallback callback);
    void showConfirmMB(const std::string& text, StatusCallback callback, engine::HorizontalAlignment alignment);
    void showAward(const model::Award& award);
    void showRechargeWindow(RechargeWindowType type);
    /// The shop opens from the user bar only, so this does nothing.
    void openShopWindows(GoodsType) {}

    // The logged-in user.
    const model::User& getUser() const { return _userInfo.getUser(); }
    model::User& getUserMutable() { return _userInfo.getUserMutable(); }
    /// Takes over a login reply: fills the stores, and starts the stamina check and the poll for mails and gifts.
    void setUserInfo(const model::UserInfo& info);
    void syncMuscleRecovery();
    /// Applies an award to the user and the stores.
    void getUserGameAward(const model::Award& award);
    void addUserExp(int amount);
    void logout();
    void doSocialShare(const std::string& text);
    /// Reads the play modifiers of props, equipment and head images from the document directory.
    void initGameFactors();

    /// Entry L is the experience at which a user of level L rises to the next.
    const std::vector<int>& getLevelExpTable() const { return _levelExpTable; }
    void setLevelExpTable(std::vector<int> table) { _levelExpTable = std::move(table); }
    EQuitType getQuitType() const { return _quitType; }
    void setQuitType(EQuitType type) { _quitType = type; }
    void setAwardStatus(EMainScene_AwardStatus status) { _awardStatus |= status; }
    bool isAwardStatusSet(EMainScene_AwardStatus status) const { return (_awardStatus & status) == status; }

    /// Seconds of frame time until the next free chest draw. Its notice is raised when they have run out.
    void setLotteryCountdown(int seconds);
    float getLotteryCountdown() const { return static_cast<float>(_lotteryCountdownSeconds); }

    /// Asks the user bar to show the user's values anew.
    void updateUserInfoDisplay() { _userBarStale = true; }
    bool isUpdateUserInfoDisplay() const { return _userBarStale; }
    void updateUserInfoDisplayOver() { _userBarStale = false; }

    /// Everything reads and changes the logged-in user in place.
    model::UserInfo _userInfo;

private:
    static constexpr float kStaminaCheckSeconds = 5;

    void init();
    void initFiles();
    void initManagers();
    void initLua();
    void updateLotteryCountdown(float dt);
    void updateStaminaCheck(float dt);

    static RGame* _pInstance;

    bool _ready = false;
    bool _userBarStale = false;
    bool _staminaCheckOn = false;
    float _staminaCheckSeconds = kStaminaCheckSeconds;
    bool _lotteryCountdownOn = false;
    /// Hours long and lowered by a frame at a time, which a float would round away.
    double _lotteryCountdownSeconds = 0;
    unsigned _awardStatus = 0;
    EQuitType _quitType = EQuitType_None;
    std::string _documentDir;
    std::string _deviceModel;
    std::string _deviceLevel;
    std::vector<int> _levelExpTable;

    // Released from the bottom up, so each may use those above it for as long as it lives.
    std::shared_ptr<base::DeploymentSettings> _deploymentSettings;
    std::shared_ptr<SoundSystem> _soundSystem;
    std::shared_ptr<Preference> _preference;
    std::shared_ptr<IAccountStatistics> _accountStatistics;
    std::shared_ptr<LuaMachine> _luaMachine;
    std::shared_ptr<MultiLanguage> _multiLanguage;
    std::shared_ptr<GameCache> _gameCache;
    std::shared_ptr<GameManager> _gameManager;
    std::shared_ptr<GamePlayerProperty> _playTuning;
    std::shared_ptr<MsgManager> _msgManager;
    std::shared_ptr<RSdk> _sdk;
    std::shared_ptr<RemoterServers> _remoteServers;
    std::shared_ptr<RemoteResourceHelper> _resourceHelper;
    std::shared_ptr<ForeverUICom> _foreverUICom;
    engine::Ref<RUIComGuide> _guide;
    std::shared_ptr<MusicPlayer> _musicPlayer;
    std::shared_ptr<MusicConverter> _musicConverter;
    std::unordered_map<int, std::shared_ptr<Sound>> _backgroundMusic;
    std::shared_ptr<TransScene> _transScene;
};
