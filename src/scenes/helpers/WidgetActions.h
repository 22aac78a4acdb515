#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/widgets/Picture.h"

// Actions that change a widget's content. Each does nothing on a node of another kind.

class ActionInstant_ImageView_LoadTexture : public engine::InstantAction {
public:
    static engine::Ref<engine::Action> create(std::string picture, engine::PictureSource source);
    ActionInstant_ImageView_LoadTexture(std::string picture, engine::PictureSource source)
        : _picture(std::move(picture)), _source(source) {}

protected:
    void update(engine::Node& target) override;

private:
    std::string _picture;
    engine::PictureSource _source;
};

/// Sets the string of a text widget.
class ActionInstant_Text_LoadTexture : public engine::InstantAction {
public:
    static engine::Ref<engine::Action> create(std::string text);
    explicit ActionInstant_Text_LoadTexture(std::string text) : _text(std::move(text)) {}

protected:
    void update(engine::Node& target) override;

private:
    std::string _text;
};

/// A bitmap-font label is a text widget too.
using ActionInstant_TextBMFont_LoadTexture = ActionInstant_Text_LoadTexture;

/// Moves a loading bar from where it stands to a percentage.
class LoadingBarTo : public engine::IntervalAction {
public:
    static engine::Ref<engine::IntervalAction> create(float seconds, float to);
    LoadingBarTo(float seconds, float from, float to) : IntervalAction(seconds), _from(from), _to(to) {}

protected:
    void startWithTarget(engine::Node& target) override;
    void update(engine::Node& target, float progress) override;

private:
    float _from;
    float _to;
};

class LoadingBarFromTo : public LoadingBarTo {
public:
    static engine::Ref<engine::IntervalAction> create(float seconds, float from, float to);
    using LoadingBarTo::LoadingBarTo;

protected:
    void startWithTarget(engine::Node&) override {}
};
