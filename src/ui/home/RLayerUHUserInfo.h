#pragma once

#include "model/RecordsFwd.h"
#include "ui/home/RLayerUserHomeBase.h"

/// The profile tab: who the player is, what he wears and what that brings him.
class RLayerUHUserInfo : public RLayerUserHomeBase {
public:
    static engine::Ref<RLayerUHUserInfo> create();
    bool init();

    void updateWindow() override;

private:
    void showLevel(const model::User& user);
    void showWornEquips(const model::User& user);
    void showModifiers(const model::User& user);
    void setText(const std::string& path, std::string text);

    engine::Widget* _infoPanel = nullptr;
};
