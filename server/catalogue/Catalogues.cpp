/*
 * Reads the JSON files below the content folder into one `Catalogues` value, or throws an error
 * that names the file at fault. A `Loader` takes four steps: the lists that clients fetch, the
 * indexes derived from them, the rules, and the players. Each file passes through `read`, on which
 * the other readers build and which puts the path in front of their errors. The finished value
 * then goes to `checkCatalogues`, since references between files can be followed only once all are
 * loaded.
 */
#include "server/catalogue/Catalogues.h"

#include <functional>

#include "base/Files.h"
#include "base/Json.h"
#include "model/GateIndex.h"
#include "net/json/RecordUtil.h"
#include "server/catalogue/CatalogueCheck.h"

namespace server {
namespace {

Bonus readBonus(base::Json factor) {
    return {factor["gold_factor"].asFloat(), factor["exp_factor"].asFloat()};
}

class Loader {
public:
    explicit Loader(const std::string& contentFolder)
        : _folder(base::withTrailingSlash(contentFolder) + "catalogues/") {}

    // To be called once, because the result is moved out of the loader. `index` has to follow
    // `loadPublished`, whose songs and chapters it reads; the last two steps use nothing from the
    // first two.
    Catalogues load() {
        loadPublished();
        index();
        loadRules();
        loadPlayers();
        return std::move(_catalogues);
    }

private:
    // Each line ties a file to the request that fetches it. The order here becomes the order of
    // `published`.
    void loadPublished() {
        publish(_catalogues.songs, "MUSIC", "GET", "/musics");
        publish(_catalogues.albums, "ALBUM", "GET", "/albums");
        publish(_catalogues.chapters, "CHALLENGE", "GET", "/challenges");
        publish(_catalogues.storyGates, "STORY", "GET", "/stories");
        publish(_catalogues.activities, "ACTIVITY", "GET", "/activities/normal");
        publish(_catalogues.equips, "EQUIP", "GET", "/equips");
        publish(_catalogues.headImages, "HEAD_IMAGE", "GET", "/headImages");
        publish(_catalogues.props, "PROP", "GET", "/props");
        publish(_catalogues.goods, "GOODS", "POST", "/goods/all");
        publish(_catalogues.topUps, "RECHARGEITEM", "GET", "/rechargeItems");
        publish(_catalogues.vips, "VIP", "GET", "/vips");
        publish(_catalogues.giftPacks, "GIFT_PACKS", "GET", "/user/get/gift/pack/all");
        publish(_catalogues.announcements, "ANNOUNCEMENT", "GET", "/announcements");
        publish(_catalogues.dailyAwards, "LOGIN_AWARD", "GET", "/login/awards");
        publish(_catalogues.firstWeekAwards, "FIRST_WEEK_LOGIN_AWARD", "GET", "/firstWeek/login/awards");
    }

    // Builds two flat maps out of nested lists, so that a chart or a gate is found by one number
    // without a walk through the songs or chapters.
    void index() {
        for (const auto& [songId, song] : _catalogues.songs) {
            // A copy on purpose: `setMusicId` writes the song's id into the chart, while the songs
            // themselves stay as they were read.
            for (model::Scheme chart : song.getSchemes()) {
                // `emplace` returns false when the id is taken, so a chart listed under two songs
                // stops the loading. The message names the file itself because this step runs
                // outside `read`.
                if (!_catalogues.charts.emplace(chart.getId(), chart.setMusicId(songId)).second) {
                    throw std::runtime_error("MUSIC.json holds chart " + std::to_string(chart.getId()) + " twice");
                }
            }
        }
        for (const auto& [chapterId, chapter] : _catalogues.chapters) {
            for (const model::ChallengGate& gate : chapter.getGates()) {
                _catalogues.gates.emplace(model::gateIndex(chapterId, gate.getGateNumber()), gate);
            }
        }
    }

    void loadRules() {
        read("levels.json",
             [&](const std::string& text) { _catalogues.levels = RecordUtil::fromJSON<std::vector<int>>(text); });
        // The chest and the weight stand beside the members of the award, so they are taken from
        // the raw entry.
        readEach<model::Award>("chests.json", [&](const model::Award& award, base::Json entry) {
            _catalogues.prizes.push_back({entry.requireInt("currencyType"), entry.requireInt("weight"), award});
        });
        readJson("RandomProp.json",
                 [&](base::Json root) { _catalogues.randomPropPrice = root.requireInt("priceOfRandomProp"); });
        readBonuses("props_game_factor.json", _catalogues.propBonuses);
        readBonuses("equip_effect.json", _catalogues.equipBonuses);
        readJson("headimage_effect.json", [&](base::Json root) {
            for (const base::Json entry : root) {
                // `operator[]` makes the inner map when an id first appears, so a head image
                // without effects gets an empty map rather than no entry. Two entries with one id
                // are merged.
                auto& byQuality = _catalogues.headImageBonuses[entry.requireInt("id")];
                for (const base::Json effect : entry["effects"]) {
                    byQuality.emplace(effect.requireString("quality"), readBonus(effect));
                }
            }
        });
    }

