/*
 * Checks which props are offered before a play, how they may be combined and how their
 * descriptions are read. Offers depend on the prop's type, its mode flags and the goods that sell
 * it. The tests work on plain maps and a choice object, without a running game.
 */
#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "model/Enums.h"
#include "scenes/modes/props/PropRules.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(PropRules, OffersWhatIsSoldAndUsableAndAtMostTwoSpecials) {
    IdMap<model::Prop> props;
    IdMap<model::Goods> goods;
    // Adds a prop together with the goods entry that sells it; the goods ids start at 100 to keep
    // them apart from the prop ids.
    const auto add = [&](int id, int type, const char* mode, GoodsType soldAs = GoodsType_Prop) {
        props[id].setId(id).setType(type).setMode(mode);
        goods[100 + id].setId(100 + id).setType(soldAs).setProductId(id);
    };
    // The four flags stand for free, story, challenge and activity, in this order.
    add(1, 1, "1000");
    add(2, 2, "0100");
    add(3, 3, "0010");
    add(4, 1, "0001");
    // Fits all modes but is sold as equipment, so it is left out.
    add(5, 1, "1111", GoodsType_Equip);
    add(6, 1, "");
    // Kinds that a choice cannot hold; the fifth would pass for the random draw.
    add(7, 9, "1111");
    add(8, 5, "1111");
    add(9, 0, "1111");
    // Offered although its flags are all 0, because specials ignore the mode. 13 is the third
    // special and is cut.
    add(11, 4, "0000");
    add(12, 4, "1111");
    add(13, 4, "1111");

    const auto offered = [&](int mode) {
        std::vector<int> ids;
        for (const PropOffer& offer : propOffers(props, goods, mode)) {
            ids.push_back(offer.prop.getId());
        }
        return ids;
    };
    EXPECT_THAT(offered(EGameMode_Free), ElementsAre(1, 11, 12));
    EXPECT_THAT(offered(EGameMode_Story), ElementsAre(2, 11, 12));
    EXPECT_THAT(offered(EGameMode_Challenge), ElementsAre(3, 11, 12));
    EXPECT_THAT(offered(EGameMode_Activity), ElementsAre(4, 11, 12));
    EXPECT_THAT(offered(EGameMode_None), ElementsAre(11, 12));
}

TEST(PropRules, AChoiceIsNormalPropsOrOneOther) {
    PropChoice choice;
    choice.toggle(EPropType_Judgement, 7);
    choice.toggle(EPropType_Reward, 1);
    choice.toggle(EPropType_Reward, 9);
    // Reward prop 9 has replaced 1, as a type holds one prop. Reward comes before judgement,
    // whatever the order of the taps.
    EXPECT_THAT(choice.propsFromStock(), ElementsAre(9, 7));

    choice.toggle(EPropType_Special, 19);
    // The special prop has pushed out both normal ones.
    EXPECT_THAT(choice.propsFromStock(), ElementsAre(19));
    choice.toggle(EPropType_Random, 3);
    EXPECT_THAT(choice.propsInPlay(), ElementsAre(3));
    // A random prop is in play but is not taken from the player's stock.
    EXPECT_THAT(choice.propsFromStock(), IsEmpty());

    choice.toggle(EPropType_Life, 4);
    EXPECT_THAT(choice.propsInPlay(), ElementsAre(4));
    // A second toggle of the same prop takes it back.
    choice.toggle(EPropType_Life, 4);
    EXPECT_THAT(choice.propsInPlay(), IsEmpty());
}

TEST(PropRules, UnreadableDescriptionsAreLeftOut) {
    // Broken entries are dropped one by one, and the good one beside them stays.
    EXPECT_THAT(parsePropDescriptions(R"([{"attribute": 2, "description": "a"}, {"attribute": "x"}, 5])"),
                ElementsAre(Pair(2, "a")));
    EXPECT_THAT(parsePropDescriptions("[{"), IsEmpty());
}
