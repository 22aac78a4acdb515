/*
 * Lets the player buy and choose props, then starts the play with them. `show` fills the lists on
 * its first call and refreshes stock and marks on each one. Taps change `_choice`, and
 * `showChoice` redraws every mark and slot from it, so the widgets hold no state of their own. The
 * start runs in stages: `turnToScene` plays an animation, its end calls `enterGame`, and the
 * loading scene follows once the begin request is answered.
 */
#include "scenes/modes/props/RSelectProp.h"

#include "core/GameManager.h"
#include "core/RGame.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/PropCache.h"
#include "play/PlayRun.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/rules/BuyHelper.h"

using engine::ImageView;
using engine::Text;

namespace {

constexpr float kShowSeconds = 0.1F;
// Longer than the fade of `kShowSeconds`, so that the hint comes after the window has fully
// appeared.
constexpr float kGuideDelaySeconds = 0.2F;
constexpr std::string_view kGuideTimer = "showGuideLayout";
constexpr std::string_view kStartPanel = "start_panel_back/panel_back";

constexpr int kGuideProps = 19;
constexpr int kGuideSpecialProps = 20;
constexpr int kGuideOutOfStamina = 47;

ImageView* slotOf(engine::Node* layout, EPropType kind) {
    return engine::child<ImageView>(layout, "select_prop_" + std::to_string(kind) + "/image_prop_user_selected");
}

// If the hint is due, the offer waits as its callback. Otherwise the offer is made at once, so the
// player gets it in both cases.
void offerStamina(RGame& game) {
    const auto ask = [run = PlayRun(game)] { run.offerStamina(); };
    if (!game.getRUIComGuide()->showFirstTime(kGuideOutOfStamina, MultiLanguage::EDescriptionType_GuideHint_39, ask)) {
        ask();
    }
}

}  // namespace

engine::Ref<RSelectProp> RSelectProp::create() {
    return engine::makeInitialised<RSelectProp>();
}

void RSelectProp::addSpriteFrames() {
    engine::SpriteFrameCache::getInstance().addAtlas("select_prop/select_prop_plist.plist");
}

bool RSelectProp::init() {
    _game = RGame::getInstance();
    initLayout("select_prop/select_prop.csb", "frame_back");
    UIUtils::adaptNode(widget(kStartPanel));
    setVisible(false);
    onTap(widget("button_close"), EnumSoundEffects_Close, [this] { closeWindow(); });
    onTap(widget("button_start"), EnumSoundEffects_ReducePower, [this] { turnToScene(); });
    _descriptions = parsePropDescriptions(
        engine::FileUtils::getInstance().readText(documentPath("UserFiles/prop_description.json")));
    addStartFlashes();
    return true;
}

// Two animations sit on the start button: one that loops for as long as the window is there, and
// one that plays once per start. `_startFlash` has to be set before any start, since `setStarting`
// and `turnToScene` use it without a check.
void RSelectProp::addStartFlashes() {
    engine::Widget* panel = widget(kStartPanel);
    CommonUIHelper::setFlashPlayForever(panel, "button_start",
                                        documentPath("flash/startBtnClickedLongTime/startBtnClickedLongTime.gaf"));
    _startFlash = CommonUIHelper::addOncePlayFlash(panel, "button_start",
                                                   documentPath("flash/startBtnClicked/startBtnClicked.gaf"), {});
    // The end of the animation is what leads to `enterGame`; no other call does. Without this
    // callback the window would stay disabled after a tap on start.
    _startFlash->setCompletionCallback([this] { enterGame(); });
}

void RSelectProp::show() {
    // The lists are filled here and not in `init`, because the offers depend on the game mode,
    // which the scene sets before it shows the window. The flag keeps a second `show` from adding
    // the rows again.
    if (!std::exchange(_listed, true)) {
        fillLists();
    }
    refreshUserPropCount();
    showChoice();
    setVisible(true);
    UIUtils::nodeFadeIn(this, kShowSeconds);

    const auto showGuide = [guide = _game->getRUIComGuide()](float) {
        guide->showFirstTime(kGuideProps, MultiLanguage::EDescriptionType_GuideHint_17, {},
                             RUIComGuide::POSITION_RIGHT);
    };
    // The timer has a name so that `closeWindow` can cancel it. Otherwise a window closed within
    // the delay would still bring up its hint.
    scheduleOnce(kGuideTimer, showGuide, kGuideDelaySeconds);
}

