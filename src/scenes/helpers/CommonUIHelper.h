#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/SkeletonAnimation.h"
#include "animation/VectorAnimation.h"
#include "engine/widgets/Widget.h"

namespace engine {
class ImageView;
}
namespace model {
class Award;
}
class RGame;

/// Tasks that scenes, panels and the play share.
class CommonUIHelper {
public:
    using Flash = animation::VectorAnimation;

    static void graySprite(engine::Widget* widget, bool gray);

    /// For a handler that needs every phase of a touch; Taps.h has the usual bindings.
    static void setWidgetTouchEventCallback(engine::Node* root, std::string_view name, engine::TouchCallback callback);

    // A flash is a vector animation. It is added to the parent, centred on the placeholder of that name below it.

    static Flash* setFlashPlayForever(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                      bool adapt = false);
    static Flash* setFlashPlayOnce(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                   Flash::FrameCallback onFrame, bool adapt = false);
    /// Hidden and waiting, for the caller to show and start.
    static Flash* addOncePlayFlash(engine::Node* parent, std::string_view placeholder, const std::string& file,
                                   Flash::FrameCallback onFrame);

    /// A looping skeleton in the place of the placeholder, which is hidden.
    static animation::SkeletonAnimation* addSpine(engine::Node* parent, std::string_view placeholder,
                                                  const std::string& skeletonFile, const std::string& atlasFile);
    /// Plays a skeleton once over the current scene, with the chest's sound, at its "Scene/check_pos" or its centre.
    static void addFullScreenSpine(const std::string& skeletonFile, const std::string& atlasFile,
                                   animation::SkeletonAnimation::CompletionCallback finished);

    /// A VIP's frame goes before the month card's, and that before the frame of the head image's quality.
    static void setHeadFrameAndHeadFrameBack(RGame* game, int vipLevel, bool hasMonthCard, const std::string& quality,
                                             engine::ImageView* frame, engine::ImageView* back);

    /// Fills "panel_award_item_1" to "panel_award_item_4" with the award's first parts and hides the rest. Each item
    /// holds "image_award_type", "text_award_name" and "text_award_name_additional". The pictures are 64 points wide.
    static void initAwardPanel(RGame* game, engine::Node* panel, const model::Award& award);
    /// The same, with the addition's four counters beside those of the award.
    static void initAwardPanelWithAddition(RGame* game, engine::Node* panel, const model::Award& award,
                                           const model::Award& addition);

    /// Spreads up to three charts over "panel_music_1" to "panel_music_3" of a panel 1024 wide. False for none.
    static bool initMusicsPanel(RGame* game, engine::Node* panel, const std::vector<int>& schemeIds);
    /// Fills a song panel. A masked one shows question marks in place of the song.
    static void setCommMusicPanel(engine::Node* panel, int schemeId, bool masked);
};

/// These fill the two texts of an item of an award panel.
void setAwardCount(engine::Node* item, int count);
void setAwardAdditionCount(engine::Node* item, int count);