    void loadPlayers() {
        read("new_player.json",
             [&](const std::string& text) { _catalogues.newPlayer = RecordUtil::fromJSON<model::User>(text); });
        readEach<model::Email>("mails.json", [&](const model::Email& mail, base::Json entry) {
            _catalogues.startingMails.push_back({entry["to"].asInt(), mail});
        });
        readEach<model::User>("sample_players.json", [&](const model::User& user, base::Json entry) {
            // The reference holds only until the next sample player is appended, since the vector
            // may then move its elements.
            SamplePlayer& sample =
                _catalogues.samplePlayers.emplace_back(SamplePlayer{.user = user,
                                                                    .songCount = entry.requireInt("songs"),
                                                                    .chartCount = entry.requireInt("charts"),
                                                                    .accuracyPercent = entry.requireFloat("accuracy"),
                                                                    .account = entry["account"].asString(),
                                                                    .password = entry["password"].asString(),
                                                                    .email = entry["email"].asString()});
            for (const base::Json id : entry["finishedActivities"]) {
                sample.finishedActivities.push_back(id.asInt());
            }
        });
    }

    // Login awards are keyed by their day. Overload resolution prefers this plain function to the
    // template below, which serves the other records.
    static int keyOf(const model::LoginAward& record) { return record.getDay(); }
    static int keyOf(const auto& record) { return record.getId(); }

    // Keeps a list in two forms: as records for the server's rules and as text to send. The text
    // is stored only after all records have been read and their keys found to differ, because an
    // exception leaves the lambda before that. Two login awards for day 3, for example, give "id 3
    // is used twice".
    template <typename Record>
    void publish(ById<Record>& records, const std::string& type, const char* method, const char* path) {
        read(type + ".json", [&](const std::string& text) {
            for (const Record& record : RecordUtil::fromJSON<std::vector<Record>>(text)) {
                if (!records.emplace(keyOf(record), record).second) {
                    throw std::runtime_error("id " + std::to_string(keyOf(record)) + " is used twice");
                }
            }
            _catalogues.published.push_back({type, method, path, text});
        });
    }

    // For files with one bonus per id. Head images have one per quality, so `loadRules` reads them
    // itself.
    void readBonuses(const std::string& name, ById<Bonus>& bonuses) const {
        readJson(name, [&](base::Json root) {
            for (const base::Json entry : root) {
                bonuses.emplace(entry.requireInt("id"), readBonus(entry));
            }
        });
    }

    /// For lists whose entries are records with a few members more.
    template <typename Record>
    void readEach(const std::string& name, const std::function<void(const Record&, base::Json)>& use) const {
        // The text is parsed twice, into records and as raw JSON, and the two are paired by
        // position: record 0 goes with entry 0. This needs `fromJSON` to give one record per
        // entry, in the order of the file. The document ends with the lambda, so `use` should keep
        // values and not entries.
        read(name, [&](const std::string& text) {
            const base::JsonDocument document(text);
            std::size_t position = 0;
            for (const Record& record : RecordUtil::fromJSON<std::vector<Record>>(text)) {
                use(record, document.root().at(position++));
            }
        });
    }

    void readJson(const std::string& name, const std::function<void(base::Json)>& use) const {
        read(name, [&](const std::string& text) {
            const base::JsonDocument document(text);
            // Tested before `use` sees the root. The parser's message gets its path from `read`.
            if (!document.isValid()) {
                throw std::runtime_error(document.error());
            }
            use(document.root());
        });
    }

    // The text lives only as long as this call, so `use` must copy what it wants to keep.
    void read(const std::string& name, const std::function<void(const std::string&)>& use) const {
        const std::string path = _folder + name;
        const auto text = base::readFile(path);
        if (!text) {
            throw std::runtime_error("cannot read " + path);
        }
        // Only `use` is inside the `try`, because the error above already holds the path and would
        // otherwise carry it twice. A repeated id comes out as the path of the file, then ": id 5
        // is used twice". Exceptions of other types pass through without a path.
        try {
            use(*text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + ": " + error.what());
        }
    }

    std::string _folder;
    Catalogues _catalogues;
};

}  // namespace

Catalogues loadCatalogues(const std::string& contentFolder) {
    Catalogues catalogues = Loader(contentFolder).load();
    checkCatalogues(catalogues);
    return catalogues;
}

}  // namespace server
