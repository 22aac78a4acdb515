/*
 * Shows the songs of the player's current story gate in one carousel per difficulty. `init`
 * prepares a page template, and `getUserScheme` ends the trials and has `initMusic` clone a page
 * for each chart. `selectHardLevel` switches between the carousels, while `selectMusic` fits the
 * level buttons and the excerpt to the selected chart. A tap on a picture stores the gate and
 * opens the prop selection. The template must be ready before pages are added.
 */
#include "scenes/modes/songs/RSceneStoryMode.h"

#include "base/Log.h"
#include "core/RGame.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "model/StoryCycle.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/StoryCache.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/guide/RUIComGuide.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr CarouselLook kCarouselLook{.sideScale = 0.8F};
constexpr std::array<const char*, kDifficultyCount> kLevelNames{"story_mode/jiandan", "story_mode/putong",
                                                                "story_mode/kunnan", "story_mode/dashi"};

constexpr int kGuideStorySongs = 13;
constexpr int kGuideChapterResult = 15;
constexpr int kGuideNextChapter = 16;
/// One for each of the first visits.
constexpr std::array kVisitHints{MultiLanguage::EDescriptionType_GuideHint_13,
                                 MultiLanguage::EDescriptionType_GuideHint_41,
                                 MultiLanguage::EDescriptionType_GuideHint_42};

}  // namespace

engine::Ref<RSceneStoryMode> RSceneStoryMode::create(RGame* game) {
    return engine::makeInitialised<RSceneStoryMode>(game);
}

bool RSceneStoryMode::init(RGame* game) {
    initSongMode(game, "story_mode/story_mode.csb", "pageview_song_list", kCarouselLook);
    for (const char* name : {"music_panel", "zhangjiedi", "hard_level"}) {
        UIUtils::adaptNode(widget(name));
    }
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        onSilentTap(levelButton(difficulty), [this, difficulty] { selectHardLevel(difficulty); });
    }

    _pageTemplate = widget("song_panel");
    // The panel is taken out of a layout that is dropped right after this line, and the local
    // reference holds it until the template has it. Placed there once, it comes along with every
    // page that is cloned.
    const auto panel = engine::takeChild(engine::loadLayout("commom/panle_music/music.csb").get(), "music_back");
    // `addSongPage` finds the panel in each clone by this name, so the two must match.
    panel->setName("yuanpandi");
    panel->setPosition(_pageTemplate->getContentSize().center());
    _pageTemplate->addChild(panel);
    return true;
}

void RSceneStoryMode::addSpriteFrameCache() {
    SongModeScene::addSpriteFrameCache();
    engine::SpriteFrameCache::getInstance().addAtlas("story_mode/story_mode.plist");
}

void RSceneStoryMode::getUserScheme() {
    // The trials go before `initMusic` reads the scores, so that the lists are built without them.
    songs().delStudySchemes();
    // The server's trials end with the client's: its reply is the list that is left here.
    getGame()->getRemoteServers()->getSchemeScoreUnseen();
    initMusic(model::placeInStoryChapter(getGame()->getUser().getCurrentStoryGate()));
}

// The same index selects the gate's record and its chapter picture: index 3 shows
// "story_index_3.png". A gate must exist for it, as the record is used without a check.
void RSceneStoryMode::initMusic(int gateIndex) {
    const model::StoryGate& gate = *getGame()->getGameCache()->getStoryCache()->getStoryGateById(gateIndex);
    widget<ImageView>("zhangjie")->loadTexture("story_mode/story_index_" + std::to_string(gateIndex) + ".png");
    widget<Text>("gate_name")->setString(gate.getName());

    const ChartsByDifficulty lists =
        storyGateCharts(*songs().getAllMusics(), *songs().getSchemeScores(), gate.getMusics());
    // All carousels are filled at once, so a later change of difficulty only has to switch between
    // them. The pages keep chart ids and not the charts, which end with this method.
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        const std::vector<model::Scheme>& charts = lists.at(difficulty);
        for (const model::Scheme& chart : charts) {
            addSongPage(carousel(difficulty), chart.getId());
        }
        // Added after the songs, so it closes the row; an empty carousel gets it too.
        addEndMarker(carousel(difficulty));
        // A difficulty without charts in this gate cannot be tapped and shows a lock. For the Pro
        // button this stays as it is, whereas `showLevelsOf` sets the others again for each song.
        levelButton(difficulty)->setTouchEnabled(!charts.empty());
        child(levelButton(difficulty), "image_lock")->setVisible(charts.empty());
    }
    // Comes last, because it reads the selected chart and needs the pages in place.
    selectHardLevel(SchemeDifficulty_Easy);
}