void RSelectProp::fillLists() {
    addSpriteFrames();
    const GameCache& stores = *_game->getGameCache();
    auto* list = widget<engine::ListView>("listview_props");
    list->setItemTemplate(widget("prop_item_panel"));

    int specialSlot = 0;
    for (const PropOffer& offer : propOffers(*stores.getPropCache()->getProps(), *stores.getGoodsCache()->getGoods(),
                                             _game->getGameManager()->gameMode)) {
        // The counter goes up before use, so the first special prop gets "special_prop_1" and the
        // second "special_prop_2". `propOffers` returns no more than `kSpecialPropSlots` of them,
        // which keeps the names within the layout's slots.
        engine::Widget* place = offer.kind() == EPropType_Special
                                    ? widget("special_prop_" + std::to_string(++specialSlot))
                                    : engine::child(list->pushBackTemplateItem(), "image_prop_background");
        // The reference is good only until the next `emplace_back`, which may move the items. The
        // handlers therefore capture copies of the id and the kind, never the item itself.
        const PropItem& item = _items.emplace_back(place, offer);
        item.bind([this, id = item.getPropId(), kind = item.getKind()] { selectProp(id, kind); },
                  [this, goodsId = offer.goods.getId()] { buyProp(goodsId); });
    }
    for (const EPropType kind : {EPropType_Reward, EPropType_Life, EPropType_Judgement}) {
        // The tap is silent because `delSelectProp` plays the sound itself, and only when the slot
        // holds a prop.
        onSilentTap(slotOf(getLayout(), kind), [this, kind] { delSelectProp(kind); });
    }

    widget<Text>("random_prop/prop_price")->setString(std::to_string(BuyHelper::randomPropPrice()));
    widget<ImageView>("random_prop/prop_image")->loadTexture(documentPath("PropImages/prop_20.png"));
    // The random prop is no `PropItem`: it has a panel of its own, and its goods id makes
    // `buyProp` take the other path.
    onTap(widget("random_prop/button_buy"), EnumSoundEffects_BuyProps,
          [this] { buyProp(BuyHelper::kRandomPropGoodsId); });
}

// A tap on a prop that is already chosen takes it back. The whole choice is redrawn, as a toggle
// can also drop props of other kinds.
void RSelectProp::selectProp(int propId, EPropType kind) {
    _choice.toggle(kind, propId);
    showChoice();
    showChoiceGuide(kind);
}

void RSelectProp::delSelectProp(EPropType kind) {
    if (const std::optional<int> propId = _choice.chosen(kind)) {
        SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
        // Choosing the held prop again toggles it off, so the removal shares the path of a normal
        // tap.
        selectProp(*propId, kind);
    }
}

void RSelectProp::showChoice() {
    for (const PropItem& item : _items) {
        // An empty choice equals no id, and each kind holds one id at most, so no two different
        // props of a kind are marked.
        item.showChosen(_choice.chosen(item.getKind()) == item.getPropId());
    }
    // Only the normal kinds have a slot here. A special prop is marked on its item, and the random
    // prop by the widget below.
    for (const EPropType kind : {EPropType_Reward, EPropType_Life, EPropType_Judgement}) {
        const std::optional<int> propId = _choice.chosen(kind);
        ImageView* slot = slotOf(getLayout(), kind);
        slot->setVisible(propId.has_value());
        slot->loadTexture(propId ? propPicture(*propId) : "");
    }
    widget("random_prop/selected")->setVisible(_choice.chosen(EPropType_Random).has_value());
}

