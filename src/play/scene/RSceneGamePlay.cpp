/*
 * Runs one song from loading the layout to the turn to the next scene. init builds the player and,
 * if there is a song, the panels, and then update drives the player frame by frame until the song
 * or the life runs out. Three flags steer this: _isReviveOpen holds the play while the popup waits
 * for an answer, _isFinished ends the ticking, and _isLeaving lets only one ending through. The
 * popup and the pause button are set up only when there is a song, so pausing and finishing depend
 * on that check in init.
 */
#include "play/scene/RSceneGamePlay.h"

#include "animation/SkeletonAnimation.h"
#include "core/GameManager.h"
#include "core/Preference.h"
#include "core/RGame.h"
#include "core/sound/SoundEffectHelper.h"
#include "core/sound/SoundSystem.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "play/MusicPlayer.h"
#include "play/PlayRun.h"
#include "play/modifiers/GameHelper.h"
#include "play/scene/ContinueGame.h"
#include "play/scene/RLayerReviveGame.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/rules/WholeNumbers.h"

using namespace engine;

namespace {

// Indexed by the number of revives already offered: the first costs 20, the second 40, the third
// 60. When life runs out after that, the song ends.
constexpr std::array kRevivePrices{20, 40, 60};
constexpr double kLessonShowsAtMs = 2100;
constexpr float kFullMarkScale = 2;

constexpr int kGuideFirstRevive = 31;
constexpr int kGuideSecondRevive = 32;
constexpr int kGuideNoReviveLeft = 33;

}  // namespace

Ref<RSceneGamePlay> RSceneGamePlay::create(RGame* game) {
    return makeInitialised<RSceneGamePlay>(game);
}

RSceneGamePlay::RSceneGamePlay() = default;
RSceneGamePlay::~RSceneGamePlay() = default;

bool RSceneGamePlay::init(RGame* game) {
    initIScene(game);
    // The switcher does not call this hook for the play, which needs its frames right now.
    addSpriteFrameCache();
    const Ref<Widget> layout = loadLayout("game_play/game_play.csb");
    addChild(layout);
    _root = layout;

    if (game->getGameManager()->isTeaching) {
        // The presence of the cards also marks the mode: update takes the teaching path whenever
        // they exist.
        _teachingCards.emplace(*_root, PlayRun(*game).showsHands());
    } else {
        TeachingCards::removeFrom(*_root);
    }
    fitToScreen();
    initPlayer();
    // Without a song there are no panels and no updates, and the scene only waits for
    // afterSceneTransOver to leave it.
    if (_player->hasSong()) {
        prepareFullMarkAnimation();
        initPanels();
        pauseGame();
        // Has to follow pauseGame, which sets the callback for resuming after three seconds. The
        // first start needs its own, and later pauses replace it again.
        _panel->setCancelCallBack([this] { _player->resumePlayFirstTime(); });
        scheduleUpdate();
    }
    fadeOutMusic();
    return true;
}

void RSceneGamePlay::addSpriteFrameCache() {
    SpriteFrameCache::getInstance().addAtlas("game_play/game_play.plist");
}

// init already knows that the song is missing, but leaving waits until the transition into this
// scene is over.
void RSceneGamePlay::afterSceneTransOver() {
    if (!_player->hasSong()) {
        PlayRun(*getGame()).leave();
    }
}

void RSceneGamePlay::onExit() {
    // The game keeps the player, whose song must not play on into the next scene.
    _player->stop();
}

