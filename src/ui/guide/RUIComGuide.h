#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/MultiLanguage.h"
#include "engine/scene/Layer.h"
#include "model/RecordsFwd.h"
#include "ui/guide/GuideProgress.h"

namespace engine {
class Sprite;
}
class GuideDialog;

/// The novice guide: one overlay that screens put over themselves to explain a step, and the player's progress through
/// the guide's positions. While it is on a scene it takes every touch; a tap completes the typing or moves on.
///
///     guide->showFirstTime(kGuideChapters, MultiLanguage::EDescriptionType_GuideHint_2,
///                          whileAlive(this, [this] { RUIComGuide::bindGuideCircle(_chapterName); }));
class RUIComGuide : public engine::Layer {
public:
    /// Where the speaker stands.
    enum POSITION : int { POSITION_CENTER = 0, POSITION_RIGHT = 1, POSITION_LEFT = 2 };

    /// Runs at the tap that dismisses a dialog. When it shows another dialog, the overlay stays.
    using Callback = std::function<void()>;
    using Text = MultiLanguage::EDescriptionType;

    static constexpr int kDefaultGuider = 0;
    static constexpr int kWornHeadImage = -1;

    static engine::Ref<RUIComGuide> create();
    RUIComGuide();
    ~RUIComGuide() override;
    bool init();

    // Guide steps, spoken by the default guider. Each is false when nothing was shown, and then marks nothing.

    /// While the guide is open: shows the dialog and counts the position as guided once more.
    bool showStep(int pos, Text text, Callback callback = {}, POSITION position = POSITION_LEFT);
    /// The same for a position that was never guided.
    bool showFirstTime(int pos, Text text, Callback callback = {}, POSITION position = POSITION_LEFT);
    /// The same for a position whose requirements are met.
    bool showWhenMet(int pos, Text text, Callback callback = {}, POSITION position = POSITION_LEFT);
    /// A dialog that marks no position, such as the second of a step.
    bool showHint(Text text, Callback callback = {}, POSITION position = POSITION_LEFT);
    /// Whether the guide is open and the position was never guided.
    bool isDue(int pos) const { return isOpen() && getPosGuidedNum(pos) < 1; }

    /// The guide's own steps for a piece that the player has just received, given with the number now held.
    void addPiece(const model::Piece& piece);

    // Dialogs with any text and speaker.

    /// `setDialogStr`, and when that accepts, `showGuideLayer`.
    bool showDialog(const std::string& text, Callback callback, int headImageId = kWornHeadImage,
                    POSITION position = POSITION_LEFT);
    /// Prepares a dialog. Refused while the overlay is on a scene and is typing or has a callback waiting.
    bool setDialogStr(const std::string& text, Callback callback, int headImageId = kWornHeadImage,
                      POSITION position = POSITION_LEFT);
    /// Puts the overlay on the running scene when a prepared dialog waits.
    void showGuideLayer();
    /// Ends the typing and shows the whole text.
    void showAllDialog();
    bool onTouchBegan();

    engine::Sprite* getDialog() const;
    /// The speaker's portrait; null before the first dialog.
    engine::Sprite* getVerticalDrawing() const;

    // Marks on the widget to press. They go by themselves after some seconds. A null target gets none.

    static engine::Sprite* bindGuideCircle(engine::Node* target);
    static void removeGuideCircle(engine::Node* target);
    static void bindGuideHand(engine::Node* target);

    // Progress. The server keeps the counters; the flags live on the device until the next login.

    bool isOpen() const { return _open; }
    void open() { _open = true; }
    void close() { _open = false; }

    void initGuidePos(const std::vector<model::GuidePos>& record);
    int getPosGuidedNum(int pos) const { return _progress.timesGuided(pos); }
    /// Counts the position, clears its requirements and sends the counters.
    void setPosIsGuided(int pos);
    void saveGuidePosData() const;

    void meetGuideRequirements(int pos) { _progress.setRequirementsMet(pos, true); }
    void resetMeetGuideRequirements(int pos) { _progress.setRequirementsMet(pos, false); }
    bool isMeetGuideRequirements(int pos) const { return _progress.areRequirementsMet(pos); }
    void resetAllPosMeetGuideRequirements() { _progress.clearRequirements(); }

protected:
    void onExit() override;

private:
    enum class Fade { None, In, Out };

    bool isTyping() const;
    void startTyping();
    void fadeAway();

    GuideProgress _progress;
    engine::Ref<GuideDialog> _dialog;
    std::string _text;
    Callback _callback;
    Fade _fade = Fade::None;
    /// A dialog is prepared, and its typing starts once the overlay has faded in.
    bool _typingPending = false;
    bool _open = true;
};
