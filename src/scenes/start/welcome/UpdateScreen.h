#pragma once

#include "core/text/MultiLanguage.h"
#include "engine/scene/Layer.h"
#include "net/sync/RemoteResourceHelper.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

/// Shows the synchronisation over the welcome scene and moves it on: a waiting box, and the update panel while files
/// are on offer or on their way.
class UpdateScreen : public engine::Layer {
public:
    explicit UpdateScreen(RemoteResourceHelper& resources);
    ~UpdateScreen() override;

    /// Opens the waiting box and starts the check of the files.
    void start();
    /// One frame's step. True once everything is synchronised and both boxes have gone.
    bool syncResources();

private:
    void showLoading();
    void setLoadingText(MultiLanguage::EDescriptionType text);
    void removeLoading();
    void showDownLoading();
    void offerUpdate();
    void acceptUpdate();
    void showProgress();
    void removeDownLoading();

    RemoteResourceHelper& _resourceHelper;
    engine::Ref<engine::Widget> _waitingBox;
    /// In the waiting box, and null without it.
    engine::Text* _loadingText = nullptr;
    engine::Ref<engine::Widget> _updatePanel;
    bool _updateOnOffer = false;
};
