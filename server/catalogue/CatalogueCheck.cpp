/*
 * Walks the loaded catalogues once and throws at the first reference that leads nowhere. Four
 * passes, for the game modes, the shop, the game factors and the players, go through the records
 * and hand their ids to small helpers, which look them up through `exists`. The passes share one
 * piece of state, `_place`, which says where the check has got to and opens the error text. It
 * must therefore be set before anything is checked, by the pass itself or through `each` or
 * `keys`.
 */
#include "server/catalogue/CatalogueCheck.h"

#include "model/Enums.h"
#include "server/catalogue/Catalogues.h"
#include "server/rules/Belongings.h"

namespace server {
namespace {

class Checker {
public:
    explicit Checker(const Catalogues& catalogues) : _catalogues(catalogues) {}

    void checkModes() {
        each("STORY.json", _catalogues.storyGates, [&](const auto& gate) { songs(gate.getMusics()); });
        // The keys of `gates` are indexes across chapters, so the entry number in an error is that
        // index and not the gate's number within its chapter.
        each("CHALLENGE.json", _catalogues.gates, [&](const auto& gate) {
            exist("chart", _catalogues.charts, gate.getSchemes());
            award(gate.getMassiveAward());
            award(gate.getNormalAward());
        });
        each("ACTIVITY.json", _catalogues.activities, [&](const auto& activity) {
            exist("chart", _catalogues.charts, activity.getSchemes());
            award(activity.getMassiveAward());
            award(activity.getLeastAward());
        });
    }

    void checkShop() {
        const auto itsAward = [&](const auto& record) { award(record.getAward()); };
        each("ALBUM.json", _catalogues.albums, [&](const auto& album) { songs(album.getMusics()); });
        each("GOODS.json", _catalogues.goods, [&](const auto& goods) { product(goods); });
        each("VIP.json", _catalogues.vips, itsAward);
        each("GIFT_PACKS.json", _catalogues.giftPacks, itsAward);
        each("LOGIN_AWARD.json", _catalogues.dailyAwards, itsAward);
        each("FIRST_WEEK_LOGIN_AWARD.json", _catalogues.firstWeekAwards, itsAward);
        // The prizes are a plain list without ids, so an error names the file but not the entry.
        _place = "chests.json";
        for (const Prize& prize : _catalogues.prizes) {
            award(prize.award);
        }
    }

    void checkFactors() {
        keys("props_game_factor.json", _catalogues.propBonuses, "prop", _catalogues.props);
        keys("equip_effect.json", _catalogues.equipBonuses, "equipment", _catalogues.equips);
        keys("headimage_effect.json", _catalogues.headImageBonuses, "head image", _catalogues.headImages);
    }

    void checkPlayers() {
        _place = "mails.json";
        for (const StartingMail& entry : _catalogues.startingMails) {
            award(entry.mail.getAttachment());
        }
        _place = "new_player.json";
        user(_catalogues.newPlayer);

        // Gathered before any friend is checked, because a sample player may list a friend who
        // comes later in the file. Only the keys count; it is a map because `exists` calls
        // `contains`.
        ById<bool> players;
        for (const SamplePlayer& sample : _catalogues.samplePlayers) {
            players[sample.user.getId()] = true;
        }
        _place = "sample_players.json";
        for (const SamplePlayer& sample : _catalogues.samplePlayers) {
            user(sample.user);
            exist("activity", _catalogues.activities, sample.finishedActivities);
            exist("player", players, sample.user.getUserFriends().getFriends());
        }
    }

private:
    // Sets the place anew for each record, so that an error points at the entry and not just at
    // the file.
    void each(const std::string& file, const auto& records, const auto& check) {
        for (const auto& [id, record] : records) {
            _place = file + ": entry " + std::to_string(id);
            check(record);
        }
    }

    // Checks the keys of a map, not its values: a bonus table is keyed by the id of the item that
    // gives the bonus.
    void keys(const std::string& file, const auto& entries, const char* kind, const auto& records) {
        _place = file;
        for (const auto& entry : entries) {
            exists(kind, records, entry.first);
        }
    }

