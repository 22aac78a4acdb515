/*
 * Builds the units of one play and connects them: chart, clock, scores, judges and pictures. In
 * each playing frame the clock moves first, and then fever, flowers, lanes and judges work from
 * the new time. Judgements from touches and from auto play return through one callback, which
 * books them in the scores and hands the result to the display. Pausing, countdowns and stopping
 * all work through the playing flag, the clock and the touch listener on the root node.
 */
#include "play/MusicPlayer.h"

#include <optional>

#include "base/Files.h"
#include "base/Log.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchListener.h"
#include "model/GateIndex.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "play/PlayClock.h"
#include "play/PlayRun.h"
#include "play/SongFiles.h"
#include "play/judge/AutoPlay.h"
#include "play/judge/TouchJudge.h"
#include "play/modifiers/GameFactor.h"
#include "play/rules/ScoreKeeper.h"
#include "play/view/Countdown.h"
#include "play/view/Lanes.h"
#include "play/view/PlayBackground.h"
#include "play/view/PlayCues.h"
#include "play/view/PlayHud.h"
#include "play/view/PlayLayers.h"
#include "play/view/PlayNodes.h"
#include "play/view/TutorialHands.h"
#include "play/view/WornSets.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Pictures.h"

using engine::Touch;

namespace {

/// Reads the chart, or the fallback chart when its file is missing.
ChartSheet initEditableNoteEvnet2(const SongFiles& files) {
    const std::string path =
        base::isFile(files.chartPath) ? files.chartPath : documentPath("MusicGameData/xianjing_medium.json");
    return ChartSheet::read(engine::FileUtils::getInstance().readText(path));
}

// The field takes the size of the note layer, so the nodes must exist before the chart is
// compiled.
Chart compileEditableNoteEvent2(ChartSheet sheet, const PlayNodes& nodes) {
    return {std::move(sheet), PlayField{nodes.noteLayer->getContentSize()}};
}

FxSet loadFx(const RGame& game, const WornSets& sets) {
    return sets.particleFolder.empty() ? FxSet()
                                       : FxSet::load(game.getDocumentDir(), sets.particleFolder + "config.json");
}

// A song that cannot be loaded gives an empty pointer, which goes on to the clock; `hasSong` asks
// the clock for it later.
std::shared_ptr<Sound> openSong(const RGame& game, const std::string& path) {
    std::shared_ptr<Sound> song = game.getSoundSystem()->loadMusic(path, audio::StreamStart::Decoded);
    if (song) {
        song->setVolume(game.getPreference()->getMusicSoundVolume());
    }
    return song;
}

}  // namespace

/// Each unit may use those above it.
struct MusicPlayer::Units {
    // The fields are built in the order of their declaration below, whatever the order of this
    // list, and destroyed in reverse. Moving a field above one that it uses would hand it a unit
    // that is not built yet. The player's `_units` is still unset while this runs, so no judgement
    // may be sent from here.
    Units(MusicPlayer& player, const RGame& game, RScene& scene)
        : files(game),
          sets(WornSets::load(game)),
          effects(loadFx(game, sets)),
          nodes(scene),
          background(nodes, sets),
          layers(nodes, background.node(), game.getPreference()->getGameEffectLevel()),
          cues(effects, nodes, layers.ripple()),
          chart(compileEditableNoteEvent2(initEditableNoteEvnet2(files), nodes)),
          clock(*game.getSoundSystem(), openSong(game, files.songPath), chart.musicStartMs(),
                game.getGamePlayerProperty()->device_time_diff),
          scores(*game.getGamePlayerProperty(), chart.noteCount()),
          hud(nodes, scores),
          countdown(nodes),
          lanes(chart, clock, nodes, sets.noteTag),
          flowers({chart, clock, cues, *nodes.budLayer, *nodes.bloomLayer, sets.flowerTag}),
          currentNotes(chart),
          judge(judgeContext(player)),
          autoPlay(judgeContext(player)) {}

    // Both judges get the same callback, so a judgement by auto play is booked just like one by
    // touch.
    JudgeContext judgeContext(MusicPlayer& player) {
        return {chart,
                clock,
                scores.judgeWindows(),
                currentNotes,
                flowers,
                cues,
                std::bind_front(&MusicPlayer::jumpOperationResult, &player)};
    }

    SongFiles files;
    WornSets sets;
    /// Its atlas also serves the effects of the background.
    FxSet effects;
    PlayNodes nodes;
    PlayBackground background;
    PlayLayers layers;
    PlayCues cues;
    Chart chart;
    PlayClock clock;
    ScoreKeeper scores;
    PlayHud hud;
    Countdown countdown;
    Lanes lanes;
    FlowerMan flowers;
    NoteCursor currentNotes;
    TouchJudge judge;
    AutoPlay autoPlay;
    std::optional<TutorialHands> hands;
};