void RSceneGamePlay::fitToScreen() {
    constexpr std::array<std::pair<const char*, int>, 5> kOrder{
        {{"dynamic_resolution", -4}, {"game_play_panel_back", -3}, {"UnderUI", -4}, {"guidao", -2}, {"OnUI", -1}}};
    for (const auto& [name, zOrder] : kOrder) {
        child(_root, name)->setLocalZOrder(zOrder);
    }
    // The play layers keep their proportions and grow instead, so that they still span the screen.
    const Size design = UIUtils::getScreenDesignSize();
    for (const char* name : {"UnderUI", "OnUI"}) {
        Widget* layer = child(_root, name);
        UIUtils::adaptNode(layer);
        // Uses the scale that the layer has after adaptNode, so the order matters. With a design
        // width of 1000 and a scale of 0.8 the layer becomes 1250 wide, and 1250 * 0.8 covers the
        // 1000 again.
        layer->setContentSize({design.width / layer->getScaleX(), design.height / layer->getScaleY()});
    }
    const Size screen = UIUtils::getScreenRealSize();
    // True when the screen is narrower in proportion than the design: a 16:9 design on a 4:3
    // screen compares 1.78 with 1.33 and moves the notes panel to the bottom. Equal proportions
    // take the other branch.
    if (design.width / design.height > screen.width / screen.height) {
        UIUtils::adaptNodeToBottom(child(_root, "panel_notes_adapt"));
    } else {
        UIUtils::adaptNode(child(_root, "guidao"));
    }
    for (const char* name : {"Invisible", "panel_cover", "score", "button_pause", "you_will_gain"}) {
        UIUtils::adaptNode(child(_root, name));
    }
    child(_root, "you_will_gain")->setVisible(false);
    child(_root, "panel_cover")->setClickCallback([this] { coverPanelClicked(); });
}

void RSceneGamePlay::initPlayer() {
    RGame& game = *getGame();
    _player = MusicPlayer::create(*this);
    game.setMusicPlayer(_player);
    _player->pause();
    _player->setGameFactor(GameHelper::getPlayGameFactor(&game.getUser(), game.getGameManager()->props));
    // Reads the factor back from the player, so it has to come after setGameFactor.
    _buffIcons.initBuffIcon(*_root, *_player->getGameFactor());
    _player->setGameBuff(PlayRun(game).loadBuff());

    const auto& hitSounds = *game.getGameCache()->getEquipCache()->getEquipsByType(EquipCache::EquipType_HitSound);
    for (const int id : game.getUser().getCurrentEquip()) {
        // The worn equipment can be of other types too, and only ids found among the hit sounds
        // count. If none is worn, the player's hit sound and its volume are left as they are.
        if (const auto worn = hitSounds.find(id); worn != hitSounds.end()) {
            _player->setNoteHitSound(worn->second.getTag());
            _player->setNoteHitSoundVolume(game.getPreference()->getEffectSoundVolume());
        }
    }
}

void RSceneGamePlay::initPanels() {
    _panel = ContinueGame::create(getGame());
    _panel->node()->setVisible(false);
    _root->addChild(_panel->node());

    const Ref<RLayerReviveGame> popup = RLayerReviveGame::create();
    popup->setVisible(false);
    popup->setGiveUpCallback([this] { finishCurGame(); });
    popup->setReviveCallback([this] {
        // The server's answer can arrive after the scene has begun to leave. Resuming then would
        // start the song that finishCurGame has stopped.
        if (!_isLeaving) {
            _player->resumeRebornIn3Second();
            _isReviveOpen = false;
        }
    });
    _root->addChild(popup);
    // The local Ref ends with this method. The popup lives on as a child of the root, which is
    // what keeps this plain pointer usable.
    _revivePopup = popup;

    _pauseButton = child(_root, "button_pause");
    _pauseButton->setClickCallback([this] { pauseGame(); });
}

void RSceneGamePlay::pauseGame() {
    // Both states have their own way on. Opening the panel here would offer to resume a song that
    // is over or a player who still has to pay for a revive.
    if (_isFinished || _isReviveOpen) {
        return;
    }
    _player->pause();
    _panel->setCancelCallBack([this] { _player->resumePlayIn3Second(); });
    _panel->show();
}

void RSceneGamePlay::coverPanelClicked() const {
    constexpr float kLoudness = 20;
    constexpr float kStartMs = 300;
    const float volume = kLoudness * getGame()->getPreference()->getEffectSoundVolume();
    getGame()->getSoundSystem()->playSoundFast("note_hit_sound", "alarm", volume, kStartMs);
}

void RSceneGamePlay::beforeDraw() {
    _player->captureLayers();
}

void RSceneGamePlay::update(float seconds) {
    if (!_isFinished) {
        // The player counts in milliseconds, so a frame of 0.016 seconds is passed on as 16.
        _teachingCards ? updateTeachingPlay(seconds * 1000) : updatePlay(seconds * 1000);
    }
    _buffIcons.showCounters(*_player->getGameFactor());
}