void RSelectProp::showChoiceGuide(EPropType kind) const {
    if (kind == EPropType_Special || kind == EPropType_Random) {
        _game->getRUIComGuide()->showFirstTime(kGuideSpecialProps, MultiLanguage::EDescriptionType_GuideHint_18);
    }
}

// A normal purchase changes the stock, so the counts are read again. A draw of the random prop
// reports which prop came out, and that prop is shown and chosen right away.
void RSelectProp::buyProp(int goodsId) {
    if (goodsId == BuyHelper::kRandomPropGoodsId) {
        BuyHelper::getRandomProp(whileAlive(this, [this](int propId) { refreshRandomSpecial(propId); }));
    } else {
        BuyHelper::buyGoodsbyID(goodsId, whileAlive(this, [this](int) { refreshUserPropCount(); }));
    }
}

void RSelectProp::refreshUserPropCount() {
    const auto& stock = *_game->getGameCache()->getPropCache()->getUserProps();
    for (const PropItem& item : _items) {
        const model::UserProp* owned = store::find(stock, item.getPropId());
        // A prop without a stock record counts as 0, which hides its count and its tap area.
        item.showStock(owned != nullptr ? owned->getCount() : 0,
                       canChooseInMode(item.getKind(), _game->getGameManager()->gameMode));
    }
}

void RSelectProp::refreshRandomSpecial(int propId) {
    const model::Prop* prop = store::find(*_game->getGameCache()->getPropCache()->getProps(), propId);
    // An unknown prop leaves the panel and the choice as they were.
    if (prop == nullptr || !prop->hasId()) {
        return;
    }
    widget<ImageView>("random_prop/prop_image")->loadTexture(propPicture("prop_" + std::to_string(propId)));
    widget<Text>("random_prop/prop_name")->setString(prop->getName());
    widget<Text>("random_prop/desc")->setString(withLineBreaks(prop->getDescription()));
    widget("random_prop/undrawn")->setVisible(false);
    widget("random_prop/checkbox")->setVisible(true);
    // The panel gets its tap handler only now, since before the first draw there is nothing to
    // choose. The handler toggles the drawn prop, so the player can put it aside and take it
    // again.
    onTap(widget("random_prop"), [this, propId] { selectProp(propId, EPropType_Random); });

    // `choose` and not `toggle`: drawing the same prop twice in a row would otherwise deselect it.
    _choice.choose(EPropType_Random, propId);
    showChoice();
    showChoiceGuide(EPropType_Random);
}

void RSelectProp::turnToScene() {
    if (!_game->isTurningScene()) {
        // The window is disabled before the animation starts, so a second tap cannot start it
        // again.
        setStarting(true);
        _startFlash->resume();
        _startFlash->start();
    }
}

void RSelectProp::enterGame() {
    // No callback tells of a failed request, so the window is ready again at once. The busy overlay covers it.
    setStarting(false);
    // Checked before anything is written or sent: without stamina the play state keeps its old
    // props and the window stays open behind the offer.
    if (_game->getUser().getMuscle() <= 0) {
        offerStamina(*_game);
        return;
    }
    // The two lists differ for the random prop. With prop 12 drawn and chosen, the play gets {12}
    // while the request names no prop to take from stock.
    _game->getGameManager()->props = _choice.propsInPlay();
    // The reply handler captures the game and not the window, so it does not depend on the window
    // still being there.
    PlayRun(*_game).sendBeginRequest(_choice.propsFromStock(),
                                     [game = _game](int) { game->turnToScene(SceneIds::EScene_Loading); });
}

void RSelectProp::setStarting(bool starting) {
    _startFlash->setVisible(starting);
    // The whole window rests, so that it is neither closed nor changed under a start that is on its way.
    widget("background")->setEnabled(!starting);
}

void RSelectProp::closeWindow() {
    unschedule(kGuideTimer);
    widget("panel_back")->removeChildByName("guide_circle");
    // Hidden and not removed, so the filled lists and the choice are there again at the next
    // `show`.
    close(Closing::Hide);
}
