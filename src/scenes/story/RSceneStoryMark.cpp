/*
 * Shows how a chapter went and leads on to the hub. The scores are requested once the scene
 * begins; their arrival fills the song slots and replaces the empty tally, which update() then
 * counts up on screen. The same update() moves the closing film on and leaves when it ends. With
 * films switched off the film is not loaded, and Continue changes the scene at once.
 */
#include "scenes/story/RSceneStoryMark.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Preference.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "model/ModeRecords.h"
#include "net/client/RemoterServers.h"
#include "net/json/RecordUtil.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/ScoreMarks.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "ui/guide/RUIComGuide.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr int kNoChart = -1;
constexpr int kOutlineWidth = 2;
constexpr int kGuideChapterResult = 15;

// An answer that can't be parsed counts as no scores: no slot is filled and the totals stay at
// zero.
std::vector<model::UserStory> readScores(const std::string& json) {
    try {
        return RecordUtil::fromJSON<std::vector<model::UserStory>>(json);
    } catch (const record::Exception&) {
        return {};
    }
}

// Slots are numbered from 1 in the layout, "music_1" to "music_4", while the scores are indexed
// from 0.
std::string slotName(int slotNumber) {
    return "music_" + std::to_string(slotNumber);
}

}  // namespace

engine::Ref<RSceneStoryMark> RSceneStoryMark::create(RGame* game) {
    return engine::makeInitialised<RSceneStoryMark>(game);
}

bool RSceneStoryMark::init(RGame* game) {
    initMenu(game, "story_mark/story_mark.csb");
    adaptToScreen();
    onSilentTap(widget("button_continue"), [this] { turnToScene(EScene_Main); });
    onSilentTap(widget("button_skip"), [this] { skipFlash(); });
    widget("button_skip")->setVisible(false);
    getLayout()->addChild(UserInfoDisplay::create(getSceneModel()));
    // Both texts are looked up before the update is scheduled, because it writes to them from its
    // first frame.
    _scoreText = widget<Text>("defen/score");
    _accuracyText = widget<Text>("jishu/score_pro");

    loadMenuMusic(EBGM_Mark);
    if (showsFilms()) {
        _film.load(game, StoryFilm::kClosingSection, getLayout());
    }
    addCommonFlash();
    base::log("finish RSceneStoryMark::int()!");
    return true;
}

void RSceneStoryMark::adaptToScreen() {
    for (const char* path : {"pingjia/zuizhongpingjia", "jishu", "defen", "button_continue", "button_share"}) {
        UIUtils::adaptNode(widget(path));
    }
    for (int slotNumber = 1; slotNumber <= ChapterTally::kSongCount; ++slotNumber) {
        UIUtils::adaptNode(widget(slotName(slotNumber)));
    }
}

void RSceneStoryMark::scheduleFuncsBegin() {
    playMenuMusic(EBGM_Mark);
    // Whether or not the scores arrive, because the update also runs the film and so the way out.
    scheduleUpdate();
    getUserStoryScores();
}

void RSceneStoryMark::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("story_mark/story_mark_plist.plist");
}

void RSceneStoryMark::getUserStoryScores() {
    // The status is ignored; only the text decides what is shown. The wrapper keeps a late answer
    // from reaching a scene that has gone.
    getGame()->getRemoteServers()->getUserStoryScores(
        engine::whileAlive(this, [this](int, const std::string& json) { display(readScores(json)); }));
}

void RSceneStoryMark::display(const std::vector<model::UserStory>& scores) {
    addSongNameAtlas();
    // Fewer than four records leave the last slots alone, and a record past the fourth has no slot
    // to go to.
    const int filledSlots = std::min(static_cast<int>(scores.size()), ChapterTally::kSongCount);
    for (int index = 0; index < filledSlots; ++index) {
        // A record without a chart still uses up its position, so the songs after it keep their
        // slots: with the second one missing, the third still goes to "music_3".
        if (scores[index].getSchemeId() != kNoChart) {
            showSong(index + 1, scores[index]);
        }
    }

    // A new tally starts from zero, so the figures count up from the moment the scores arrive.
    _tally = ChapterTally(scores);
    UIUtils::enableOutline(_scoreText, engine::kBlack, kOutlineWidth);
    UIUtils::enableOutline(_accuracyText, engine::kBlack, kOutlineWidth);
    guideLayout();
}

void RSceneStoryMark::showSong(int slotNumber, const model::UserStory& score) {
    MusicCache& songs = *getGame()->getGameCache()->getMusicCache();
    const std::string tag = songs.getMusicBySchemeId(score.getSchemeId())->getTag();
    // Without a tag there are no picture and title to look up, so the slot is left as the layout
    // has it.
    if (tag.empty()) {
        return;
    }
    engine::Widget* slot = widget(slotName(slotNumber));
    slot->setVisible(true);
    child<ImageView>(slot, "music_pic")->loadTexture(songPicture(tag));
    child<ImageView>(slot, "music_name")->loadTexture(whiteTitleFrame(tag));
    child<Text>(slot, "music_name/flower/level")
        ->setString(std::to_string(songs.getSchemeBySchemeId(score.getSchemeId()).getHardLevel()));
    // The badge's name carries the slot number too: slot 2 holds "evaluation_2".
    showBadge(child<ImageView>(slot, "evaluation_" + std::to_string(slotNumber)),
              MusicCache::getProScoreLevel(static_cast<float>(score.getSpecialtyScore())));
}

void RSceneStoryMark::guideLayout() const {
    getGame()->getRUIComGuide()->showFirstTime(kGuideChapterResult, MultiLanguage::EDescriptionType_GuideHint_27);
}

void RSceneStoryMark::update(float dt) {
    // Until the scores arrive this counts an empty tally, which shows "0" and "0.0".
    _tally.countUp();
    _scoreText->setString(_tally.scoreText());
    _accuracyText->setString(_tally.accuracyText());
    if (_film.advance(dt)) {
        getGame()->turnToScene(EScene_Main);
    }
}

// The requested scene only matters with films off. Otherwise update() picks the destination when
// the film ends, and that is always the hub.
void RSceneStoryMark::turnToScene(EScene scene) {
    if (!showsFilms()) {
        getGame()->turnToScene(scene);
        return;
    }
    _film.fadeInAndStart();
    // The scene stays up while the film plays, so its buttons are disabled; another tap on
    // Continue would start the film again.
    widget("button_continue")->setEnabled(false);
    widget("button_share")->setEnabled(false);
    getLayout()->removeChildByName("UserInfoDisplay");
}

void RSceneStoryMark::skipFlash() {
    getGame()->turnToScene(EScene_Main);
}

// The preference says whether to skip, hence the negation. It governs the loading of the film as
// well as its start.
bool RSceneStoryMark::showsFilms() const {
    return !getGame()->getPreference()->isSkipPrologueEnabled();
}
