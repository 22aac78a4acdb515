/*
 * Checks what the server hands out, from two sides. The fixture's tests ask a running local server
 * for files and game replies, and compare status, headers, bytes and MD5 sums with the files on
 * disk or with the lists the server itself sends. The other tests load the catalogues directly, or
 * start a server on a damaged copy of them, and check that ids, pictures, mail texts and chart
 * grades agree with each other. Expected mail words and perfect scores are worked out here from
 * the same records, so content that is changed on one side alone fails.
 */
#include <httplib.h>

#include <filesystem>
#include <map>

#include "ServerFixture.h"
#include "base/Files.h"
#include "base/Json.h"
#include "core/util/codec/Hash.h"
#include "core/util/codec/Xxtea.h"
#include "model/Enums.h"
#include "play/chart/ChartVocabulary.h"
#include "server/catalogue/Catalogues.h"

namespace {

using testing::HasSubstr;

using ServerContent = ServerFixture;

std::string md5Of(const std::string& bytes) {
    return MD5(bytes.data(), bytes.size()).hex();
}

// Climbs out of the served folder to the documents beside it. The folder's path has to end in a
// slash, since the name is appended as it stands.
std::string documentPath(const std::string& name) {
    return support::servedContentFolder() + "../documents/" + name;
}

TEST_F(ServerContent, SendsADownloadWholeOrTheOneRangeAskedForAsHttpHasIt) {
    const std::string file = base::readFile(support::servedContentFolder() + "flash.zip").value();
    const std::size_t size = file.size();
    const std::string last = std::to_string(size - 1);
    struct Case {
        // When empty, the request carries no Range header at all.
        std::string range;
        int status;
        /// Of the bytes sent; the reply's `Content-Range` names them, or the size alone when none is sent.
        std::size_t first;
        // Also the expected `Content-Length`, so it is 0 for a 416, whose body must be empty.
        std::size_t length;
    };
    // Any start within the file would do with a length of 0: substr(0, 0) is the empty body that a
    // 416 should have.
    const std::size_t none = 0;
    // Both ends of a range count, so 65000-140000 is 140000 - 65000 + 1 = 75001 bytes. "-500"
    // means the last 500. An end past the file is cut to its size, while a start at or past the
    // size gives 416. Ranges that are malformed, in another unit or more than one are ignored, and
    // the whole file comes with 200. The numbers need a file of more than 140000 and fewer than
    // 99999999 bytes.
    for (const Case& asked : std::vector<Case>{
             {"", 200, 0, size},
             // Across the pieces in which the server reads it.
             {"bytes=65000-140000", 206, 65000, 75001},
             {"bytes=0-0", 206, 0, 1},
             {"bytes=-500", 206, size - 500, 500},
             {"bytes=-99999999", 206, 0, size},
             {"bytes=" + std::to_string(size - 709) + "-", 206, size - 709, 709},
             {"bytes=" + std::to_string(size - 709) + "-99999999", 206, size - 709, 709},
             {"bytes=" + last + "-" + last, 206, size - 1, 1},
             {"bytes=99999999999999999999999-", 416, none, 0},
             {"bytes=" + std::to_string(size) + "-", 416, none, 0},
             {"bytes=99999999-", 416, none, 0},
             {"bytes=-0", 416, none, 0},
             {"bytes=0-9, 20-29", 200, 0, size},
             {"bytes=0-9,-5", 200, 0, size},
             {"bytes=9-5", 200, 0, size},
             {"bytes=a-5", 200, 0, size},
             {"bytes=5", 200, 0, size},
             {"lines=0-5", 200, 0, size},
         }) {
        httplib::Client http(local.address());
        const httplib::Result reply = asked.range.empty() ? http.Get("/files/1/flash.zip")
                                                          : http.Get("/files/1/flash.zip", {{"Range", asked.range}});
        // Without a reply there is nothing to dereference, so the test has to stop here.
        ASSERT_TRUE(reply) << asked.range;
        EXPECT_EQ(reply->status, asked.status) << asked.range;
        EXPECT_EQ(reply->get_header_value("Content-Length"), std::to_string(asked.length)) << asked.range;
        // Compared as a bool, a mismatch prints the range and not the whole file.
        EXPECT_TRUE(reply->body == file.substr(asked.first, asked.length)) << asked.range;
        // The last position is inclusive: 65000 + 75001 - 1 = 140000. A 416 names only the size,
        // and a 200 must have no such header, which get_header_value() reports as an empty string.
        const std::string range = asked.status == 206
                                      ? "bytes " + std::to_string(asked.first) + "-" +
                                            std::to_string(asked.first + asked.length - 1) + "/" + std::to_string(size)
                                  : asked.status == 416 ? "bytes */" + std::to_string(size)
                                                        : "";
        EXPECT_EQ(reply->get_header_value("Content-Range"), range) << asked.range;
    }

    // Of several ranges, none is understood.
    httplib::Client http(local.address());
    // Headers may hold the same name more than once, so both Range lines are sent.
    const httplib::Result several = http.Get("/files/1/flash.zip", {{"Range", "bytes=0-0"}, {"Range", "bytes=1-1"}});
    ASSERT_TRUE(several);
    EXPECT_EQ(several->status, 200);
    EXPECT_TRUE(several->body == file);

    // A game reply is ciphered whole, so a part of it would mean nothing.
    asNewPlayer();
    const httplib::Headers headers = {{"token", client.token}};
    // The reply without a range is the measure for those below, which must equal it byte for byte.
    const httplib::Result whole = http.Get("/game/musics?osId=0&version=1", headers);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->status, 200);
    // With more than 4 bytes, "bytes=0-3" and "bytes=0-1,3-4" name real parts of the body. In a
    // shorter one, an answer that honoured the range could look like the whole.
    ASSERT_GT(whole->body.size(), 4U);
    for (const char* range : {"bytes=0-3", "bytes=-1", "bytes=99999999-", "bytes=0-1,3-4", "bytes=x"}) {
        httplib::Headers withRange = headers;
        withRange.emplace("Range", range);
        const httplib::Result reply = http.Get("/game/musics?osId=0&version=1", withRange);
        ASSERT_TRUE(reply) << range;
        EXPECT_EQ(reply->status, 200) << range;
        EXPECT_FALSE(reply->has_header("Content-Range")) << range;
        EXPECT_TRUE(reply->body == whole->body) << range;
    }
}

