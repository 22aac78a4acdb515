#pragma once

#include <array>
#include <memory>

#include "ui/boxes/RLayerPop.h"

class CommunicatingUI;
class RGame;

/// Keeps one message box of each kind and size, and the busy overlay, alive across every change of scene.
class ForeverUICom {
public:
    static std::shared_ptr<ForeverUICom> create(RGame* game);
    explicit ForeverUICom(RGame* game);
    ~ForeverUICom();

    /// A text and OK.
    RLayerPop* getNoticeMB() const { return _notices[PopSize_Normal]; }
    RLayerPop* getNoticeMidMB() const { return _notices[PopSize_Mid]; }
    RLayerPop* getNoticeMinMB() const { return _notices[PopSize_Min]; }
    /// A text, OK and Cancel.
    RLayerPop* getChoiceMB() const { return _choices[PopSize_Normal]; }
    RLayerPop* getChoiceMidMB() const { return _choices[PopSize_Mid]; }
    RLayerPop* getChoiceMinMB() const { return _choices[PopSize_Min]; }
    /// A text, Yes and No.
    RLayerPop* getConfirmMB() const { return _confirms[PopSize_Normal]; }
    RLayerPop* getConfirmMidMB() const { return _confirms[PopSize_Mid]; }
    RLayerPop* getConfirmMinMB() const { return _confirms[PopSize_Min]; }
    RLayerPop* getHttpErrorMB() const { return _httpError; }
    RLayerPop* getInputMB() const { return _input; }
    RLayerPop* getAwardMB() const { return _award; }
    /// A line that floats up and fades, and takes no touches.
    RLayerPop* getHintMB() const { return _hint; }

    /// The overlay counts the requests in flight: it comes with the first and leaves with the last.
    void showCommunicatingAnim();
    void removeCommunicatingAnim();
    bool isCommunicating() const;

private:
    using BoxesBySize = std::array<engine::Ref<RLayerPop>, kPopSizeCount>;

    std::unique_ptr<CommunicatingUI> _communicating;
    BoxesBySize _notices;
    BoxesBySize _choices;
    BoxesBySize _confirms;
    engine::Ref<RLayerPop> _httpError;
    engine::Ref<RLayerPop> _input;
    engine::Ref<RLayerPop> _award;
    engine::Ref<RLayerPop> _hint;
};