std::shared_ptr<MusicPlayer> MusicPlayer::create(RScene& scene) {
    auto player = std::make_shared<MusicPlayer>(scene);
    player->init();
    return player;
}

// `_game` is declared before `_units`, so it is already set when the units are built from it.
MusicPlayer::MusicPlayer(RScene& scene)
    : _game(*scene.getGame()), _units(std::make_unique<Units>(*this, _game, scene)) {}

void MusicPlayer::init() {
    Units& units = *_units;
    // A missing song does not stop the setup: the player is still created and started, and the
    // caller has to ask `hasSong`.
    if (!hasSong()) {
        base::log("the song %s cannot be played", units.files.songName.c_str());
    }
    units.sets.applySkin(units.nodes);
    const PlayRun run(_game);
    if (run.showsHands() && run.chapterId() == model::kTeachingChapter) {
        units.hands.emplace(units.chart, units.clock, units.flowers, units.nodes);
    }
    // The record is taken over before the clock starts, and the life bar is refreshed now so that
    // it shows the restored life before the first playing frame.
    if (const RecordGameData& record = _game.getGameManager()->recordGameData; run.isRun() && record.isRecorded) {
        units.scores.continueFrom(record);
        units.hud.refreshHPLoadingBar();
    }
    startPlay();
    listenToTouches();
}

// The listener holds bare pointers to this player. If it stayed on the root node, a later touch
// would call a destroyed object.
MusicPlayer::~MusicPlayer() {
    stop();
}

bool MusicPlayer::hasSong() const {
    return _units->clock.hasTrack();
}

const Chart& MusicPlayer::chart() const {
    return _units->chart;
}

const std::string& MusicPlayer::getUserFlowerTag() const {
    return _units->sets.flowerTag;
}

const std::string& MusicPlayer::getUserNoteTag() const {
    return _units->sets.noteTag;
}

void MusicPlayer::tick(float frameMs) {
    Units& units = *_units;
    if (_isPlaying) {
        units.flowers.update(getGameFactor()->auto_play);
        units.clock.advance(frameMs);
        tickNoteEvent2();
        // Only in frames that play: a revive's full life fills the bar once its countdown is over.
        units.hud.refreshHPLoadingBar();
        units.hud.showTime(units.clock.trackPercent());
    }
}

// Due flowers are added before the hands and the judges run, so that a flower is there for them in
// the same frame in which it falls due.
void MusicPlayer::tickNoteEvent2() {
    Units& units = *_units;
    fireFeverEvent();
    units.flowers.addDueFlowers();
    units.lanes.update();
    if (getGameFactor()->auto_play) {
        units.autoPlay.autoPlayNote();
    }
    if (units.hands) {
        units.hands->update();
    }
    units.judge.update();
}

// Fires at most one event per frame, and only once its time has passed: an event at 5000 ms waits
// while the clock shows 5000 and fires at 5016. The events are taken in order, so two that are due
// together fire in successive frames. The size is compared first, which keeps the index in range
// when none are left or the chart has none.
void MusicPlayer::fireFeverEvent() {
    const std::vector<const NoteEvent2*>& events = chart().feverEvents();
    if (_firedFeverEvents == events.size() || events[_firedFeverEvents]->m_fTimeInMs >= getCurrentTimeInMs()) {
        return;
    }
    if (events[_firedFeverEvents++]->m_type == ENoteEventType_EnterFever) {
        _units->background.enterFever();
    } else {
        _units->background.exitFever();
    }
}

void MusicPlayer::captureLayers() const {
    _units->layers.capture();
}

void MusicPlayer::startPlay() {
    _units->clock.start();
    _isPlaying = true;
}

void MusicPlayer::pause() {
    _isPlaying = false;
    _units->clock.pauseTrack();
    _units->flowers.pauseAllFlowerActions();
}

// The clock is not called here; it goes on when the next `tick` advances it.
void MusicPlayer::resumePlayInstantly() {
    _isPlaying = true;
    _units->flowers.resumeAllFlowerActions();
}

void MusicPlayer::resumePlayFirstTime() {
    resumePlayInstantly();
    _units->hud.showGoldExpBuff(*getGameFactor());
}

// The playing flag stays as `pause` left it until the countdown ends, so `tick` moves nothing
// meanwhile. The listener is taken off rather than ignored, and is put back before play resumes.
void MusicPlayer::resumePlayIn3Second() {
    const PlayNodes& nodes = _units->nodes;
    nodes.root->removeTouchListener(_touchListener);
    nodes.pauseButton->setEnabled(false);
    // The captured `nodes` refers to the field of the units and not to a local object, so it
    // outlives this method.
    _units->countdown.start([this, &nodes] {
        nodes.pauseButton->setEnabled(true);
        nodes.root->addTouchListener(_touchListener);
        resumePlayInstantly();
    });
}