TEST_F(ServerContent, ListedSumsCoverTheBytesThatAreSent) {
    // From each type in the server's list of sums to the request whose reply that sum covers.
    const std::map<std::string, std::string> requests = {
        {"MUSIC", "GET /musics"},
        {"ALBUM", "GET /albums"},
        {"CHALLENGE", "GET /challenges"},
        {"STORY", "GET /stories"},
        {"ACTIVITY", "GET /activities/normal"},
        {"EQUIP", "GET /equips"},
        {"HEAD_IMAGE", "GET /headImages"},
        {"PROP", "GET /props"},
        {"GOODS", "POST /goods/all"},
        {"RECHARGEITEM", "GET /rechargeItems"},
        {"VIP", "GET /vips"},
        {"GIFT_PACKS", "GET /user/get/gift/pack/all"},
        {"LOGIN_AWARD", "GET /login/awards"},
        {"FIRST_WEEK_LOGIN_AWARD", "GET /firstWeek/login/awards"},
        {"ANNOUNCEMENT", "GET /announcements"},
    };
    const base::JsonDocument sums(send("GET /resources/md5").body);
    // A resource that the server lists and this map lacks, or the reverse, changes one of the two
    // counts. In the loop, at() throws on a type that is not known here.
    EXPECT_EQ(sums.root().size(), requests.size());
    for (const base::Json entry : sums.root()) {
        EXPECT_EQ(md5Of(send(requests.at(entry.requireString("type"))).body), entry.requireString("md5"));
    }

    const base::JsonDocument files(client.plain("GET /files/1/DownLoadFile.json").body);
    // The first song stands for the list: its name is turned into a download, and the sum is taken
    // of the bytes received.
    const base::Json song = files.root().requireArray("music_files", 1).at(0);
    EXPECT_EQ(md5Of(client.plain("GET /files/1/" + song.requireString("fileName")).body), song.requireString("md5"));
}

TEST_F(ServerContent, NothingButTheOfferedFilesCanBeFetched) {
    // Names that climb out of the folder, plainly or percent-encoded, a folder itself, a file that
    // is not offered and one that is not there must all look alike to the client. The name of 8000
    // characters is longer than Linux takes in a path (4096), and it too must give 404 and no
    // server error.
    for (const std::string& name : std::vector<std::string>{
             "catalogues/sample_players.json", "../app/Config/deployment.conf", "..%2Fapp%2FConfig%2Fdeployment.conf",
             "..", "catalogues", "missing.ogg", std::string(8000, 'a')}) {
        EXPECT_EQ(client.plain("GET /files/1/" + name).httpCode, 404) << name;
    }
}

