#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemRecords.h"
#include "model/ShopRecords.h"
#include "net/stores/Store.h"

/// The kind of a choice. All but the random prop are values of a prop's `type`.
enum EPropType : int {
    EPropType_Reward = 1,
    EPropType_Life = 2,
    EPropType_Judgement = 3,
    EPropType_Special = 4,
    EPropType_Random = 5,
};

inline constexpr int kSpecialPropSlots = 2;

struct PropOffer {
    model::Prop prop;
    model::Goods goods;

    EPropType kind() const { return static_cast<EPropType>(prop.getType()); }
};

/// The props on sale that an EGameMode can use, by ascending id. Special props are offered in every mode, as far as
/// there are slots for them.
std::vector<PropOffer> propOffers(const IdMap<model::Prop>& props, const IdMap<model::Goods>& goods, int gameMode);

/// A run of several songs takes no special prop.
bool canChooseInMode(EPropType kind, int gameMode);

/// The texts of the description file by a prop's `attribute`. Whatever cannot be read is left out.
std::map<int, std::string> parsePropDescriptions(std::string_view json);

/// What the player takes along: up to one prop of each normal kind, or one special prop, or the random prop.
class PropChoice {
public:
    /// Drops whatever cannot go with the prop.
    void choose(EPropType kind, int propId);
    void toggle(EPropType kind, int propId);
    std::optional<int> chosen(EPropType kind) const;

    /// By ascending kind.
    std::vector<int> propsInPlay() const;
    /// Those that the start of a play uses up. The random prop was paid for when it was drawn, and is in no stock.
    std::vector<int> propsFromStock() const;

private:
    std::map<EPropType, int> _propOfKind;
};