// The teaching play has no revives and no full-mark animation: running out of life ends it just as
// the end of the song does.
void RSceneGamePlay::updateTeachingPlay(float frameMs) {
    if (_player->isPlayEnd() || !_player->isAlive()) {
        finishCurGame();
    }
    // Holds in each frame from 2100 ms on, and relies on showTeachInfo to ignore the repeated
    // calls.
    if (_player->getCurrentTimeInMs() >= kLessonShowsAtMs) {
        _teachingCards->showTeachInfo(PlayRun(*getGame()).gateNumber());
    }
    _player->tick(frameMs);
}

// The order of the tests decides the outcome. The end of the song comes first, so a player whose
// life is gone by then gets the ending and no offer.
void RSceneGamePlay::updatePlay(float frameMs) {
    if (_player->isPlayEnd()) {
        endSong();
    } else if (_player->isAlive()) {
        _player->tick(frameMs);
    } else if (_isReviveOpen) {
        // The player stays without life while the popup is open. Without this test the next frame
        // would make another offer and move on to the next price.
        return;
    } else if (_revivesUsed < kRevivePrices.size()) {
        offerRevive();
    } else {
        finishCurGame();
        guideLayout();
    }
}

void RSceneGamePlay::endSong() {
    // Set before the animation starts, so that update does not come back here while it runs. The
    // scene is then left from the animation's completion callback.
    _isFinished = true;
    const Score score = _player->getGameScore();
    // A song without notes has no bad or missed ones either, so the note count keeps it from
    // earning the full mark.
    if (score.noteCount > 0 && score.badAndMissCount() == 0) {
        playFullMarkAnimation();
    } else {
        finishCurGame();
    }
}

void RSceneGamePlay::prepareFullMarkAnimation() {
    const auto fullMark = animation::SkeletonAnimation::create(documentPath("flash/manfen/manfentexiao.json"),
                                                               documentPath("flash/manfen/manfentexiao.atlas"));
    const Widget* place = findChild(_root, "check_point");
    // The layout may lack the check point, and the animation then plays in the middle of the
    // scene.
    fullMark->setPosition(place != nullptr ? place->getPosition() : getContentSize().center());
    fullMark->setScale(kFullMarkScale);
    UIUtils::adaptNode(fullMark);
    fullMark->setCompletionCallback([this](int) { finishCurGame(); });
    _fullMark = fullMark;
}

void RSceneGamePlay::playFullMarkAnimation() {
    addChild(_fullMark);
    SoundEffectHelper::playEffect(EnumSoundEffects_Prefect);
    _fullMark->setAnimation(0, "animation", false);
}

void RSceneGamePlay::offerRevive() {
    _isReviveOpen = true;
    _player->pause();
    // The price is read before the count goes up: the first offer takes index 0, a price of 20,
    // and leaves the count at 1. updatePlay has already checked that the index is in range.
    _revivePopup->setScoreCanpu(wholePart(_player->getGameScore().multipleScore), kRevivePrices[_revivesUsed++]);
    _revivePopup->open();
    guideLayout();
}

// _isReviveOpen tells the two callers apart: it is set when offerRevive calls and clear when no
// revive is left. offerRevive has already counted its offer, so 1 means the first one. The third
// offer shows no hint.
void RSceneGamePlay::guideLayout() const {
    RUIComGuide& guide = *getGame()->getRUIComGuide();
    if (!_isReviveOpen) {
        guide.showFirstTime(kGuideNoReviveLeft, MultiLanguage::EDescriptionType_GuideHint_31);
    } else if (_revivesUsed == 1) {
        guide.showFirstTime(kGuideFirstRevive, MultiLanguage::EDescriptionType_GuideHint_33);
    } else if (_revivesUsed == 2) {
        guide.showFirstTime(kGuideSecondRevive, MultiLanguage::EDescriptionType_GuideHint_31);
    }
}

void RSceneGamePlay::finishCurGame() {
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // Giving up, running out of life and the teaching play get here without endSong, and update
    // must not tick the player during the transition.
    _isFinished = true;
    _player->stop();
    _revivePopup->setLayoutEnabled(false);
    _pauseButton->setEnabled(false);
    getGame()->turnToScene(PlayRun(*getGame()).finishSong(*_player));
}