TEST(ServerCatalogues, AnIdThatDoesNotExistStopsTheStart) {
    struct Damage {
        const char* file;
        // Must occur in the file. If it does not, find() gives npos and replace() throws, so a
        // case that has gone stale fails instead of starting a server on undamaged content. Only
        // the first occurrence is replaced.
        std::string from;
        const char* to;
        // A part of the message that the start must fail with. For the broken syntax in VIP.json
        // only the file's name is expected.
        const char* complaint;
    };
    for (const Damage& damage : std::vector<Damage>{
             {"ALBUM.json", "[5, 6]", "[5, 66]", "ALBUM.json: entry 1 names song 66, which does not exist"},
             {"CHALLENGE.json", "[11, 31]", "[11, 39]", "CHALLENGE.json: entry 10 names chart 39"},
             {"GOODS.json", R"("productId": 25)", R"("productId": 99)", "GOODS.json: entry 525 names equipment 99"},
             {"chests.json", "[22]", "[23]", "chests.json names head image 23"},
             {"PROP.json", R"("id": 2,)", R"("id": 1,)", "PROP.json: id 1 is used twice"},
             {"VIP.json", "[", "", "VIP.json: "},
         }) {
        // A new folder for each case, so that one damage is never mixed with another.
        const support::TemporaryFolder content;
        // Creates the target folder and copies the files directly in it; without the recursive
        // option, folders further down are left out.
        std::filesystem::copy(support::servedContentFolder() + "catalogues", content.path() + "catalogues");
        const std::string path = content.path() + "catalogues/" + damage.file;
        std::string text = base::readFile(path).value();
        ASSERT_TRUE(base::writeFileSafely(path, text.replace(text.find(damage.from), damage.from.size(), damage.to)));
        // The constructor itself has to throw: a server that starts on damaged content fails the
        // test.
        EXPECT_THAT([&] { const support::LocalServer local(content.path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(damage.complaint)));
    }
}

TEST(ServerCatalogues, HoldWhatTheScreensCountOn) {
    const auto catalogues = server::loadCatalogues(support::servedContentFolder());
    // How many top-ups are on sale for each currency type. Comparing the whole map also catches a
    // currency that is not expected.
    std::map<int, int> offers;
    for (const auto& [id, goods] : catalogues.goods) {
        // The product id of other goods refers to another catalogue, such as equipment, and must
        // not be looked up among the top-ups.
        if (goods.getType() == GoodsType_Recharge) {
            ++offers[catalogues.topUps.at(goods.getProductId()).getCurrencyType()];
        }
    }
    EXPECT_EQ(offers, (std::map<int, int>{{0, 5}, {1, 5}, {2, 4}}));

    std::vector<int> headImages;
    std::vector<int> equips;
    for (const server::Prize& prize : catalogues.prizes) {
        std::ranges::copy(prize.award.getHeadImages(), std::back_inserter(headImages));
        std::ranges::copy(prize.award.getEquips(), std::back_inserter(equips));
    }
    // Each of these must be given by at least one prize; further ids and repeated ones do no harm.
    EXPECT_THAT(headImages, testing::IsSupersetOf({17, 18, 19, 20, 22}));
    EXPECT_THAT(equips, testing::IsSupersetOf({7, 13, 26, 21, 10, 15, 25}));

    // Works for any catalogue of records with a tag, which names the picture. The folder is passed
    // with its closing slash.
    const auto expectPictures = [](const std::string& folder, const auto& records) {
        for (const auto& [id, record] : records) {
            // Prints the path that is missing when it fails.
            EXPECT_PRED1(base::isFile, documentPath(folder + record.getTag() + ".png"));
        }
    };
    expectPictures("MusicSelectPic/", catalogues.songs);
    expectPictures("shop/", catalogues.albums);
    expectPictures("HeadImage/", catalogues.headImages);
    expectPictures("Equips/Images/", catalogues.equips);
    expectPictures("PropImages/", catalogues.props);
}

/// What a mail carries, in the words that its text must hold: "500 Gold, 30 Gems and 2 Honey Pots".
std::string wordsFor(const model::Award& attachment, const server::Catalogues& catalogues) {
    std::vector<std::string> items;
    // Adds one item, such as "1 Gem" or "30 Gems", and nothing for a count of 0. The order of the
    // calls is the order in which the mail has to name the items.
    const auto amount = [&](int count, const std::string& singular, const std::string& plural) {
        if (count > 0) {
            items.push_back(std::to_string(count) + " " + (count == 1 ? singular : plural));
        }
    };
    amount(attachment.getGold(), "Gold", "Gold");
    amount(attachment.getBrokenChart(), "Gem", "Gems");
    for (const model::UserProp& prop : attachment.getProps()) {
        const std::string& name = catalogues.props.at(prop.getId()).getName();
        amount(prop.getCount(), name, name + "s");
    }
    for (const model::Piece& piece : attachment.getPieces()) {
        // Type 0 is a piece of a head image, and any other is looked up as equipment. An id that
        // is in neither throws from at().
        const std::string of = piece.getPieceType() == 0
                                   ? " of the " + catalogues.headImages.at(piece.getPieceId()).getName() + " portrait"
                                   : " of the " + catalogues.equips.at(piece.getPieceId()).getName() + " gear";
        amount(piece.getPieceNumber(), "piece" + of, "pieces" + of);
    }
    // Without this check and the next, a mail could carry such things, say nothing of them and
    // still pass.
    EXPECT_EQ(attachment.getExperience() + attachment.getMuscle(), 0) << "not put in words yet";
    EXPECT_TRUE(attachment.getMusics().empty() && attachment.getHeadImages().empty() && attachment.getEquips().empty())
        << "not put in words yet";
    std::string words;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Three items become "500 Gold", then ", 30 Gems", then " and 2 Honey Pots". The first
        // index is tested before the last, so a single item gets no "and".
        words += (index == 0 ? "" : index + 1 == items.size() ? " and " : ", ") + items[index];
    }
    return words;
}

