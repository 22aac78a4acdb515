/*
 * Puts pictures, strings and percentages into widgets by way of engine actions. Each create builds
 * an action that holds its data until update runs with a target node, whose type is checked by
 * dynamic_cast before the data is applied. The two loading bar actions share one update and differ
 * in where the start percentage comes from.
 */
#include "scenes/helpers/WidgetActions.h"

#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"

engine::Ref<engine::Action> ActionInstant_ImageView_LoadTexture::create(std::string picture,
                                                                        engine::PictureSource source) {
    return engine::makeRef<ActionInstant_ImageView_LoadTexture>(std::move(picture), source);
}

void ActionInstant_ImageView_LoadTexture::update(engine::Node& target) {
    if (auto* view = dynamic_cast<engine::ImageView*>(&target)) {
        view->loadTexture(_picture, _source);
    }
}

engine::Ref<engine::Action> ActionInstant_Text_LoadTexture::create(std::string text) {
    return engine::makeRef<ActionInstant_Text_LoadTexture>(std::move(text));
}

void ActionInstant_Text_LoadTexture::update(engine::Node& target) {
    if (auto* label = dynamic_cast<engine::Text*>(&target)) {
        label->setString(_text);
    }
}

engine::Ref<engine::IntervalAction> LoadingBarTo::create(float seconds, float to) {
    // The 0 only fills the start value until startWithTarget reads the percentage from the bar.
    return engine::makeRef<LoadingBarTo>(seconds, 0.0F, to);
}

void LoadingBarTo::startWithTarget(engine::Node& target) {
    if (const auto* bar = dynamic_cast<engine::LoadingBar*>(&target)) {
        _from = bar->getPercent();
    }
}

void LoadingBarTo::update(engine::Node& target, float progress) {
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(&target)) {
        bar->setPercent(engine::mix(_from, _to, progress));
    }
}

engine::Ref<engine::IntervalAction> LoadingBarFromTo::create(float seconds, float from, float to) {
    // The given start lasts because this class overrides startWithTarget with an empty body; the
    // inherited one would replace it with the bar's current percentage.
    return engine::makeRef<LoadingBarFromTo>(seconds, from, to);
}
