/*
 * Shows the active modifiers as icons in two panels. initBuffIcon lets an IconRow per panel place
 * the icons that apply, and keeps the labels of the two upgrade counters. showCounters then
 * rewrites just these labels as the play uses the upgrades up, so initBuffIcon has to run first.
 */
#include "play/scene/BuffIcons.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Lookup.h"
#include "play/modifiers/GameFactor.h"
#include "play/view/PlayLabels.h"
#include "scenes/helpers/UIUtils.h"

using namespace engine;

namespace {

constexpr Vec2 kIconPosition{26, 26};
constexpr Vec2 kNumberPosition{20, 0};

/// Fills the slots of one panel in order.
class IconRow {
public:
    /// The panel is widened on a narrower screen, so that its icons keep their shape at their full height.
    explicit IconRow(Widget* panel) : _panel(panel) {
        // Multiplies the current scale, so a second row on the same panel would stretch it twice.
        panel->setScaleX(panel->getScaleX() * UIUtils::getDesignStretch());
    }

    /// Returns the label of the number, or null when the icon does not apply.
    Label* addIf(bool applies, const std::string& icon, std::string number = {}) {
        // Returns before a slot is taken, so the icons close up without gaps. If never_die is off
        // but revives and a life bonus apply, these two get buff_back_0 and buff_back_1.
        if (!applies) {
            return nullptr;
        }
        const Ref<Label> label = outlinedLabel(std::move(number), 18, 2);
        label->setPosition(kNumberPosition);
        const Ref<Sprite> sprite = Sprite::createWithFrame("game_play/" + icon + ".png");
        sprite->setName(icon);
        sprite->setPosition(kIconPosition);
        sprite->addChild(label);
        Widget* slot = child(_panel, "buff_back_" + std::to_string(_usedSlots++));
        slot->setVisible(true);
        slot->addChild(sprite);
        return label;
    }

private:
    Widget* _panel;
    int _usedSlots = 0;
};

}  // namespace

void BuffIcons::initBuffIcon(Widget& root, const GameFactor& factor) {
    IconRow left(child(&root, "buff_panel_left"));
    left.addIf(factor.never_die, "buff_never_die");
    left.addIf(factor.revive_times > 0, "buff_life_revive", std::to_string(factor.revive_times));
    left.addIf(factor.life_limit_up != 0, "buff_life_limit", std::to_string(factor.life_limit_up));
    left.addIf(factor.life_recover_factor != 0, "buff_life_recover", percentText(factor.life_recover_factor));
    left.addIf(factor.life_loss_factor != 0, "buff_life_loss", percentText(factor.life_loss_factor));

    IconRow right(child(&root, "buff_panel_right"));
    right.addIf(factor.auto_play, "buff_auto");
    // Created without a number, which showCounters fills in at the end. The label stays null when
    // the counter starts at 0.
    _toPerfectCount = right.addIf(factor.great_to_pefect80 != 0, "buff_to_perfect");
    _toGreatCount = right.addIf(factor.miss_bad_to_greate != 0, "buff_to_greet");
    showCounters(factor);
}

// An icon whose counter has run down stays visible and shows 0. The labels are raw pointers that
// do not keep their targets alive, so this must not be called once the panels are gone.
void BuffIcons::showCounters(const GameFactor& factor) const {
    if (_toGreatCount != nullptr) {
        _toGreatCount->setString(std::to_string(factor.miss_bad_to_greate));
    }
    if (_toPerfectCount != nullptr) {
        _toPerfectCount->setString(std::to_string(factor.great_to_pefect80));
    }
}
