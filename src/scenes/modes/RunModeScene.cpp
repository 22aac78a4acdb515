/*
 * Builds the frame that run scenes start from and leaves the start action to them. initRunMode
 * loads the layout first, because the start panel and the award row are looked up by path in it,
 * and it has to run before showSelectProp has a panel to show. The award row can then be refilled
 * for each new selection.
 */
#include "scenes/modes/RunModeScene.h"

#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "scenes/modes/props/RSelectProp.h"

void RunModeScene::initRunMode(RGame* game, const std::string& layoutPath, std::function<void()> onStart) {
    initMenu(game, layoutPath);
    addChild(UserInfoDisplay::create(getSceneModel()));
    const auto selectProp = RSelectProp::create();
    addChild(selectProp);
    // A plain pointer will do, as the panel was added as a child and the scene holds it.
    _selectProp = selectProp.get();

    engine::Widget* start = engine::child(getStartPanel(), "start_panel_back/panel_back");
    UIUtils::adaptNode(start);
    onTap(start, "button_start", std::move(onStart));
    CommonUIHelper::setFlashPlayForever(start, "button_start",
                                        documentPath("flash/startBtnClickedLongTime/startBtnClickedLongTime.gaf"));
    addCommonFlash();
}

engine::Widget* RunModeScene::fillAwardPanel(std::string_view path, const model::Award& award, bool isFirstPass) const {
    engine::Widget* panel = widget(path);
    CommonUIHelper::initAwardPanel(getGame(), panel, award);
    engine::child(panel, "caption_first")->setVisible(isFirstPass);
    engine::child(panel, "caption_repeat")->setVisible(!isFirstPass);
    return panel;
}

void RunModeScene::showSelectProp() const {
    _selectProp->show();
}
