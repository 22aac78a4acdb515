/*
 * Builds a card for one player from a layout, fills it from a copy of that player's record, and
 * lets the viewer buy goods behind the items shown. Creation loads the layout, caches the page
 * views and wires the buttons; show then stores the user before anything reads it, fills the
 * figures, equipment slots and pages, and opens the portraits. A tap on an item looks up its
 * goods, asks the viewer to confirm and sends the purchase to the server. The reply can come after
 * the card has closed, so its handler works without the card.
 */
#include "ui/cards/RLayerUserInfoCard.h"

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "play/modifiers/GameHelper.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/boxes/Prompts.h"
#include "ui/cards/CollectionPages.h"
#include "ui/cards/RLayerEquipProperty.h"
#include "ui/ranking/RankingRow.h"
#include "ui/rules/Ownership.h"
#include "ui/rules/Purse.h"
#include "ui/rules/WholeNumbers.h"

namespace {

constexpr float kFadeInSeconds = 0.4F;

/// The widgets of a page kind count from 1.
std::string nameFor(const char* prefix, int kind) {
    // Kind 0 with the prefix "uc_sbtn" gives "uc_sbtn1".
    return prefix + std::to_string(kind + 1);
}

void openEquipCard(const RGame& game, int equipId) {
    // An equip id for which no goods are found opens nothing.
    if (const model::Goods* goods = goodsOf(equipId, GoodsType_Equip, *game.getGameCache())) {
        UIUtils::addNodeFadeIn(game.getCurrentScene(), RLayerEquipProperty::create(goods->getId()));
    }
}

/// A player who is short sees the shortfall in the confirm box, whose answers both close it: unlike the shop, the card
/// offers no top-up.
void offer(RGame& game, const model::Goods& goods, StatusCallback bought) {
    const std::optional<Purse> purse = purseOf(game.getUser(), goods.getCurrencyType());
    if (!purse) {
        return;
    }
    // Holding exactly the price is enough: with a price of 50, a purse of 49 gets the shortfall
    // box and a purse of 50 gets the question.
    if (purse->held < goods.getPrice()) {
        askPlayer(describe(purse->shortfall), {});
        return;
    }
    // The id is copied out because the answer comes later, when the goods reference may no longer
    // hold. The game is captured by reference and has to outlive the box.
    askPlayer(purse->describeQuestion(goods.getPrice()), [&game, goodsId = goods.getId(), bought = std::move(bought)] {
        game.getRemoteServers()->buyGoodsByID(goodsId, bought);
    });
}

}  // namespace

engine::Ref<RLayerUserInfoCard> RLayerUserInfoCard::create(RGame* game) {
    return engine::makeInitialised<RLayerUserInfoCard>(game);
}

bool RLayerUserInfoCard::init(RGame* game) {
    _game = game;
    initUI();
    return true;
}

void RLayerUserInfoCard::initUI() {
    initLayout("userinfo_card/userinfo_card.csb", "uc_bg");
    // Held as a member because the pages are filled only later, in show, and each kind uses the
    // same template.
    _pageTemplate = engine::takeChild(getLayout(), "uc_pageview");
    for (int kind = 0; kind < kToggleViewCount; ++kind) {
        _pageViews[kind] = widget<engine::PageView>(nameFor("uc_bg/uc_rightbg/uc_listview", kind));
        // The kind is captured by value, since the loop variable is gone by the time of a tap.
        onTap(widget(nameFor("uc_sbtn", kind)), [this, kind] { onToggleClicked(static_cast<TOGGLEVIEW>(kind)); });
    }
    onSilentTap(widget("uc_closebtn"), [this] { onCloseClicked(); });
    onTap(widget("uc_addfrdbtn"), [this] { onAddFriendClicked(); });
}

void RLayerUserInfoCard::show(const model::User& user, bool isSelfOrFriend) {
    // The copy frees the card from the caller's object. It has to come first: the steps below and
    // the later tap handlers all read it.
    _user = user;
    widget("uc_addfrdbtn")->setVisible(!isSelfOrFriend);
    widget("uc_msgbtn")->setVisible(false);
    showProfile();
    showWornEquips();
    initPageViews();
    // Brings the tabs and the page views into one consistent state before the card becomes
    // visible.
    onToggleClicked(TOGGLEVIEW_Portraits);
    setVisible(true);
    UIUtils::nodeFadeIn(this, kFadeInSeconds);
}

void RLayerUserInfoCard::hide() {
    setVisible(false);
    // The parent has to be asked for before the card is removed. If it has no child of that name,
    // the parent itself is made visible.
    if (engine::Node* parent = getParent()) {
        engine::Node* list = parent->getChildByName("ranklist_background");
        (list ? list : parent)->setVisible(true);
    }
    // Leaving the parent can release the last reference to the card, so no member is touched after
    // this.
    removeFromParent();
}

void RLayerUserInfoCard::onCloseClicked() {
    SoundEffectHelper::playEffect(EnumSoundEffects_Close);
    hide();
}

