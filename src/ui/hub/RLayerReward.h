#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/RecordsFwd.h"
#include "scenes/helpers/LayoutPanel.h"

/// Shows what the player has just received: one award large, with its description, or a grid of them. It is made
/// hidden, is added by its caller, and never closes itself: the confirm callback does that.
class RLayerReward : public LayoutPanel {
public:
    static constexpr int kMaxItemNumber = 10;
    /// A longer name of equipment or of a head image is cut. A character counts as three bytes.
    static constexpr int kMaxCharactersNumber = 4;

    static engine::Ref<RLayerReward> create();
    bool init();

    void setSureCallback(std::function<void()> callback) { _sureCallback = std::move(callback); }
    void setShareCallback(std::function<void()> callback) { _shareCallback = std::move(callback); }

    /// Of each award, only the first part that is not empty is shown. `share` offers the share button.
    void showReward(const model::Award& award, bool share);
    /// Awards beyond `kMaxItemNumber` are left out.
    void showReward(const std::vector<model::Award>& awards, bool share);
    /// Shows every part of the award.
    void showClearReward(const model::Award& award, bool share);

    /// The description beside a single award.
    const std::string& getSingleTextStr() const;
    void setSingleTextStr(const std::string& text);

private:
    /// One of the two forms of the window, with the places that the layout gives its buttons.
    struct Form {
        engine::Widget* panel = nullptr;
        float sureX = 0;
        float shareX = 0;
    };

    Form initForm(const char* name);
    void setItem(const model::Award& award, engine::Widget* item, bool single);
    void setShareBtnVisible(bool single, bool visible);
    void setMultiItemView(int count);

    Form _single;
    Form _grid;
    float _singleItemX = 0;
    std::vector<engine::Vec2> _gridPositions;
    std::function<void()> _sureCallback;
    std::function<void()> _shareCallback;
};
