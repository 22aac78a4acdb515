#pragma once

#include <functional>

#include "model/RecordsFwd.h"
#include "scenes/helpers/MenuScene.h"

class RSelectProp;

/// What the gate list and the activity scene share: the user bar, the prop selection, a start panel and an award row.
class RunModeScene : public MenuScene {
protected:
    void initRunMode(RGame* game, const std::string& layoutPath, std::function<void()> onStart);

    engine::Widget* getStartPanel() const { return widget("content/start_panel"); }
    /// Fills the award row, and says in its caption whether this is the award of a first pass. Returns the row.
    engine::Widget* fillAwardPanel(std::string_view path, const model::Award& award, bool isFirstPass) const;
    void showSelectProp() const;

private:
    RSelectProp* _selectProp = nullptr;
};