void RLayerUserInfoCard::showProfile() {
    const auto put = [this](const char* name, int value, const char* unit = "") {
        widget<engine::Text>(name)->setString(std::to_string(value) + unit);
    };
    widget<engine::Text>("uc_username")->setString(_user.getNickname());
    put("uc_lvlfnt", _user.getLevel());
    put("uc_powtxt", wholePart(_user.getPower()));
    put("uc_crtxt", _user.getCurrentChallengeGate());

    const std::shared_ptr<GameFactor> bonus = GameHelper::getUserHeadsAndEquipsGameFactor(&_user);
    // This figure is shown as it stands, while the three factors below are first turned into
    // percentages by wholePercent.
    put("uc_prt_hp_txt", bonus->life_limit_up, "%");
    put("uc_prt_df_txt", wholePercent(bonus->life_loss_factor), "%");
    put("uc_prt_gold_txt", wholePercent(bonus->gold_factor), "%");
    put("uc_prt_exp_txt", wholePercent(bonus->exp_factor), "%");

    showPortraitOf(_user, widget<engine::ImageView>("uc_portrait"), widget("uc_bg"));
    widget("uc_vip")->setVisible(_user.getVipLevel() != 0);
}

void RLayerUserInfoCard::showWornEquips() {
    // Slots are numbered from 1 in the order of the worn equips: two equips fill "uc_seb1" and
    // "uc_seb2", and later slots keep what the layout gave them.
    int number = 0;
    for (const int equipId : _user.getCurrentEquip()) {
        auto* slot = engine::findChild<engine::ImageView>(getLayout(), "uc_seb" + std::to_string(++number));
        // The first missing slot ends the loop, so equips beyond the layout's slots are not shown.
        if (slot == nullptr) {
            break;
        }
        slot->setTag(equipId);
        slot->loadTexture(equipPicture(equipId));
        onStillLongPress(slot, [this, equipId] { openEquipCard(*_game, equipId); });
    }
}

void RLayerUserInfoCard::initPageViews() {
    for (const TOGGLEVIEW kind : {TOGGLEVIEW_Portraits, TOGGLEVIEW_Scenes, TOGGLEVIEW_Musics}) {
        fillCollectionPages(
            *_pageViews[kind], *_pageTemplate, kind, collectionOf(_user, kind, *_game->getGameCache()),
            [this, kind](const Collectible& entry, engine::Widget* item) { onItemClicked(kind, entry, item); });
    }
}

void RLayerUserInfoCard::onToggleClicked(TOGGLEVIEW kind) {
    for (int other = 0; other < kToggleViewCount; ++other) {
        const bool isChosen = other == kind;
        // Each tab has two faces, of which one is visible. If the kind with value 1 is chosen,
        // "uc_st2" shows and "uc_nst2" hides, and the other tabs do the reverse.
        widget(nameFor("uc_st", other))->setVisible(isChosen);
        widget(nameFor("uc_nst", other))->setVisible(!isChosen);
        // The highlight runs opposite to the choice: the chosen tab's button is the one without
        // it.
        widget<engine::Button>(nameFor("uc_sbtn", other))->setHighlighted(!isChosen);
    }
    togglePageView(kind);
}

void RLayerUserInfoCard::togglePageView(TOGGLEVIEW kind) const {
    for (engine::PageView* view : _pageViews) {
        view->setVisible(view == _pageViews[kind]);
    }
}

void RLayerUserInfoCard::onAddFriendClicked() const {
    askToAddFriend(_user.getId(), _user.getNickname(), {});
}

void RLayerUserInfoCard::onItemClicked(TOGGLEVIEW kind, const Collectible& entry, engine::Widget* item) {
    // Scenes are looked up as equip goods; portraits and musics both count as head images.
    const GoodsType type = kind == TOGGLEVIEW_Scenes ? GoodsType_Equip : GoodsType_HeadImage;
    const model::Goods* goods = goodsOf(entry.id, type, *_game->getGameCache());
    // Ownership is checked against the viewer's cache, not the shown player's record, so an item
    // the shown player lacks brings no offer if the viewer has it.
    if (goods == nullptr || ownsProductOf(*goods, *_game->getGameCache())) {
        return;
    }
    // A changed copy is kept for the redraw, because the entry reference may not last until the
    // reply.
    Collectible gained = entry;
    gained.owned = true;
    // Bound to the item's lifetime, as the card and its items can be gone when the reply arrives.
    const StatusCallback redraw =
        engine::whileAlive(item, [item, kind, gained](int) { refreshItem(item, kind, gained); });
    // The server client has booked the item and its price by then.
    offer(*_game, *goods, [game = _game, redraw, isOwnCard = _user.getId() == _game->getUser().getId()](int status) {
        // On another player's card the item stays as it is, because the page shows that player's
        // collection and the purchase went to the viewer.
        if (isOwnCard) {
            redraw(status);
        }
        game->updateUserInfoDisplay();
    });
}
