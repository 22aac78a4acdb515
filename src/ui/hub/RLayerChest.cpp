/*
 * Runs a lottery draw from the tap to the granted award. `buyClicked` checks the countdown or the
 * purse, `playDraw` plays the chest animation, and its end leads to `requestDraw`, which asks the
 * server. A result goes to the award window while the panel is still on show, and is otherwise
 * granted directly. `_ready` blocks further taps from the accepted tap until the request goes out,
 * and `_owed` holds the grant while the window is open.
 */
#include "ui/hub/RLayerChest.h"

#include "core/MsgManager.h"
#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "model/RewardRecords.h"
#include "net/client/RemoterServers.h"
#include "net/json/RecordUtil.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/cards/RLayerEquipProperty.h"
#include "ui/hub/LotteryHelper.h"
#include "ui/hub/RLayerReward.h"
#include "ui/rules/Purse.h"

namespace {

constexpr int kTenfold = 10;
constexpr std::string_view kCountdownTimer = "countdown";

/// The widgets of the chests count from 1.
std::string nameFor(const char* prefix, RLayerChest::CostType type) {
    // Type 0 with the prefix "pay" gives "pay1".
    return prefix + std::to_string(type + 1);
}

bool isFreeDrawReady(const RGame& game) {
    return game.getLotteryCountdown() <= 0;
}

// Whole minutes, rounded down: 3900 seconds are 65 minutes, so the hour is 1 and the minutes are
// "05". Anything under a minute reads as 0 and "00".
std::string describeCountdown(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    return describe(
        MultiLanguage::EDescriptionType_LotteryCountdownDescribe,
        {{"$HOUR", minutes / 60}, {"$MINS", (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60)}});
}

// A reply that does not parse as an award becomes an empty optional, on which the caller stops
// without granting anything.
std::optional<model::LotteryAward> readResult(const std::string& reply) {
    try {
        return RecordUtil::fromJSON<model::LotteryAward>(reply);
    } catch (const record::Exception&) {
        return std::nullopt;
    }
}

}  // namespace

engine::Ref<RLayerChest> RLayerChest::create() {
    return engine::makeInitialised<RLayerChest>();
}

bool RLayerChest::init() {
    _game = RGame::getInstance();
    initLayout("chest/chest_layer.csb", "chest_layout/chest_bg");
    initChest(CostType_Gold);
    initChest(CostType_BrokenChart);
    engine::Widget* freeButton = widget("pay1/free_btn");
    // The free button calls `buyClicked` with the same type and count as the single paid draw, so
    // the tag is what tells the two apart there.
    freeButton->setTag(_kFreeButtonTag);
    onSilentTap(freeButton, [this, freeButton] { buyClicked(freeButton, CostType_Gold, 1); });
    onSilentTap(widget("close_img/close_btn"), [this] { closeClick(); });
    updateFreeStatus();
    // Runs once a second, which keeps the remaining time current and swaps the paid button for the
    // free one when the countdown ends.
    schedule(
        kCountdownTimer, [this](float) { updateFreeStatus(); }, 1);
    return true;
}

void RLayerChest::initChest(CostType type) {
    engine::Widget* pay = widget(nameFor("pay", type));
    for (const int times : {1, kTenfold}) {
        const std::string name = times == 1 ? "one" : "ten";
        engine::Widget* button = engine::child(pay, name + "_btn");
        onSilentTap(button, [this, button, type, times] { buyClicked(button, type, times); });
        setOutlinedText(engine::child<engine::Text>(pay, name + "/price"), std::to_string(lotteryCost(type, times)));
    }
    widget(nameFor("chest", type) + "/chest_discount")->setVisible(false);
    initShowcase(type);
}

void RLayerChest::initShowcase(CostType type) {
    engine::Widget* showcase = widget(nameFor("detail", type));
    // `place` runs from 0 in the tables, while the layout's pictures count from "back1". The id
    // and the kind at the same place belong together, so both tables must be changed in step.
    for (std::size_t place = 0; place < _pRewardID[type].size(); ++place) {
        const int id = _pRewardID[type][place];
        const GoodsType kind = _pRewardType[type][place];
        auto* picture = engine::child<engine::ImageView>(showcase, "back" + std::to_string(place + 1) + "/headimage");
        picture->loadTexture(kind == GoodsType_Equip ? equipPicture(id) : headImagePicture(id));
        onSilentTap(picture, [id, kind] { onHeadImageClicked(id, kind); });
    }
}

void RLayerChest::onHeadImageClicked(int id, GoodsType type) {
    UIUtils::addNodeFadeIn(RGame::getInstance()->getCurrentScene(), RLayerEquipProperty::create(id, type));
}

void RLayerChest::closeClick() {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    close(Closing::Hide);
}

void RLayerChest::updateFreeStatus() {
    const bool isFree = isFreeDrawReady(*_game);
    widget("pay1/one_btn")->setVisible(!isFree);
    widget("pay1/free_btn")->setVisible(isFree);
    widget<engine::Text>("detail1/des1")
        ->setString(isFree ? describe(MultiLanguage::EDescriptionType_FreeLotteryDescribe)
                           : describeCountdown(_game->getLotteryCountdown()));
}

