/*
 * Makes damaged copies of whole files from a fixed seed, puts each where its reader looks, and
 * checks the result through the reader's own interface. Most tests first make sure that the whole
 * file works or count the refusals, so that a run in which nothing was really damaged does not
 * pass unnoticed. Tests that need a running game share a fixture; the file list, the archive and
 * the story script are read without one. Where one file of several is damaged, the others are
 * whole, so a failure points at one reader.
 */
#include <cmath>
#include <limits>

#include "base/Files.h"
#include "base/MissingResources.h"
#include "core/Preference.h"
#include "core/util/RUnzip.h"
#include "core/util/Tools.h"
#include "engine/Director.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "engine/layout/Layout.h"
#include "model/UserRecords.h"
#include "net/client/Callbacks.h"
#include "net/json/RecordUtil.h"
#include "net/login/Credentials.h"
#include "net/sync/CatalogueFiles.h"
#include "net/sync/CatalogueSync.h"
#include "net/sync/ResourceList.h"
#include "play/chart/Chart.h"
#include "play/effects/FxSet.h"
#include "support/ClientTest.h"
#include "support/Damage.h"
#include "ui/story/StoryPlayer.h"
#include "ui/story/StoryScript.h"

/// Each kind of file that comes from the servers or the data folder is damaged in many ways and given to the reader
/// that the game uses for it. Every copy must be refused, or read as a default or as something the game can use.
namespace {

using namespace support;

// Fixed, so that a failing copy comes up again in the next run.
constexpr unsigned kSeed = 20261229;

// Looks only at the outermost value. The document is a local of its own because the root is read
// from it.
bool isJsonObject(const std::string& text) {
    const base::JsonDocument document(text);
    return document.root().isObject();
}

// For readers that need the game's scene, servers or data folder.
class DamagedFiles : public ClientTest {
protected:
    /// The bytes of a file of the complete download.
    static std::string stored(const std::string& name) { return base::readFile(documentsFolder() + name).value(); }

    /// Damaged copies of the bytes of a file and, when it is enciphered, of its text as well.
    static std::vector<std::string> copiesOf(const std::string& path, int count) {
        const std::string bytes = base::readFile(path).value();
        std::vector<std::string> copies = damagedCopies(bytes, kSeed, count);
        // Damage to enciphered bytes may be stopped at the deciphering, so the text is damaged
        // too, to reach the parser behind it. For a plain file both are the same, and a second
        // batch would only repeat the first.
        if (const std::string text = engine::FileUtils::getInstance().readText(path); text != bytes) {
            std::vector<std::string> textCopies = damagedCopies(text, kSeed, count);
            copies.insert(copies.end(), textCopies.begin(), textCopies.end());
        }
        return copies;
    }