    // With `_place` at "GOODS.json: entry 12", the kind "album" and no album 7, the text is
    // "GOODS.json: entry 12 names album 7, which does not exist".
    void exists(const char* kind, const auto& records, int id) const {
        if (!records.contains(id)) {
            throw std::runtime_error(_place + " names " + kind + " " + std::to_string(id) + ", which does not exist");
        }
    }

    void exist(const char* kind, const auto& records, const std::vector<int>& ids) const {
        for (const int id : ids) {
            exists(kind, records, id);
        }
    }

    void songs(const std::vector<int>& ids) const { exist("song", _catalogues.songs, ids); }

    // Awards and users both hold props and pieces. A piece carries the id of the item it belongs
    // to, and its type decides where that id is looked up: kEquipPiece means the equipment, any
    // other type the head images.
    void stock(const std::vector<model::UserProp>& props, const std::vector<model::Piece>& pieces) const {
        for (const model::UserProp& prop : props) {
            exists("prop", _catalogues.props, prop.getId());
        }
        for (const model::Piece& piece : pieces) {
            if (piece.getPieceType() == kEquipPiece) {
                exists("equipment", _catalogues.equips, piece.getPieceId());
            } else {
                exists("head image", _catalogues.headImages, piece.getPieceId());
            }
        }
    }

    void award(const model::Award& award) const {
        songs(award.getMusics());
        exist("head image", _catalogues.headImages, award.getHeadImages());
        exist("equipment", _catalogues.equips, award.getEquips());
        stock(award.getProps(), award.getPieces());
    }

    // What the user wears must exist too, so a record cannot mark an empty slot with an id that
    // the catalogue lacks.
    void user(const model::User& user) const {
        exist("equipment", _catalogues.equips, user.getCurrentEquip());
        exist("equipment", _catalogues.equips, user.getUserEquipIds());
        exists("head image", _catalogues.headImages, user.getCurrentHeadImage());
        for (const model::UserHeadImage& owned : user.getUserHeadImages()) {
            exists("head image", _catalogues.headImages, owned.getHeadImageId());
        }
        exist("album", _catalogues.albums, user.getUserAlbums());
        exist("gift pack", _catalogues.giftPacks, user.getUserGiftPackRelation());
        exist("prop", _catalogues.props, user.getProps());
        stock(user.getUserProps(), user.getUserPieceRelations());
    }

    // The product id has no meaning without the type: 7 is an album for GoodsType_Album but a
    // chart for GoodsType_Scheme. A type without a case throws, so a new one needs a case here
    // before the content can use it.
    void product(const model::Goods& goods) const {
        if (goods.getId() == 0) {
            throw std::runtime_error(_place + " has the id that stands for the random prop");
        }
        const int id = goods.getProductId();
        switch (goods.getType()) {
            case GoodsType_Recharge:
                return exists("top-up offer", _catalogues.topUps, id);
            case GoodsType_Album:
                return exists("album", _catalogues.albums, id);
            case GoodsType_Scheme:
                return exists("chart", _catalogues.charts, id);
            case GoodsType_HeadImage:
                return exists("head image", _catalogues.headImages, id);
            case GoodsType_Prop:
                return exists("prop", _catalogues.props, id);
            case GoodsType_Equip:
                return exists("equipment", _catalogues.equips, id);
            case GoodsType_GiftBag:
                return exists("gift pack", _catalogues.giftPacks, id);
            default:
                throw std::runtime_error(_place + " has an unknown type");
        }
    }

    // Not owned: the catalogues must outlive the checker, which only reads them.
    const Catalogues& _catalogues;
    // A pass that forgot to set this would blame the place that was checked before it.
    std::string _place;
};

}  // namespace

// The order of the passes only decides which error is reported first, as none uses a result of
// another.
void checkCatalogues(const Catalogues& catalogues) {
    Checker checker(catalogues);
    checker.checkModes();
    checker.checkShop();
    checker.checkFactors();
    checker.checkPlayers();
}

}  // namespace server
