/*
 * Runs the whole client against a proxy whose replies can be replaced, and follows the
 * synchronisation from the file list through the sums, downloads and unpacking to the catalogues.
 * Faults queued for a path are used up in order, one request each unless a count is given, and
 * after that the served content answers again. A test therefore queues its faults before the start
 * that should meet them. Progress is read from the helper's state, the log, the screen and the
 * files left in the document directory, which outlives a stop and so carries over to the next
 * start.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "base/Files.h"
#include "base/JobQueue.h"
#include "core/scripts/LuaMachine.h"
#include "core/util/FileManagement.h"
#include "core/util/codec/Xxtea.h"
#include "engine/files/FileUtils.h"
#include "engine/widgets/LoadingBar.h"
#include "net/stores/MusicCache.h"
#include "net/sync/RemoteResourceHelper.h"
#include "support/ClientTest.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

namespace {

class Synchronisation : public ClientTest {
protected:
    ESyncState state() const { return game().getRemoteRssourceHelper()->getNormalFilesState(); }
    bool has(const std::string& name) const { return base::isFile(documentDir() + name); }

    // Keeps the order and the repeats of the requests, so that tests can demand an exact sequence.
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const SeenRequest& request : proxy.requests()) {
            paths.push_back(request.path);
        }
        return paths;
    }

    /// The next file list offers only this file, with the sum of `plainBytes`.
    void list(const std::string& name, const std::string& folder, const std::string& plainBytes) {
        // Name and folder go into the JSON as they are, so neither may hold characters that need
        // escaping. The sum is passed separately from any reply, which lets a test serve bytes
        // that do not match it.
        proxy.on(
            "DownLoadFile.json",
            Fault::http(200, R"({"normal_files": [{"fileName": ")" + name + R"(", "fileSavePath": ")" + folder +
                                 R"(", "size": 1, "md5": ")" + FileManagement::GetStringMD5(plainBytes) + "\"}]}"));
    }

    void acceptUpdate() {
        // Fails if no update is offered, so calling this also asserts that something was left to
        // download.
        waitFor("updateBtn");
        tap("updateBtn");
        settle();
    }
};

}  // namespace

TEST_F(Synchronisation, TheFirstStartDownloadsEverythingAndTheSecondNothing) {
    start({.downloaded = false});
    waitFor("updateBtn");
    settle();
    screenshot("welcome_update");
    EXPECT_THAT(textOf("bg/title"), testing::ContainsRegex("[0-9]+\\.[0-9][0-9] MB"));

    // Holding back one archive freezes the download halfway, long enough to check the screen.
    proxy.on("MusicGameData.zip", Fault::hold());
    tap("updateBtn");
    // The held reply does not come before its release, so stepping must not wait for it.
    setWaitsForReplies(false);
    stepUntil([&] { return !proxy.requests("MusicGameData.zip").empty(); }, 1e6);
    step();
    screenshot("welcome_downloading");
    // The first number may not begin with 0: other files are already counted while this one is
    // held.
    EXPECT_THAT(textOf("detail"), testing::MatchesRegex("[1-9][0-9]*\\.[0-9]+/[0-9.]+"));
    proxy.release();
    setWaitsForReplies(true);

    stepUntil([&] { return state() == ESyncState_ObjectsDone; });
    settle();
    EXPECT_FALSE(isShown("updateBtn") || isShown("popup_waiting"));
    EXPECT_TRUE(has("prop/props_game_factor.json"));
    EXPECT_EQ(base::readFile(documentDir() + "Cache/MUSIC.json"),
              base::readFile(servedContentFolder() + "catalogues/MUSIC.json"));

    // Leaves only the requests of the second start for the exact comparison below.
    proxy.forgetRequests();
    restart();
    reachStartScreen(*this);
    // A start with nothing to fetch still asks for the file list, the sums of the catalogues and
    // the level table, but for no file and no catalogue.
    EXPECT_THAT(requestedPaths(),
                ElementsAre("/files/1/DownLoadFile.json", "/game/resources/md5", "/game/user/level/experience"));
    EXPECT_FALSE(stores().getMusicCache()->getAllMusics()->empty());

    const RemoteResourceHelper& resources = *game().getRemoteRssourceHelper();
    const std::string sum = FileManagement::GetFileMD5(servedContentFolder() + "teach_1.ogg");
    // Music and normal files have separate sums, so the right sum under the wrong kind does not
    // match. An unknown name does not match even an empty sum.
    EXPECT_TRUE(resources.isSameVersionForFile(RemoteResourceHelper::EFileType_Music, "teach_1.ogg", sum));
    EXPECT_FALSE(resources.isSameVersionForFile(RemoteResourceHelper::EFileType_Normal, "teach_1.ogg", sum));
    EXPECT_FALSE(resources.isSameVersionForFile(RemoteResourceHelper::EFileType_Music, "other.ogg", ""));
}

// Over a slow line each file comes over many frames, and is written and unpacked over more.
TEST_F(Synchronisation, TheAmountDoneNeverFallsWhileFilesArriveInPiecesAndEndsAtTheirSum) {
    struct Piece {
        std::string name;
        std::size_t bytes;
        /// As a list rounds it, which can be a little short of the file.
        std::string listedKilobytes;
    };
    // Zero bytes stands for a real archive, which has to be unpacked as well. The second file has
    // 3 bytes more than its listed 150.00 kilobytes, so counting what arrives could pass the
    // listed size and then fall back to it.
    const std::vector<Piece> pieces = {
        {"slow_1.zip", 0, "0"}, {"slow_2.bin", 150 * 1024 + 3, "150.00"}, {"slow_3.bin", 100 * 1024, "100"}};
    std::string archive = base::readFile(servedContentFolder() + "Equips.zip").value();
    std::string listed;
    float listedSum = 0;
    for (const Piece& piece : pieces) {
        const std::string bytes = piece.bytes == 0 ? archive : std::string(piece.bytes, 'x');
        const std::string kilobytes =
            piece.bytes == 0 ? std::to_string(static_cast<double>(archive.size()) / 1024) : piece.listedKilobytes;
        listedSum += std::stof(kilobytes);
        listed += std::string(listed.empty() ? "" : ",") + R"({"fileName": ")" + piece.name +
                  R"(", "fileSavePath": "Slow", "size": )" + kilobytes + R"(, "md5": ")" +
                  FileManagement::GetStringMD5(bytes) + "\"}";
        // In pieces of 16 KiB the 100 KiB file takes seven, enough to spread it over many frames.
        proxy.on(piece.name, Fault::http(200, bytes).inPieces(16 * 1024, std::chrono::milliseconds(4)));
    }
    proxy.on("DownLoadFile.json", Fault::http(200, R"({"normal_files": [)" + listed + "]}"));

    start({.downloaded = false});
    const RemoteResourceHelper& resources = *game().getRemoteRssourceHelper();
    waitFor("updateBtn");
    // Frames have to run between the pieces; waiting for whole replies would hide the steps this
    // test is about.
    setWaitsForReplies(false);
    tap("updateBtn");
    std::vector<float> done;
    std::vector<float> shown;
    // The condition doubles as a probe: it notes both amounts in each frame before it looks at the
    // state, so the last value belongs to the frame in which the download ended.
    stepUntil(
        [&] {
            done.push_back(resources.getDoneKilobytes());
            if (isShown("loadbar")) {
                shown.push_back(find<engine::LoadingBar>("loadbar")->getPercent());
            }
            return state() != ESyncState_Downloading;
        },
        1e6);
    setWaitsForReplies(true);

    EXPECT_EQ(state(), ESyncState_FilesDone);
    // Gives the largest drop from one frame to the next: 10, 30, 25 gives 5. A list that only
    // rises gives 0, and so does one with fewer than two values.
    const auto largestFall = [](const std::vector<float>& frames) {
        float fall = 0;
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            fall = std::max(fall, frames[frame - 1] - frames[frame]);
        }
        return fall;
    };
    EXPECT_EQ(largestFall(done), 0) << "kilobytes";
    EXPECT_EQ(largestFall(shown), 0) << "percent";
    // An amount that jumped from 0 straight to the sum would never fall either, so some values in
    // between are required.
    EXPECT_GT(std::ranges::count_if(done, [&](float each) { return each > 0 && each < listedSum; }), 5)
        << "it came in pieces over many frames";
    EXPECT_FLOAT_EQ(done.back(), listedSum);
    EXPECT_TRUE(has("Slow/slow_3.bin"));
}

// The frame that brings the list goes on at once; a later one ends the check, with the sums taken in between.
TEST_F(Synchronisation, TheFilesAreSummedOffTheGamesThreadAndADamagedOrAMissingOneIsStillFound) {
    start();
    stop();
    // Changed only while the game is stopped, so that the next start has to notice it from the
    // files themselves.
    documents().write("Equips/Equips.zip", "damaged");
    ASSERT_TRUE(engine::FileUtils::removeFile(documentDir() + "shop/shop.zip"));
    start();
    stepUntil([&] { return logged("start check files"); });
    EXPECT_EQ(state(), ESyncState_CheckingFiles);
    // The check has begun but its end is not logged, and a job is still busy: the sums are not
    // taken within this frame.
    EXPECT_FALSE(logged("finish check files"));
    EXPECT_TRUE(base::JobQueue::isAnyBusy());

    step();
    EXPECT_EQ(state(), ESyncState_NeedDownload);
    // The damaged and the missing file count alike.
    EXPECT_EQ(game().getRemoteRssourceHelper()->getTotalNormalFiles(), 2);
    // No line about the catalogues may appear yet, because they wait until the files are settled.
    EXPECT_THAT(
        loggedLines({"sync files", "check files", "sync objects"}),
        ElementsAre(HasSubstr("start sync files"), HasSubstr("start check files"), HasSubstr("finish check files")));
    acceptUpdate();
    EXPECT_EQ(state(), ESyncState_ObjectsDone);
    EXPECT_THAT(requestedPaths(), IsSupersetOf({"/files/1/Equips.zip", "/files/1/shop.zip"}));
    // The intact archives are not fetched again.
    EXPECT_EQ(proxy.requests(".zip").size(), 2U);
    for (const auto& [folder, name] : {std::pair("Equips/", "Equips.zip"), std::pair("shop/", "shop.zip")}) {
        EXPECT_EQ(base::readFile(documentDir() + folder + name), base::readFile(servedContentFolder() + name)) << name;
    }
}

// Each archive is unpacked off the game's thread, and handled whole before the next one that has arrived, so the lines
// and the state come as they would if each were handled the moment it arrived.
TEST_F(Synchronisation, ArchivesAreUnpackedOffTheGamesThreadOneAfterAnotherAsTheyArrive) {
    start({.downloaded = false});
    waitFor("updateBtn");
    tap("updateBtn");
    // Stops at the first archive that arrives, when its unpacking cannot have been reported yet.
    stepUntil([&] { return logged("finish download"); });
    EXPECT_EQ(state(), ESyncState_Downloading);
    EXPECT_FALSE(logged("finish unzip"));

    stepUntil([&] { return state() == ESyncState_ObjectsDone; });
    const std::vector<std::string> lines = loggedLines({"finish download", "finish unzip", "finish sync files"});
    const std::size_t files = proxy.requests(".zip").size();
    ASSERT_GT(files, 1U);
    ASSERT_EQ(lines.size(), 2 * files + 1);
    for (std::size_t file = 0; file < files; ++file) {
        const std::string& downloaded = lines[2 * file];
        ASSERT_THAT(downloaded, HasSubstr("finish download "));
        // Both lines name the same file, but the download line has something before the first
        // slash, which is cut off here.
        EXPECT_EQ(lines[2 * file + 1], "finish unzip " + downloaded.substr(downloaded.find('/')));
    }
    EXPECT_EQ(lines.back(), "finish sync files");
}

// The work that was under way is abandoned with the game; what it had not finished is done again at the next start.
TEST_F(Synchronisation, QuittingWhileFilesAreSummedOrUnpackedLeavesAStartThatWorks) {
    start({.downloaded = false});
    // The first stop comes while sums are being taken, the second further down when an archive has
    // arrived but is not yet unpacked. Such an archive must not pass for finished, or its contents
    // would be missing at the end.
    stepUntil([&] { return logged("start check files"); });
    stop();
    start();
    waitFor("updateBtn");
    tap("updateBtn");
    stepUntil([&] { return logged("finish download"); });
    stop();
    reachStartScreen(*this);
    EXPECT_EQ(state(), ESyncState_ObjectsDone);
    EXPECT_TRUE(has("prop/props_game_factor.json"));
}

TEST_F(Synchronisation, AConnectionLostInMidDownloadIsRetriedOrTheRestIsOfferedAgain) {
    proxy.on("Equips.zip", Fault::cutOff());
    // The shop archive fails twice and the other only once, so a single retry brings one of them
    // and leaves the other to be offered again.
    proxy.on("shop.zip", Fault::cutOff(), 2);
    start({.downloaded = false});
    acceptUpdate();
    screenshot("welcome_connection_lost");
    tapAndSettle("button_ok_mid");
    screenshot("welcome_retry");
    tapAndSettle("button_yes");
    EXPECT_TRUE(has("Equips/Equips.zip"));
    EXPECT_FALSE(has("shop/shop.zip"));

    tapAndSettle("button_ok_mid");
    // Declining the retry leads back to the offer, which now covers only the rest and is small
    // enough to be given in KB.
    tapAndSettle("button_cancel");
    EXPECT_THAT(textOf("bg/title"), testing::HasSubstr(" KB"));
    proxy.forgetRequests();
    acceptUpdate();
    EXPECT_EQ(state(), ESyncState_ObjectsDone);
    // Only the shop archive is still asked for.
    EXPECT_EQ(proxy.requests(".zip").size(), 1U);
}

TEST_F(Synchronisation, AScriptRunsOnlyWithTheListedSum) {
    // The script counts its own runs, so the value at the end tells which replies were executed
    // and how often.
    const std::string script = "arrived = (arrived or 0) + 1";
    list("hello.lua", "scripts", script);
    // The first reply does not have the listed sum and must be neither stored nor run; the second
    // one does.
    proxy.on("hello.lua", Fault::http(200, "arrived = 100"));
    proxy.on("hello.lua", Fault::http(200, script));
    start();
    acceptUpdate();
    EXPECT_FALSE(has("scripts/hello.lua"));
    EXPECT_EQ(state(), ESyncState_Downloading);
    tapAndSettle("button_ok_mid");
    acceptUpdate();
    EXPECT_EQ(state(), ESyncState_ObjectsDone);
    // A run of the first reply would have left 100 or 101, a repeated run of the second 2.
    EXPECT_TRUE(game().getLuaMachine()->runLuaString("assert(arrived == 1)"));
}

TEST_F(Synchronisation, AnEncipheredFileIsSummedInTheClearAndStoredAsItCame) {
    // The list carries the sum of the plain text while the reply is enciphered, so the sum can
    // match only after deciphering.
    const std::string enciphered = "tolmek" + xxtea::encrypt("chart", "nightbloom");
    // The older file has another sum, which makes the download necessary. The second dot in its
    // name must not confuse the handling.
    documents().write("charts/a.b.json", "an older chart");
    list("a.b.json", "charts", "chart");
    proxy.on("a.b.json", Fault::http(200, enciphered));
    reachStartScreen(*this);
    // The file on disk keeps the enciphered bytes, not the text that was summed.
    EXPECT_EQ(base::readFile(documentDir() + "charts/a.b.json"), enciphered);
}

TEST_F(Synchronisation, WhatCannotBeUnpackedOrWrittenIsNotCountedAndIsFetchedAtTheNextStart) {
    // A file of this name keeps the folder from being created, so note.txt cannot be written. The
    // other case, pack.zip, has the right sum but is no archive.
    documents().write("blocked", "a file in the place of a folder");
    for (const auto& [name, folder] : {std::pair("pack.zip", "pack"), std::pair("note.txt", "blocked")}) {
        // The second run shows that the failure was not recorded as success: the update has to be
        // offered again. List and reply are queued anew, since the first run used them up.
        for (int run = 0; run < 2; ++run) {
            list(name, folder, "no archive");
            proxy.on(name, Fault::http(200, "no archive"));
            start();
            acceptUpdate();
            EXPECT_TRUE(isShown("button_ok_mid")) << name;
            EXPECT_EQ(game().getRemoteRssourceHelper()->getFinishNormalFiles(), 0);
            stop();
        }
    }
}

TEST_F(Synchronisation, AFailedListOrCatalogueIsAskedForAgainOnceItsBoxIsClosed) {
    proxy.on("DownLoadFile.json", Fault::http(503));
    proxy.on("DownLoadFile.json", Fault::garble());
    proxy.on("/resources/md5", Fault::refuse(100099));
    proxy.on("/resources/md5", Fault::answer("{}"));
    // This is well-formed JSON with text in the place of a number, so it fails only when it is
    // read into records.
    proxy.on("/musics", Fault::answer(R"([{"id": "one"}])"));
    proxy.on("/albums", Fault::http(500));
    proxy.on("/level/experience", Fault::garble());
    start();
    waitFor("button_ok_mid");
    // There are seven faults but only five boxes, so some failures share one.
    for (int box = 0; box < 5; ++box) {
        settle();
        // A tap beside the box must not close it, and nothing may go on behind it.
        tapAt({20, 20});
        EXPECT_FALSE(has("Cache/MUSIC.json") || isShown("panel_selectlogin"));
        EXPECT_NE(state(), ESyncState_ObjectsDone);
        tapAndSettle("button_ok_mid");
    }
    EXPECT_EQ(state(), ESyncState_ObjectsDone);
    EXPECT_TRUE(has("Cache/MUSIC.json") && has("Cache/ALBUM.json"));
    EXPECT_FALSE(game().getLevelExpTable().empty());
    // A catalogue that arrived the first time is not fetched again because others failed.
    EXPECT_EQ(proxy.requests("/vips").size(), 1U);
}

TEST_F(Synchronisation, OnlyChangedAndUnreadableCataloguesAreFetchedWhateverTheListHolds) {
    reachStartScreen(*this);
    stop();
    // Three catalogues need fetching for three reasons: this one is cut short, VIP is missing and
    // MUSIC gets a new sum below.
    documents().write("Cache/PROP.json", "[{");
    // The type "../save" in the sums would lead from the cache folder to this file, which
    // therefore has to survive.
    documents().write("save.json", "mine");
    engine::FileUtils::removeFile(documentDir() + "Cache/VIP.json");
    // The repeated type must cause only one request. The unknown types and the bare 7 are passed
    // over without spoiling the rest of the list.
    proxy.on("/resources/md5", Fault::answer(R"([{"type": "MUSIC", "md5": "new"}, {"type": "MUSIC", "md5": "new"},
                                                 {"type": "../save", "md5": "x"}, {"type": "PETS", "md5": "x"}, 7])"));
    proxy.forgetRequests();
    reachStartScreen(*this);
    EXPECT_THAT(requestedPaths(), ElementsAre("/files/1/DownLoadFile.json", "/game/resources/md5", "/game/musics",
                                              "/game/props", "/game/vips", "/game/user/level/experience"));
    EXPECT_TRUE(has("save.json"));

    // The false answer says that no request was made, so a caller must not wait for a callback.
    EXPECT_FALSE(servers().getMusics(noteStatus()));
    settle();
    EXPECT_TRUE(statuses.empty()) << "a kept catalogue does not call back";
}

TEST_F(Synchronisation, EveryKeptCatalogueIsReplacedWhenItsSumDiffers) {
    reachStartScreen(*this);
    stop();
    std::map<std::string, std::string> kept;
    // The good texts are read before anything is overwritten, because they are the measure at the
    // end.
    for (const auto& file : std::filesystem::directory_iterator(documentDir() + "Cache")) {
        kept[file.path()] = base::readFile(file.path()).value();
    }
    // A new catalogue changes this number. The check also keeps the loops below from passing over
    // an empty folder.
    ASSERT_EQ(kept.size(), 15U);
    for (const auto& [path, text] : kept) {
        // An empty array is readable JSON, so only the differing sum can cause the catalogue to be
        // replaced.
        ASSERT_TRUE(base::writeFileSafely(path, "[]"));
    }
    reachStartScreen(*this);
    for (const auto& [path, text] : kept) {
        // Comparing inside the macro keeps a failure from printing two whole catalogues; the path
        // is enough.
        EXPECT_TRUE(base::readFile(path) == text) << path;
    }
}