// Life is refilled before the countdown, so `isAlive` already answers for the new life while it
// runs.
void MusicPlayer::resumeRebornIn3Second() {
    _units->scores.refillLife();
    resumePlayIn3Second();
}

void MusicPlayer::stop() {
    _isPlaying = false;
    _units->clock.stopTrack();
    // The end of a countdown sets the playing flag and adds the listener again, so a countdown
    // still running has to be stopped along with the rest.
    _units->countdown.stop();
    _units->nodes.root->removeTouchListener(_touchListener);
}

bool MusicPlayer::isPlayEnd() const {
    return _units->clock.isPlayEnd();
}

bool MusicPlayer::isAlive() const {
    return _units->scores.isAlive();
}

double MusicPlayer::getCurrentTimeInMs() const {
    return _units->clock.nowMs();
}

float MusicPlayer::getCurrentTimeInPercent() const {
    return _units->clock.getCurrentTimeInPercent();
}

void MusicPlayer::changePlayNoteSpeed(float speed) {
    _units->lanes.setNoteSpeed(speed);
    // `tick` does not update the lanes while paused, so the new speed is applied to them at once.
    _units->lanes.update();
}

void MusicPlayer::setDelayTimeInMs(int delayMs) {
    _units->clock.setDelayTimeInMs(delayMs);
}

void MusicPlayer::setGameFactor(std::shared_ptr<GameFactor> factor) {
    _units->scores.setGameFactor(std::move(factor));
}

// Never null, but `setGameFactor` may replace what it points to, so ask again at each use instead
// of keeping the pointer.
const GameFactor* MusicPlayer::getGameFactor() const {
    return &_units->scores.getGameFactor();
}

void MusicPlayer::setGameBuff(std::shared_ptr<GameBuff> buff) {
    _buff = std::move(buff);
    // An empty buff only clears the field; the scores are not told of it.
    if (_buff) {
        _units->scores.applyBuff(*_buff);
    }
}

void MusicPlayer::jumpOperationResult(const Judgement& judgement) {
    // Also between two stretches of fever, for a chart that has several.
    const bool inFever = _firedFeverEvents > 0 && _firedFeverEvents < chart().feverEvents().size();
    // The booking is an argument of the call, so the scores are already updated when the display
    // reads them.
    _units->hud.showBooking(judgement, _units->scores.book(judgement), inFever);
}

int MusicPlayer::getCombo() const {
    return _units->scores.combo();
}

// The score keeper supplies the points; the scheme's id and the evaluation are added here. The
// evaluation is derived from the profession score, so it has to come after it.
Score MusicPlayer::getGameScore() const {
    const GameManager& state = *_game.getGameManager();
    Score score = _units->scores.score(state.props);
    score.schemeId = _game.getGameCache()->getMusicCache()->getSchemeBySchemeId(state.schemeId).getId();
    score.evaluation = MusicCache::getEvaluationByProScore(score.professionScore);
    return score;
}

// The counterpart of `continueFrom` in `init`: what is written here is what a continued run starts
// from.
void MusicPlayer::recordGameData() const {
    _units->scores.writeRecord(_game.getGameManager()->recordGameData);
}

void MusicPlayer::listenToTouches() {
    _touchListener = engine::MultiTouchListener::create();
    _touchListener->onBegan = std::bind_front(&MusicPlayer::onTouchesBegan, this);
    _touchListener->onMoved = std::bind_front(&MusicPlayer::onTouchesMoved, this);
    _touchListener->onEnded = std::bind_front(&MusicPlayer::onTouchesEnded, this);
    _touchListener->onCancelled = std::bind_front(&MusicPlayer::onTouchesCancelled, this);
    // On the root, because the layers below it may be hidden behind their captures.
    _units->nodes.root->addTouchListener(_touchListener);
}

// The judge works in the coordinates of the play nodes, so each location is converted first. The
// touch id ties a finger's later moves and its end to this beginning.
void MusicPlayer::onTouchesBegan(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        _units->judge.touchBegan(touch.id, _units->nodes.convertUIPosition(touch.location));
    }
}

void MusicPlayer::onTouchesMoved(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        _units->judge.touchMoved(touch.id, _units->nodes.convertUIPosition(touch.location));
    }
}

// Cancelled touches arrive here too, so a touch taken away by the system is ended for the judge
// like a lifted finger.
void MusicPlayer::onTouchesEnded(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        _units->judge.touchEnded(touch.id, _units->nodes.convertUIPosition(touch.location));
    }
}
