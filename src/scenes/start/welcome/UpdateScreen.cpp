/*
 * Turns the state of the resource helper into what the player sees, polled once a frame. After
 * start() has put up the waiting box, syncResources() reads the state and brings box and panel
 * into line with it, until it reports the end. The update panel and the waiting box take turns:
 * showing the panel hides the box, and removing the panel brings it back. The player's tap on the
 * update button is what starts the download.
 */
#include "scenes/start/welcome/UpdateScreen.h"

#include "engine/Director.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/start/welcome/DownloadSize.h"

using engine::child;
using engine::Text;

UpdateScreen::UpdateScreen(RemoteResourceHelper& resources) : _resourceHelper(resources) {}

UpdateScreen::~UpdateScreen() = default;

void UpdateScreen::start() {
    showLoading();
    _resourceHelper.startCheckFiles();
}

// The same state can come up for many frames in a row, so each branch must bear being repeated:
// texts are set again, removals find nothing left, and the offer is guarded by a flag.
bool UpdateScreen::syncResources() {
    switch (_resourceHelper.getNormalFilesState()) {
        case ESyncState_Idle:
            break;
        case ESyncState_CheckingFiles:
            setLoadingText(MultiLanguage::EDescriptionType_CheckingFiles);
            break;
        case ESyncState_NeedDownload:
            offerUpdate();
            break;
        case ESyncState_Downloading:
            showProgress();
            break;
        case ESyncState_FilesDone:
            _resourceHelper.updateRemoteObjectsInfo();
            showProgress();
            break;
        case ESyncState_SyncingObjects:
            removeDownLoading();
            setLoadingText(MultiLanguage::EDescriptionType_UpdateResouces);
            break;
        case ESyncState_ObjectsDone:
            removeDownLoading();
            removeLoading();
            return true;
    }
    return false;
}

// The box is taken out of the popup layout, whose other contents are dropped with the temporary.
void UpdateScreen::showLoading() {
    _waitingBox = engine::takeChild(engine::loadLayout("popup/popup.csb").get(), "popup_waiting");
    UIUtils::adaptNode(_waitingBox, "popup_back");
    _loadingText = child<Text>(_waitingBox, "description");
    setLoadingText(MultiLanguage::EDescriptionType_CheckingFiles);
    UIUtils::addNodeFadeIn(this, _waitingBox);
}

void UpdateScreen::setLoadingText(MultiLanguage::EDescriptionType text) {
    // The text lives inside the waiting box, so there is none before showLoading() or after
    // removeLoading().
    if (_loadingText) {
        _loadingText->setString(describe(text));
    }
}

// Finds the box by its node name in the layout. The raw text pointer is cleared with it, since it
// points into the box.
void UpdateScreen::removeLoading() {
    removeChildByName("popup_waiting");
    _loadingText = nullptr;
    _waitingBox.reset();
}

void UpdateScreen::showDownLoading() {
    if (_waitingBox) {
        _waitingBox->setVisible(false);
    }
    _updatePanel = engine::loadLayout("welcome/updateres.csb");
    _updatePanel->setPosition(getContentSize().center());
    UIUtils::adaptNode(_updatePanel, "bg");
    onSilentTap(_updatePanel, "updateBtn", [this] { acceptUpdate(); });
    onSilentTap(_updatePanel, "cancelBtn", [] { engine::Director::getInstance().end(); });
    addChild(_updatePanel);
}

/// After failed downloads the offer comes again, on a fresh panel, for what is still missing.
void UpdateScreen::offerUpdate() {
    // Without the flag, each frame spent waiting for the player's answer would build another
    // panel.
    if (_updateOnOffer) {
        return;
    }
    _updateOnOffer = true;
    removeDownLoading();
    showDownLoading();
    const DownloadSize size(_resourceHelper.getTotalKilobytes());
    child<Text>(_updatePanel, "title")->setString(describe(size.announcement(), {{"$SIZE", size.totalText()}}));
    showProgress();
}

void UpdateScreen::acceptUpdate() {
    // Lowering the flag lets a later need for downloads raise a new offer.
    _updateOnOffer = false;
    _resourceHelper.updateFiles();
    auto* button = child(_updatePanel, "updateBtn");
    CommonUIHelper::graySprite(button, true);
    // A second tap must not ask for the same download again; a new offer brings a new, enabled
    // button.
    button->setEnabled(false);
}

void UpdateScreen::showProgress() {
    // When no file had to be fetched there has been no offer, and so no panel to fill.
    if (!_updatePanel) {
        return;
    }
    const DownloadSize size(_resourceHelper.getTotalKilobytes());
    const float done = _resourceHelper.getDoneKilobytes();
    child<Text>(_updatePanel, "detail")->setString(size.progressText(done));
    child<engine::LoadingBar>(_updatePanel, "loadbar")->setPercent(size.percent(done));
}

void UpdateScreen::removeDownLoading() {
    if (_updatePanel) {
        _updatePanel->removeFromParent();
        _updatePanel.reset();
    }
    if (_waitingBox) {
        _waitingBox->setVisible(true);
    }
}