    /// What a damaged layout or effect names may be missing; the test takes those reports.
    static void forgiveMissingResources() { base::takeMissingResources(); }
};

/// Whatever a damaged file list names, the files it leads to lie in the data folder.
TEST(DamagedFileList, IsRefusedOrKeepsEveryFileInsideTheDataFolder) {
    // The folder need not exist, as parsing only builds the paths.
    const std::string dataFolder = "/data/documents/";
    const std::string whole = base::readFile(servedContentFolder() + "DownLoadFile.json").value();
    // Were the whole list refused, the refusals below would prove nothing.
    ASSERT_TRUE(ResourceList::parse(whole, dataFolder));
    int refused = 0;
    for (const std::string& copy : damagedCopies(whole, kSeed, 80)) {
        const std::optional<ResourceList> list = ResourceList::parse(copy, dataFolder);
        refused += list ? 0 : 1;
        // Both sides of the choice must have one type, so a refused list stands in as an empty map
        // and the loop does nothing.
        for (const auto& [name, file] : list ? list->normalFiles : decltype(list->normalFiles){}) {
            // The prefix alone is not enough: "/data/documents/../x" starts with the folder and
            // still leaves it, so "/../" is ruled out as well.
            EXPECT_TRUE(file.savePath.starts_with(dataFolder) && file.savePath.find("/../") == std::string::npos &&
                        file.kilobytes >= 0)
                << file.savePath;
        }
    }
    EXPECT_GT(refused, 0);
}

/// A damaged archive fails or unpacks, and writes nothing but its own folder.
TEST(DamagedArchive, FailsOrUnpacksInsideItsFolder) {
    const TemporaryFolder root;
    // Two levels below the root, so that an entry named "../../x" would land in the root, where
    // the scan below finds it.
    const std::string destination = root.path() + "data/flash/";
    ASSERT_TRUE(base::makeFolders(destination));
    const std::string whole = base::readFile(servedContentFolder() + "flash.zip").value();
    int failed = 0;
    for (const std::string& copy : damagedCopies(whole, kSeed, 40)) {
        const std::string archive = root.write("data/flash.zip.unpacking", copy);
        failed += RUnzip::Unzip(archive, destination) ? 0 : 1;
        // What earlier copies unpacked is still there, so each scan covers all the copies so far.
        for (const std::string& path : pathsBelow(root.path())) {
            const bool inside = path == "data" || path == "data/flash.zip.unpacking" || path.starts_with("data/flash");
            EXPECT_TRUE(inside && !path.ends_with(".partial")) << path;
        }
    }
    EXPECT_GT(failed, 0);
}

TEST(DamagedStoryScript, IsRefusedOrNamesOnlyWhatItDeclares) {
    const std::string whole = base::readFile(documentsFolder() + "flash/section_0/config.json").value();
    ASSERT_TRUE(StoryScript::parse(whole));
    for (const std::string& copy : damagedCopies(whole, kSeed, 80)) {
        const std::optional<StoryScript> script = StoryScript::parse(copy);
        // Refusing a copy is a right answer; only accepted scripts have promises to keep.
        if (!script) {
            continue;
        }
        for (const StoryEvent& event : script->events) {
            // A time that is infinite or not a number could not be put in order with the others.
            EXPECT_TRUE(std::isfinite(event.time));
            // The argument of an End or Message event is no resource name, so it is not looked up
            // among the declared ones.
            const bool namesResource = event.kind != StoryEvent::Kind::End && event.kind != StoryEvent::Kind::Message;
            const bool declared =
                std::any_of(script->resources.begin(), script->resources.end(),
                            [&](const StoryResource& resource) { return resource.name == event.argument; });
            EXPECT_TRUE(!namesResource || declared) << event.argument;
        }
    }
}

/// The script and the two animations of a film, each damaged in turn, played through to the end.
TEST_F(DamagedFiles, FilmsPlayWhatTheyCanReadOrAreLeftOut) {
    constexpr float kTickSeconds = 0.25F;
    // 120 ticks of 0.25 s are 30 s of film. This bounds a copy whose damaged times would keep it
    // running far longer.
    constexpr int kMostTicks = 120;
    // Counted from 0, so the frame is drawn 5.25 s into the film. Drawing one frame per copy keeps
    // the test short.
    constexpr int kDrawnTick = 20;
    startOnStillScene();
    const std::string film = "flash/section_0/";
    for (const char* name : {"config.json", "cast.json", "scenery.gaf"}) {
        SCOPED_TRACE(name);
        const std::string whole = stored(film + name);
        for (const std::string& copy : damagedCopies(whole, kSeed, 16)) {
            documents().write(film + name, copy);
            const auto player = StoryPlayer::create(&game(), documentDir() + film + "config.json");
            // No player means that the film is left out, which is allowed.
            if (!player) {
                continue;
            }
            scene()->addChild(player->getRootNode());
            player->resume();
            for (int tick = 0; tick < kMostTicks && !player->isFinished(); ++tick) {
                player->tick(kTickSeconds);
                step();
                if (tick == kDrawnTick) {
                    EXPECT_GT(engine::Director::getInstance().captureFrame().getWidth(), 0);
                }
            }
            // The node leaves the scene before the player goes at the end of this round, so the
            // next film starts on an empty scene.
            player->getRootNode()->removeFromParent();
        }
        // Put back whole, so that the next round damages its own file only.
        documents().write(film + name, whole);
    }
    forgiveMissingResources();
}

TEST_F(DamagedFiles, ChartsAreReadAsNoNotesOrAsAChartThatCanBePlayed) {
    startOnStillScene();
    const std::string path = documentDir() + "MusicGameData/damaged.json";
    int empty = 0;
    // The copies go under a name of their own, and the chart they come from stays as it is.
    for (const std::string& copy : copiesOf(documentsFolder() + "MusicGameData/dawn_chorus_2.json", 30)) {
        documents().write("MusicGameData/damaged.json", copy);
        // As the player reads and compiles it.
        const Chart chart(ChartSheet::read(engine::FileUtils::getInstance().readText(path)),
                          PlayField{engine::kDefaultDesignSize});
        // A chart that cannot be read is no error but a chart without notes. At least one copy
        // must end that way, or the damage was too mild to show it.
        empty += chart.noteCount() == 0 ? 1 : 0;
        EXPECT_TRUE(std::isfinite(chart.musicStartMs()));
        for (const EOperationSide side : kBothSides) {
            for (const NoteEvent2* note : chart.notes(side)) {
                // ASSERT stops at the first bad note, where EXPECT could report every note of the
                // chart.
                ASSERT_TRUE(std::isfinite(note->m_fTimeInMs) && std::isfinite(note->m_fEndTimeInMs));
                // A note that ends before it starts would have a negative length.
                ASSERT_LE(note->m_fTimeInMs, note->m_fEndTimeInMs);
            }
        }
    }
    EXPECT_GT(empty, 0);
}

TEST_F(DamagedFiles, EffectSetsLeaveOutWhatTheyCannotReadAndPlayTheRest) {
    startOnStillScene();
    const std::string set = "MusicPlayer/particle/particle_moon/config.json";
    const std::string emitter = "MusicPlayer/particle/common/sparks.json";
    const std::string wholeEmitter = stored(emitter);
    // Loads the set anew each time, so that the copy just written is what gets read. Creating the
    // effects is not enough: half a second passes and a frame is drawn, so that damaged numbers
    // also reach the emitters and the drawing.
    const auto playEveryEffect = [&] {
        const FxSet effects = FxSet::load(documentDir(), documentDir() + set);
        EXPECT_GE(effects.getLimit(), 0);
        for (const std::string_view name : FxSet::kEffectNames) {
            // An effect that was left out is not found, and is skipped.
            if (const auto effect = effects.find(name)) {
                effect->createFx(scene(), 0, {100, 100});
            }
        }
        advance(0.5F);
        EXPECT_GT(engine::Director::getInstance().captureFrame().getWidth(), 0);
        // The next copy starts without the effects of this one.
        scene()->removeAllChildren();
    };
    for (const std::string& copy : damagedCopies(stored(set), kSeed, 30)) {
        documents().write(set, copy);
        playEveryEffect();
    }
    // The set is whole again from here on, so that only the emitter it uses is damaged.
    documents().write(set, stored(set));
    for (const std::string& copy : damagedCopies(wholeEmitter, kSeed, 30)) {
        documents().write(emitter, copy);
        playEveryEffect();
    }
    forgiveMissingResources();
}

TEST_F(DamagedFiles, LayoutsLeaveOutBrokenNodesAndStillDraw) {
    startOnStillScene();
    int copyNumber = 0;
    for (const std::string& copy : copiesOf(appContentFolder() + "UI/login_award/login_award.csb", 30)) {
        // A new name each time, since what was read once may be kept.
        const std::string name = "UI/login_award/damaged" + std::to_string(++copyNumber) + ".csb";
        assets().write(name, copy);
        const engine::Ref<engine::Widget> layout = engine::loadLayout(name);
        // Even a file broken as a whole must give a layout, since the next line adds it to the
        // scene.
        ASSERT_TRUE(layout);
        scene()->addChild(layout);
        step();
        EXPECT_GT(engine::Director::getInstance().captureFrame().getWidth(), 0);
        scene()->removeAllChildren();
    }
    forgiveMissingResources();
}

/// The settings and the account token are the data folder's own, and may have been damaged on the device.
TEST_F(DamagedFiles, SettingsGiveTheirDefaultsWhereTheyCannotBeRead) {
    startOnStillScene();
    const TemporaryFolder folder;
    // As the saves have left it.
    const auto saved = [&folder](const std::string& name) {
        // Saves may still be under way when a setter or a destructor returns; reading before they
        // finish could give the old file.
        EXPECT_TRUE(engine::FileSaves::getInstance().finish());
        return base::readFile(folder.path() + name).value();
    };
    {
        // The block ends the life of the settings before their file is read. The values set are
        // there to give the file something to damage.
        Preference settings(folder.path());
        settings.setMusicSoundVolume(0.5F);
        settings.setGameEffectLevel(Preference::EffectLevel_Mid);
        settings.setGameSetPreferenceBySchemeID(12, 7, -30);
    }
    const std::string wholeSettings = saved("preferece.json");
    for (const std::string& copy : damagedCopies(wholeSettings, kSeed, 60)) {
        folder.write("preferece.json", copy);
        {
            // Nothing is set here, yet the file is expected whole afterwards: a settings object
            // writes back what it holds, defaults included.
            const Preference settings(folder.path());
            // A volume that is not a number fails both comparisons, so it is caught too.
            EXPECT_THAT(settings.getMusicSoundVolume(), testing::AllOf(testing::Ge(0), testing::Le(1)));
            EXPECT_THAT(settings.getEffectSoundVolume(), testing::AllOf(testing::Ge(0), testing::Le(1)));
            EXPECT_THAT(settings.getGameEffectLevel(), testing::AllOf(testing::Ge(Preference::EffectLevel_Low),
                                                                      testing::Le(Preference::EffectLevel_High)));
        }
        // What is saved after a damaged file reads back whole, and is saved again as it was.
        const std::string savedSettings = saved("preferece.json");
        EXPECT_TRUE(isJsonObject(savedSettings)) << savedSettings;
        { const Preference again(folder.path()); }
        // Loading and saving once more must change nothing, or settings would drift with each
        // start.
        EXPECT_EQ(saved("preferece.json"), savedSettings);
    }

    // The counter of the screenshots names the next picture.
    engine::FileUtils::getInstance().setWritablePath(folder.path());
    engine::KeyValueStore().setInteger(Tools::kScreenshotCounterKey, 7);
    for (const std::string& copy : damagedCopies(saved("KeyValues.json"), kSeed, 20)) {
        folder.write("KeyValues.json", copy);
        // The number may not begin with 0 or a minus sign, so a counter that was lost or damaged
        // must start again from at least 1.
        EXPECT_THAT(Tools::screenShoot(), testing::MatchesRegex(".*/SorvaneScreenShot_[1-9][0-9]*\\.png"));
        // The picture just taken had at least number 1, so the counter must now be past it.
        EXPECT_GT(engine::KeyValueStore().getInteger(Tools::kScreenshotCounterKey), 1);
        // Called only to wait: a save still under way could replace the next damaged copy before
        // it is read.
        saved("KeyValues.json");
    }
    // Set back before the tokens are tested, which take their folder directly.
    engine::FileUtils::getInstance().setWritablePath(documentDir());

    const TokenFile token(folder.path());
    token.write("a-token");
    for (const std::string& copy : damagedCopies(saved("TolmekToken.json"), kSeed, 20)) {
        folder.write("TolmekToken.json", copy);
        const std::optional<std::string> read = token.read();
        // A damaged file may give no token, but not an empty one, which a caller would take for a
        // token.
        EXPECT_TRUE(!read || !read->empty());
    }
}

/// A kept catalogue that cannot be read is fetched again; one that can fills its store.
TEST_F(DamagedFiles, KeptCataloguesThatCannotBeReadAreFetchedAgain) {
    // Pairs the name of a catalogue's file with the request that fetches it, so that one loop can
    // serve them all.
    struct Kind {
        const char* type;
        CatalogueSync::Getter getter;
    };
    const Kind kinds[] = {
        {"MUSIC", &RemoterServers::getMusics},
        {"CHALLENGE", &RemoterServers::getChallenges},
        {"PROP", &RemoterServers::getProps},
        {"GOODS", &RemoterServers::getGoods},
        {"HEAD_IMAGE", &RemoterServers::getHeadImages},
        {"EQUIP", &RemoterServers::getEquips},
        {"ALBUM", &RemoterServers::getAlbums},
        {"ACTIVITY", &RemoterServers::getNormalActivities},
        {"RECHARGEITEM", &RemoterServers::getRechargeitems},
        {"ANNOUNCEMENT", &RemoterServers::getAnnouncements},
        {"STORY", &RemoterServers::getStoryGates},
        {"LOGIN_AWARD", &RemoterServers::getLoginAwards},
        {"VIP", &RemoterServers::getVips},
        {"FIRST_WEEK_LOGIN_AWARD", &RemoterServers::getFirstWeekLoginAward},
        {"GIFT_PACKS", &RemoterServers::getGiftBag},
    };
    reachStartScreen(*this);
    for (const auto& [type, getter] : kinds) {
        SCOPED_TRACE(type);
        const std::string path = keptCataloguePath(documentDir(), type);
        const std::string whole = base::readFile(servedContentFolder() + "catalogues/" + type + ".json").value();
        for (const std::string& copy : damagedCopies(whole, kSeed, 12)) {
            // This must be the same file as the path above, or the comparison after the fetch
            // would look at something else.
            documents().write("Cache/" + std::string(type) + ".json", copy);
            // Cleared for each copy, so that exactly one status is expected below.
            statuses.clear();
            // True means that a request was sent because the kept copy could not be read; then the
            // served bytes must take its place. False means that the copy was readable and filled
            // the store, so there is no reply to wait for.
            if ((servers().*getter)(noteStatus(), {})) {
                awaitReplies();
                EXPECT_THAT(statuses, testing::ElementsAre(kStatusOk));
                EXPECT_EQ(base::readFile(path), whole);
            }
            step();
        }
    }
}

/// The login reply is the largest that the game server sends, and the one that replaces the player's records.
TEST_F(DamagedFiles, ALoginReplyThatCannotBeReadChangesNothing) {
    logInWithoutHub();
    // Taken before any damaged reply, since one that is accepted could bring another token.
    const std::string token = servers().getTolmekToken();
    // Built from the player now logged in, so the whole reply describes the records already held.
    const std::string whole = RecordUtil::toJSON(model::UserInfo().setToken("token").setUser(user()));
    int refused = 0;
    for (const std::string& copy : damagedCopies(whole, kSeed, 60)) {
        // Taken anew for each copy: an accepted one may change the records, and a later refusal
        // must leave them as they were by then.
        const std::string before = RecordUtil::toJSON(user());
        proxy.on("/user/tolmek/login", Fault::answer(copy));
        statuses.clear();
        servers().tolmekLoginWithToken(token, noteStatus());
        awaitReplies();
        // One login gives one status, either success or a bad reply; anything else stops the test.
        ASSERT_THAT(statuses, testing::ElementsAre(testing::AnyOf(kStatusOk, kStatusBadReply)));
        if (statuses.front() == kStatusBadReply) {
            ++refused;
            EXPECT_EQ(RecordUtil::toJSON(user()), before);
        }
        step();
    }
    EXPECT_GT(refused, 0);
}

/// A login reply that reads, with every number of the player at an edge, still gives screens that can be shown.
TEST_F(DamagedFiles, APlayerWhoseNumbersAreAllAtAnEdgeIsStillShown) {
    logInWithoutHub();
    const std::string token = servers().getTolmekToken();
    const std::string whole = RecordUtil::toJSON(model::UserInfo().setToken("token").setUser(user()));
    // -1 is no index or count, 0 cannot divide, and adding 1 to the largest int overflows.
    for (const int edge : {-1, 0, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(edge);
        proxy.on("/user/tolmek/login", Fault::answer(withEveryNumberAs(whole, "user", edge)));
        statuses.clear();
        servers().tolmekLoginWithToken(token, noteStatus());
        awaitReplies();
        ASSERT_THAT(statuses, testing::ElementsAre(kStatusOk));
        // Shows that the edge value got through to the records, so that the screens below really
        // work with it.
        ASSERT_EQ(user().getLevel(), edge);
        // The id is kept, so this is still the same player.
        ASSERT_EQ(user().getId(), kSampleUserId);
        // Each scene is entered and left to settle, so that its screens are built from these
        // numbers.
        for (const SceneIds::EScene shown : {RScene::EScene_Main, RScene::EScene_UserHome, RScene::EScene_FreeMode}) {
            goToScene(shown);
            settle();
        }
    }
    forgiveMissingResources();
}

}  // namespace