TEST(ServerCatalogues, EveryMailSaysWhatItCarries) {
    const auto catalogues = server::loadCatalogues(support::servedContentFolder());
    ASSERT_FALSE(catalogues.startingMails.empty());
    for (const server::StartingMail& entry : catalogues.startingMails) {
        const std::string words = wordsFor(entry.mail.getAttachment(), catalogues);
        // Needed because every text contains the empty string: a mail that carries nothing would
        // pass the next check.
        EXPECT_THAT(words, testing::Not(testing::IsEmpty())) << entry.mail.getTitle();
        EXPECT_THAT(entry.mail.getContent(), HasSubstr(words)) << entry.mail.getTitle();
    }
}

/// The score of a perfect play without modifiers.
double perfectScore(const std::string& chartTag) {
    const base::JsonDocument tuning(
        base::readFile(support::appContentFolder() + "Config/musicplayer_config.json").value());
    // The ending of the score factor's name for each operation that scores. Both turn operations
    // share one factor, and an operation that is not listed adds nothing.
    const std::map<int, std::string> tables = {{EOperation_Click, "click"},
                                               {EOperation_FastSlide, "slide"},
                                               {EOperation_TouchDown, "long"},
                                               {EOperation_TurnNode, "turn"},
                                               {EOperation_TurnEnd, "turn"}};
    const std::string file = base::readFile(documentPath("MusicGameData/" + chartTag + ".json")).value();
    // The chart is ciphered JSON behind a plain marker, which must be cut off first, as it is not
    // part of what was ciphered.
    const base::JsonDocument chart(
        xxtea::decrypt(file.substr(setting("resource_marker").size()), setting("resource_key")).value());
    double score = 0;
    for (const base::Json event : chart.root()["NoteList"]) {
        const auto table = tables.find(event["m_operation"].asInt());
        if (event["m_type"].asInt() == ENoteEventType_Note && table != tables.end()) {
            // The first value of the factor is taken as that of a perfectly hit note.
            score += tuning.root()["note_score_factor"]["score_factor_" + table->second].at(0).asDouble();
        }
    }
    return score;
}

TEST(ServerCatalogues, TheBestGradeOfEveryChartIsHardButWithinReach) {
    const auto catalogues = server::loadCatalogues(support::servedContentFolder());
    for (const auto& [id, chart] : catalogues.charts) {
        ASSERT_EQ(chart.getScores().size(), 5U);
        const double perfect = perfectScore(chart.getTag());
        // The top grade must lie between 0.76 and 1.00 of the perfect score: for 10000 points,
        // from 7600 to 10000. A chart without scoring notes has a perfect score of 0, and the
        // quotient then fails too.
        EXPECT_NEAR(chart.getScores().back() / perfect, 0.88, 0.12) << chart.getTag() << " can score " << perfect;
    }
}

}  // namespace
