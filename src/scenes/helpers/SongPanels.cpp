/*
 * Fills two kinds of song panel from the song caches: a list of up to three charts, and a detailed
 * panel for one chart. Both add their atlases before they load frames from them, and find their
 * widgets by name below the panel. The detailed panel has a masked form, which shows question
 * marks and returns before it reads the caches. For a known song it adds the difficulty, the
 * tempo, the fresh sign and, in free mode, the days that a trial chart still lasts.
 */
#include <array>

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr int kDifficultyMarks = 12;
constexpr std::size_t kListPanels = 3;

/// The x of each of the three panels, for a list of one, of two and of more charts. A panel without one is not used.
constexpr std::array<std::array<std::optional<float>, kListPanels>, kListPanels> kListPlaces = {{
    {std::nullopt, 512, std::nullopt},
    {300, std::nullopt, 724},
    {180, 512, 844},
}};

engine::ImageView* image(engine::Node* panel, std::string_view name) {
    return engine::child<engine::ImageView>(panel, name);
}

void fillListPanel(engine::Node* panel, MusicCache& songs, int schemeId) {
    const std::string tag = songs.getMusicBySchemeId(schemeId)->getTag();
    engine::ImageView* cover = image(panel, "image_music");
    // The width on screen is measured before the load, because the new picture changes the content
    // size. The cover is then scaled back to that width: 400 at a scale of 0.5 shows 200, so a
    // picture 800 wide gets 0.25.
    const float shownWidth = cover->getContentSize().width * cover->getScaleX();
    cover->loadTexture(songPicture(tag));
    // A picture without a width would cause a division by zero, and a shown width of zero would
    // scale the cover away to nothing.
    if (const float width = cover->getContentSize().width; width > 0 && shownWidth > 0) {
        cover->setScale(shownWidth / width);
    }
    image(panel, "image_music_title")->loadTexture(whiteTitleFrame(tag));
    engine::child<engine::Text>(panel, "bitmapFontLabel_music_hard")
        ->setString(std::to_string(songs.getSchemeBySchemeId(schemeId).getHardLevel()));
}

void showCover(engine::Node* panel, const std::string& path) {
    // When the file is absent, the panel keeps the cover it has.
    if (engine::FileUtils::getInstance().fileExists(path)) {
        engine::ImageView* cover = image(panel, "music_pic");
        cover->loadTexture(path);
        // The insets span the whole picture, so they are set after the load, when the size of the
        // new picture is known.
        cover->setCapInsets({{}, cover->getPictureSize()});
    }
}

void showDifficultyMarks(engine::Node* panel, int count) {
    // Visibility is set on all the marks, so nothing remains from an earlier song. A count of 5
    // shows f1 to f5, 0 hides them all, and a count above 12 shows all twelve.
    for (int mark = 1; mark <= kDifficultyMarks; ++mark) {
        engine::child(panel, "f" + std::to_string(mark))->setVisible(mark <= count);
    }
}

void showTrialMark(engine::Widget* mark, const RGame& game, const model::Scheme& scheme) {
    const RScene* scene = game.getCurrentScene();
    const auto trials = game.getGameCache()->getMusicCache()->getStudyschemes();
    const auto trial = trials.find(scheme.getId());
    // The mark stays hidden, as the caller left it, unless the current scene is in free mode and
    // the chart is on trial and easier than hard. Past this test the iterator is known to point at
    // an entry.
    if (!scene || scene->getSceneModel() != RScene::EScene_FreeMode || trial == trials.end() ||
        scheme.getDifficulty() >= SchemeDifficulty_Hard) {
        return;
    }
    // The number is widened before 1 is added, so the largest int does not overflow. An end time
    // of 6 is shown as 7 days.
    const std::int64_t days = std::int64_t{StrTool::toInt(trial->second.getEndTime())} + 1;
    mark->setVisible(true);
    engine::child<engine::Text>(mark, "desc")
        ->setString(describe(MultiLanguage::EDescriptionType_StudyLastsDays, {{"$DAYS", std::to_string(days)}}));
}

}  // namespace

bool CommonUIHelper::initMusicsPanel(RGame* game, engine::Node* panel, const std::vector<int>& schemeIds) {
    if (schemeIds.empty()) {
        return false;
    }
    addSongNameAtlas();
    // The row is the number of charts less one, capped at the last row: two charts use row 1, and
    // five use row 2 and show the first three. An empty list has to be turned away before this, as
    // 0 - 1 wraps round in an unsigned type.
    const auto& places = kListPlaces.at(std::min(schemeIds.size(), kListPanels) - 1);
    auto schemeId = schemeIds.begin();
    for (std::size_t index = 0; index < kListPanels; ++index) {
        auto* songPanel = engine::child(panel, "panel_music_" + std::to_string(index + 1));
        const std::optional<float> x = places.at(index);
        songPanel->setVisible(x.has_value());
        if (x) {
            songPanel->setPositionX(*x);
            // Each row has as many positions as there are charts to show, so the iterator does not
            // run past the list. With two charts, the first goes to panel 1 at 300 and the second
            // to panel 3 at 724.
            fillListPanel(songPanel, *game->getGameCache()->getMusicCache(), *schemeId++);
        }
    }
    return true;
}

void CommonUIHelper::setCommMusicPanel(engine::Node* panel, int schemeId, bool masked) {
    addEvaluationAtlas();
    addSongNameAtlas();
    auto* bpm = engine::child<engine::Text>(panel, "bpm_number");
    auto* trialMark = engine::child(panel, "tiyan");
    // Hidden first, because both the masked branch and the early return of showTrialMark leave the
    // mark untouched.
    trialMark->setVisible(false);
    if (masked) {
        showDifficultyMarks(panel, 0);
        showCover(panel, documentPath("MusicSelectPic/_wenhao.png"));
        image(panel, "music_name")->loadTexture("Music_info/black_music_name/wenhao.png");
        image(panel, "music_singer")->loadTexture("Music_info/music_singer/wenhao.png");
        bpm->setString("??");
        return;
    }

    const RGame& game = *RGame::getInstance();
    MusicCache& songs = *game.getGameCache()->getMusicCache();
    const model::Music& song = *songs.getMusicBySchemeId(schemeId);
    const model::Scheme scheme = songs.getSchemeBySchemeId(schemeId);
    showDifficultyMarks(panel, scheme.getHardLevel());
    showCover(panel, songPicture(song.getTag()));
    image(panel, "music_name")->loadTexture(whiteTitleFrame(song.getTag()));
    image(panel, "music_singer")->loadTexture("Music_info/music_singer/" + song.getTag() + ".png");
    bpm->setString(std::to_string(song.getBpm()));
    bpm->setOutline(engine::kBlack, 2);

    const model::SchemeScore* score = songs.getSchemeScoreByID(schemeId);
    // A chart counts as fresh without a score entry, and also with one whose honour is still 0.
    engine::child(panel, "fresh")->setVisible(!score || score->getHonour() == 0);
    engine::child(panel, "honour")->setVisible(false);
    showTrialMark(trialMark, game, scheme);
}
