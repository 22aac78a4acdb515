/*
 * Decides which props are offered, which a mode accepts and which can be taken along together.
 * `propOffers` joins each prop with the goods record that sells it and filters the pairs by kind
 * and mode. `PropChoice` holds one id for each chosen kind and keeps to its combination rules by
 * clearing conflicting entries whenever something is chosen. Its two lists are derived from that
 * map at the start of a play.
 */
#include "scenes/modes/props/PropRules.h"

#include <algorithm>
#include <array>

#include "base/Json.h"
#include "core/GameManager.h"
#include "model/Enums.h"

namespace {

/// The modes in the order of the characters of a prop's `mode`.
constexpr std::array kModeOrder{EGameMode_Free, EGameMode_Story, EGameMode_Challenge, EGameMode_Activity};

bool isNormalKind(int kind) {
    return kind >= EPropType_Reward && kind <= EPropType_Judgement;
}

// With a `mode` of "0110" the prop works in the story mode (position 1) and not in the free mode
// (position 0). A string that is too short means no for the modes it does not reach: "11" rules
// out the challenge, at position 2.
bool isUsable(const model::Prop& prop, int gameMode) {
    for (std::size_t position = 0; position < std::min(kModeOrder.size(), prop.getMode().size()); ++position) {
        if (kModeOrder.at(position) == gameMode) {
            return prop.getMode()[position] == '1';
        }
    }
    return false;
}

// The first matching record wins. The result points into `goods`, which must stay unchanged while
// it is used; `propOffers` copies the record into the offer.
const model::Goods* goodsOf(int propId, const IdMap<model::Goods>& goods) {
    const auto found = std::ranges::find_if(goods, [propId](const auto& entry) {
        return entry.second.getType() == GoodsType_Prop && entry.second.getProductId() == propId;
    });
    return found == goods.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<PropOffer> propOffers(const IdMap<model::Prop>& props, const IdMap<model::Goods>& goods, int gameMode) {
    std::vector<PropOffer> offers;
    // Special props take the slots in the order of `props`, without a look at their `mode`. Once
    // both slots are gone, a third one falls through to the next test, which fails for its kind,
    // and it is left out.
    int freeSpecialSlots = kSpecialPropSlots;
    for (const auto& [id, prop] : props) {
        const model::Goods* sold = goodsOf(id, goods);
        if (sold == nullptr) {
            continue;
        }
        if (prop.getType() == EPropType_Special && freeSpecialSlots > 0) {
            --freeSpecialSlots;
            offers.push_back({prop, *sold});
        } else if (isNormalKind(prop.getType()) && isUsable(prop, gameMode)) {
            offers.push_back({prop, *sold});
        }
    }
    return offers;
}

bool canChooseInMode(EPropType kind, int gameMode) {
    return kind != EPropType_Special || (gameMode != EGameMode_Challenge && gameMode != EGameMode_Activity);
}

std::map<int, std::string> parsePropDescriptions(std::string_view json) {
    std::map<int, std::string> descriptions;
    const base::JsonDocument document(json);
    for (const base::Json entry : document.root()) {
        if (entry["attribute"].isInt()) {
            // If two entries share an `attribute`, the later one replaces the earlier.
            descriptions[entry["attribute"].asInt()] = entry["description"].asString();
        }
    }
    return descriptions;
}

// Two kinds may stay together only if both are normal. With Reward 3 and Life 5 held, choosing
// Judgement 8 keeps all three, while choosing Special 12 clears the map first and leaves just 12.
// An earlier prop of the same normal kind is overwritten by the assignment.
void PropChoice::choose(EPropType kind, int propId) {
    std::erase_if(_propOfKind, [kind](const auto& held) { return !isNormalKind(kind) || !isNormalKind(held.first); });
    _propOfKind[kind] = propId;
}

void PropChoice::toggle(EPropType kind, int propId) {
    // An empty choice compares unequal to any id, so a kind without a prop goes on to `choose`.
    if (chosen(kind) == propId) {
        _propOfKind.erase(kind);
    } else {
        choose(kind, propId);
    }
}

std::optional<int> PropChoice::chosen(EPropType kind) const {
    const int* propId = store::find(_propOfKind, kind);
    return propId != nullptr ? std::optional(*propId) : std::nullopt;
}

std::vector<int> PropChoice::propsInPlay() const {
    std::vector<int> ids;
    ids.reserve(_propOfKind.size());
    for (const auto& [kind, propId] : _propOfKind) {
        ids.push_back(propId);
    }
    return ids;
}

// All or nothing is enough here, because `choose` never lets the random prop share the map with
// another one.
std::vector<int> PropChoice::propsFromStock() const {
    return chosen(EPropType_Random) ? std::vector<int>{} : propsInPlay();
}
