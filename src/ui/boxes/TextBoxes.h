#pragma once

#include "ui/boxes/RLayerPopPrivateMB.h"

/// The notice, the choice, the text input and the network-error box. A long text scrolls.
class RLayerPopCommonMB : public RLayerPopPrivateMB {
public:
    void initForNotice(PopSize size);
    void initForChoice(PopSize size);
    void initForInput();
    void initForHttpError();

    using RLayerPopPrivateMB::show;
    void show(const std::string& text, StatusCallback callback, Alignment alignment) override;

    engine::Button* getLeftButton() const override { return _left; }
    engine::Button* getCenterButton() const override { return _center; }
    engine::Button* getRightButton() const override { return _right; }

private:
    void makeRoomFor(const std::string& text);

    engine::Button* _left = nullptr;
    engine::Button* _center = nullptr;
    engine::Button* _right = nullptr;
};

/// A question with Yes and No. A long text shrinks.
class RLayerPopConfirmMB : public RLayerPopPrivateMB {
public:
    void initForConfirm(PopSize size);
    void setFontSize(int) override {}

    using RLayerPopPrivateMB::show;
    void show(const std::string& text, StatusCallback callback, Alignment alignment) override;
};

/// A picture, a text and OK.
class RLayerPopRewardMB : public RLayerPopPrivateMB {
public:
    bool init();

    using RLayerPopPrivateMB::show;
    void show(const std::string& texture, const std::string& text, StatusCallback callback,
              Alignment alignment) override;
    void setTextureContent(const std::string& texture) override;
    void setContent(const std::string& texture, const std::string& text, Alignment alignment) override;
};