void RLayerChest::buyClicked(const engine::Widget* sender, CostType type, int times) {
    if (!_ready) {
        return;
    }
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    const int price = lotteryCost(type, times);
    const Purse purse =
        purseOf(_game->getUser(), type == CostType_Gold ? CurrencyType_Gold : CurrencyType_BrokenChart).value();

    // The countdown is asked again at the tap. If it is running by then, the free button falls
    // through to the paid branch, which asks for confirmation before it spends anything.
    if (sender->getTag() == _kFreeButtonTag && isFreeDrawReady(*_game)) {
        _ready = false;
        playDraw(type, times);
        _game->getMsgManager()->readNotice(MsgManager::EMSG_ChestFree);
    } else if (purse.held >= price) {
        // Cleared before the question appears, so a second tap cannot open another. A "no" sets it
        // again here, and a "yes" leaves that to `requestDraw`.
        _ready = false;
        const auto answered = [this, type, times](int answer) {
            if (answer == kBoxYes) {
                playDraw(type, times);
            } else {
                _ready = true;
            }
        };
        _game->showConfirmMB(purse.describeQuestion(price), whileAlive(this, answered));
    } else {
        purse.offerTopUp();
    }
}

void RLayerChest::playDraw(CostType type, int times) {
    // An award still owed from an earlier draw is granted before the next one begins.
    _owed.settle();
    CommonUIHelper::addFullScreenSpine("Flash/popwindow/popwindow.json", "Flash/popwindow/popwindow.atlas", {});
    CommonUIHelper::addFullScreenSpine("Flash/baoxiang/baoxiang.json", "Flash/baoxiang/baoxiang.atlas",
                                       whileAlive(this, [this, type, times](int) { requestDraw(type, times); }));
}

void RLayerChest::requestDraw(CostType type, int times) {
    // Nothing reports a failed request. Until the reply, the busy overlay keeps touches off the buttons.
    _ready = true;
    // The reply can arrive after the panel has gone, and the award must be granted even then. So
    // the callback holds the game and a weak reference instead of `this`.
    const auto drawn = [game = _game, weakPanel = engine::WeakRef(this)](int, const std::string& reply) {
        const std::optional<model::LotteryAward> result = readResult(reply);
        if (!result) {
            return;
        }
        // The window needs a panel that exists, is running and is not about to lose its scene. In
        // any other case the award is granted at once, and the null panel means that no hints are
        // shown.
        if (RLayerChest* panel = weakPanel.get(); panel && panel->isRunning() && !game->isTurningScene()) {
            panel->showAwardWindow(*result);
        } else {
            convertPiecesToGold(*result, nullptr);
        }
        game->updateUserInfoDisplay();
    };
    _game->getRemoteServers()->getLotteryDraw(type, times, drawn);
}

void RLayerChest::showAwardWindow(const model::LotteryAward& result) {
    // Owed before the window appears, so a change of scene while it is open still grants the
    // award. The result is copied into the callback because the caller's object does not last that
    // long.
    _owed.owe([this, result] { convertPiecesToGold(result, this); });
    // The window is built for the first result and then reused. `closeAwardWindow` must therefore
    // only hide it, as `_rewardWindow` goes on pointing to it.
    if (!_rewardWindow) {
        const auto window = RLayerReward::create();
        addChild(window);
        window->setSureCallback([this] { closeAwardWindow(); });
        window->setShareCallback([this] {
            _game->doSocialShare(describe(MultiLanguage::EDescriptionType_ChestShareMessage,
                                          {{"$NAME", _game->getUser().getNickname()}}));
            closeAwardWindow();
        });
        _rewardWindow = window;
    }
    _rewardWindow->showReward(result.getShow(), true);
}

void RLayerChest::closeAwardWindow() {
    _owed.settle();
    _rewardWindow->close(Closing::Hide);
}

// `handleLottery` comes first because it fills the two lists that the rest works from: `pieces`
// goes to the server for conversion, and `pairs` supplies the texts of the hints.
void RLayerChest::convertPiecesToGold(model::LotteryAward result, RLayerChest* panel) {
    RGame* game = RGame::getInstance();
    std::vector<model::Award> pairs;
    std::vector<model::Piece> pieces;
    LotteryHelper::handleLottery(result, pairs, pieces, *game->getGameCache());
    LotteryHelper::addLotteryAward(result);
    // With the countdown run out, a new one is requested from the server, and the panel's free
    // button follows when it arrives.
    if (isFreeDrawReady(*game)) {
        game->getRemoteServers()->getLotteryFreeCountdown(
            whileAlive(panel, [panel](int) { panel->updateFreeStatus(); }));
    }
    if (!pieces.empty()) {
        game->getRemoteServers()->convertPieceToGold(
            pieces, [game](int, const std::string&) { game->updateUserInfoDisplay(); });
    }
    game->updateUserInfoDisplay();

    // Each hint takes two neighbouring entries, so four entries give two hints, and an odd last
    // entry is passed over. A null panel skips the loop.
    for (std::size_t index = 0; panel && index + 1 < pairs.size(); index += 2) {
        panel->_hints.push_back(
            LotteryHelper::describeConversion(pairs[index], pairs[index + 1], *game->getGameCache()));
        // A size of 1 means that the queue was empty and no hint is on screen, so the chain must
        // be started. Later hints are reached by `showNextHint` itself.
        if (panel->_hints.size() == 1) {
            panel->showNextHint();
        }
    }
}

void RLayerChest::showNextHint() {
    if (!_hints.empty()) {
        _game->getForeverUICom()->getHintMB()->show(_hints.front(), whileAlive(this, [this](int) {
                                                        // The hint leaves the queue only now, after it was
                                                        // shown. Removing it earlier would let a new hint
                                                        // see an empty queue and start a second chain.
                                                        _hints.pop_front();
                                                        showNextHint();
                                                    }));
    }
}