// The chart's id is put in the page's name and in the picture's tag, and the handlers hold a copy
// of it. A tap starts this chart and a long press opens its card.
void RSceneStoryMode::addSongPage(engine::PageView& view, int schemeId) {
    const auto page = engine::cloneOf(*_pageTemplate);
    page->setName(std::to_string(schemeId));
    CommonUIHelper::setCommMusicPanel(child(page.get(), "yuanpandi"), schemeId, false);

    engine::Widget* picture = child(page.get(), "music_pic");
    picture->setTag(schemeId);
    onTapOrLongPress(
        picture, [this, schemeId] { enterGame(schemeId); }, [this, schemeId] { openSongCard(schemeId); });
    view.addPage(page);
}

engine::Button* RSceneStoryMode::levelButton(int difficulty) const {
    return widget<engine::Button>("hard_level/button_level_" + std::to_string(difficulty));
}

// All buttons are redrawn, which also resets the one chosen before. For difficulty 1, button 1
// gets the red back and "putong_selected.png", and the others get the blue back and their plain
// names.
void RSceneStoryMode::selectHardLevel(int difficulty) {
    for (int level = 0; level < kDifficultyCount; ++level) {
        const bool chosen = level == difficulty;
        const std::string back = chosen ? "story_mode/red_back.png" : "story_mode/blue_back.png";
        levelButton(level)->loadTextures(back, back);
        child<ImageView>(levelButton(level), "level_name")
            ->loadTexture(kLevelNames.at(level) + std::string(chosen ? "_selected.png" : ".png"));
    }
    // The song is looked up before the call, so it is the one selected before the switch.
    showDifficulty(difficulty, songOf(getSelectedSchemeId()));
}

void RSceneStoryMode::selectMusic() {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    const int schemeId = getSelectedSchemeId();
    // An id of 0 means that no chart is selected. The notice then appears, and the level buttons
    // and the excerpt stay as they were.
    widget("no_songs")->setVisible(schemeId == 0);
    if (schemeId != 0) {
        showLevelsOf(songOf(schemeId));
        auditions().play(songOf(schemeId).getTag());
    }
}

void RSceneStoryMode::showLevelsOf(const model::Music& song) const {
    // The Pro button stands for the whole gate, and not for one song.
    for (int difficulty = 0; difficulty < SchemeDifficulty_Pro; ++difficulty) {
        // A missing chart and a locked one look the same here: both give null, which disables the
        // button, shows the lock and hides the number.
        const model::Scheme* chart = unlockedChartOf(song, difficulty, *songs().getSchemeScores());
        engine::Widget* button = levelButton(difficulty);
        button->setEnabled(chart != nullptr);
        child(button, "image_lock")->setVisible(chart == nullptr);
        auto* number = child<Text>(button, "level_number");
        number->setVisible(chart != nullptr);
        if (chart != nullptr) {
            number->setString(std::to_string(chart->getHardLevel()));
        }
    }
}

// A side page's picture takes a tap too: its own chart is played, without turning the carousel to it.
void RSceneStoryMode::enterGame(int schemeId) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    base::log("enter Game.");
    // Set before the window opens, because a play started from there relies on it. This is the
    // user's gate as stored, not the place in the chapter that `initMusic` works with.
    getGame()->getGameManager()->storyGate = getGame()->getUser().getCurrentStoryGate();
    openSelectProp(EGameMode_Story, schemeId);
}

void RSceneStoryMode::guideLayout() const {
    RUIComGuide& guide = *getGame()->getRUIComGuide();
    const auto visits = static_cast<std::size_t>(guide.getPosGuidedNum(kGuideStorySongs));
    // Visits 0, 1 and 2 get one hint each, and the test keeps `at` within the array. From 3 on,
    // the hint about the next chapter can appear, provided the guide for the chapter result has
    // been seen.
    if (visits < kVisitHints.size()) {
        guide.showStep(kGuideStorySongs, kVisitHints.at(visits));
    } else if (guide.getPosGuidedNum(kGuideChapterResult) > 0) {
        guide.showFirstTime(kGuideNextChapter, MultiLanguage::EDescriptionType_GuideHint_28);
    }
}
