#include "ui/hub/RLayerChest.h"

#include <array>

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

namespace {

constexpr int kTenfold = 10;
constexpr std::string_view kCountdownTimer = "countdown";

struct Prize {
    GoodsType type;
    int id;
};

struct Chest {
    /// Ends the names of its widgets.
    const char* number;
    MultiLanguage::EDescriptionType question;
    MultiLanguage::EDescriptionType shortfall;
    RechargeWindowType topUp;
    std::array<Prize, 6> showcase;
};

constexpr Prize headImage(int id) {
    return {GoodsType_HeadImage, id};
}

constexpr Prize equip(int id) {
    return {GoodsType_Equip, id};
}

/// By RLayerChest::CostType.
constexpr std::array<Chest, 2> kChests = {{
    {"1",
     MultiLanguage::EDescriptionType_UseGoldToBuy,
     MultiLanguage::EDescriptionType_GoldNotEnough,
     RechargeWindowType_Gold,
     {headImage(19), headImage(18), headImage(17), headImage(20), equip(7), equip(13)}},
    {"2",
     MultiLanguage::EDescriptionType_UseCanPuToBuy,
     MultiLanguage::EDescriptionType_BrokenChartNotEnough,
     RechargeWindowType_BrokenChart,
     {headImage(22), equip(26), equip(21), equip(10), equip(15), equip(25)}},
}};

bool isFreeDrawReady(const RGame& game) {
    return game.getLotteryCountdown() <= 0;
}

std::string describeCountdown(float seconds) {
    const int minutes = static_cast<int>(seconds / 60);
    return describe(
        MultiLanguage::EDescriptionType_LotteryCountdownDescribe,
        {{"$HOUR", minutes / 60}, {"$MINS", (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60)}});
}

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
    freeButton->setTag(_kFreeButtonTag);
    onSilentTap(freeButton, [this, freeButton] { buyClicked(freeButton, CostType_Gold, 1); });
    onTap(widget("close_img/close_btn"), [this] { close(Closing::Hide); });
    updateFreeStatus();
    schedule(
        kCountdownTimer, [this](float) { updateFreeStatus(); }, 1);
    return true;
}

void RLayerChest::initChest(CostType type) {
    const std::string number = kChests[type].number;
    engine::Widget* pay = widget("pay" + number);
    for (const int times : {1, kTenfold}) {
        const std::string name = times == 1 ? "one" : "ten";
        engine::Widget* button = engine::child(pay, name + "_btn");
        onSilentTap(button, [this, button, type, times] { buyClicked(button, type, times); });
        setOutlinedText(engine::child<engine::Text>(pay, name + "/price"), std::to_string(lotteryCost(type, times)));
    }
    widget("chest" + number + "/chest_discount")->setVisible(false);
    initShowcase(type);
}

void RLayerChest::initShowcase(CostType type) {
    engine::Widget* showcase = widget(std::string("detail") + kChests[type].number);
    int place = 0;
    for (const Prize& prize : kChests[type].showcase) {
        auto* picture = engine::child<engine::ImageView>(showcase, "back" + std::to_string(++place) + "/headimage");
        picture->loadTexture(prize.type == GoodsType_Equip ? equipPicture(prize.id) : headImagePicture(prize.id));
        onSilentTap(picture, [prize] { onHeadImageClicked(prize.id, prize.type); });
    }
}

void RLayerChest::onHeadImageClicked(int id, GoodsType type) {
    UIUtils::addNodeFadeIn(RGame::getInstance()->getCurrentScene(), RLayerEquipProperty::create(id, type));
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
    const Chest& chest = kChests[type];
    const int price = lotteryCost(type, times);
    const int held = type == CostType_Gold ? _game->getUser().getGold() : _game->getUser().getBrokenChart();

    if (sender->getTag() == _kFreeButtonTag && isFreeDrawReady(*_game)) {
        _ready = false;
        playDraw(type, times);
        _game->getMsgManager()->readNotice(MsgManager::EMSG_ChestFree);
    } else if (held >= price) {
        _ready = false;
        const auto answered = [this, type, times](int answer) {
            if (answer == kBoxYes) {
                playDraw(type, times);
            } else {
                _ready = true;
            }
        };
        _game->showConfirmMB(describe(chest.question, {{"$PRICE", price}}), whileAlive(this, answered));
    } else {
        _game->showConfirmMB(describe(chest.shortfall), [game = _game, topUp = chest.topUp](int answer) {
            if (answer == kBoxYes) {
                game->showRechargeWindow(topUp);
            }
        });
    }
}

void RLayerChest::playDraw(CostType type, int times) {
    _owed.settle();
    CommonUIHelper::addFullScreenSpine("Flash/popwindow/popwindow.json", "Flash/popwindow/popwindow.atlas", {});
    CommonUIHelper::addFullScreenSpine("Flash/baoxiang/baoxiang.json", "Flash/baoxiang/baoxiang.atlas",
                                       whileAlive(this, [this, type, times](int) { requestDraw(type, times); }));
}

void RLayerChest::requestDraw(CostType type, int times) {
    // Nothing reports a failed request. Until the reply, the busy overlay keeps touches off the buttons.
    _ready = true;
    const auto drawn = [game = _game, weakPanel = engine::WeakRef(this)](int, const std::string& reply) {
        const std::optional<model::LotteryAward> result = readResult(reply);
        if (!result) {
            return;
        }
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
    _owed.owe([this, result] { convertPiecesToGold(result, this); });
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

void RLayerChest::convertPiecesToGold(model::LotteryAward result, RLayerChest* panel) {
    RGame* game = RGame::getInstance();
    std::vector<model::Award> pairs;
    std::vector<model::Piece> pieces;
    LotteryHelper::handleLottery(result, pairs, pieces, *game->getGameCache());
    LotteryHelper::addLotteryAward(result);
    if (isFreeDrawReady(*game)) {
        game->getRemoteServers()->getLotteryFreeCountdown(
            whileAlive(panel, [panel](int) { panel->updateFreeStatus(); }));
    }
    if (!pieces.empty()) {
        game->getRemoteServers()->convertPieceToGold(
            pieces, [game](int, const std::string&) { game->updateUserInfoDisplay(); });
    }
    game->updateUserInfoDisplay();

    for (std::size_t index = 0; panel && index + 1 < pairs.size(); index += 2) {
        panel->_hints.push_back(
            LotteryHelper::describeConversion(pairs[index], pairs[index + 1], *game->getGameCache()));
        if (panel->_hints.size() == 1) {
            panel->showNextHint();
        }
    }
}

void RLayerChest::showNextHint() {
    if (!_hints.empty()) {
        _game->getForeverUICom()->getHintMB()->show(_hints.front(), whileAlive(this, [this](int) {
                                                        _hints.pop_front();
                                                        showNextHint();
                                                    }));
    }
}
