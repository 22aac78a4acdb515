/*
 * Puts the worn set's layout in place of the default picture and moves its single timeline between
 * a calm and a fever look. Each look is a lead-in that plays once, a loop that repeats, and an
 * optional effect. A change of look is a chain of last-frame callbacks: a fast run to a given
 * frame, the lead-in at normal speed, then the loop. All of this depends on the timeline, which
 * exists only once the configuration has been read.
 */
#include "play/view/PlayBackground.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "play/effects/FxInfo.h"
#include "play/view/PlayCues.h"
#include "play/view/PlayNodes.h"
#include "play/view/WornSets.h"

using namespace engine;

namespace {

constexpr int kEffectZOrder = 80'000;
constexpr float kCatchUpFrames = 6;
constexpr int kLastFrame = 1'000'000;

}  // namespace

// Starting from the layout's own node keeps node() valid when nothing is loaded.
PlayBackground::PlayBackground(const PlayNodes& nodes, const WornSets& sets) : _node(nodes.back) {
    if (!sets.backgroundFolder.empty()) {
        loadBackground(nodes, sets.backgroundFolder, sets.backgroundTag);
    }
}

void PlayBackground::loadBackground(const PlayNodes& nodes, const std::string& folder, const std::string& tag) {
    const std::string layoutPath = folder + tag + ".csb";
    if (!base::isFile(layoutPath)) {
        return;
    }
    SpriteFrameCache::getInstance().addAtlas(folder + tag + ".plist");
    const Ref<Widget> layout = loadLayout(layoutPath);
    // The new node copies the place, scale and z-order of the default one, which is only hidden,
    // not removed.
    _node = takeChild(layout, "back");
    _node->setAnchorPoint(nodes.back->getAnchorPoint());
    _node->setPosition(nodes.back->getPosition());
    _node->setScale(nodes.back->getScaleX(), nodes.back->getScaleY());
    nodes.stage->addChild(_node, nodes.back->getLocalZOrder());
    nodes.back->setVisible(false);

    // Without a configuration the new scenery stays, but as a still picture. The calm look starts
    // in its loop, without its lead-in.
    if (readConfig(folder)) {
        _timeline = loadTimeline(layoutPath);
        _node->run(_timeline);
        startEffect(_calm);
        playLoop(_calm);
    }
}

bool PlayBackground::readConfig(const std::string& folder) {
    const std::string path = folder + "config.json";
    const std::optional<std::string> text = FileUtils::getInstance().read(path);
    if (!text) {
        base::log("%s, json file %s not exist!", "loadBackground", path.c_str());
        return false;
    }
    try {
        const base::JsonDocument config(*text);
        const base::Json effects = config.root().requireObject("fx");
        // The clamps keep 0 <= first <= last: [120, 60] becomes 120 to 120, and [-5, 60] becomes 0
        // to 60.
        const auto segment = [times = config.root().requireObject("time")](std::string_view name) {
            const base::Json frames = times.requireArray(name, 2);
            const int first = std::clamp(frames.at(0).asInt(), 0, kLastFrame);
            return Segment{first, std::clamp(frames.at(1).asInt(), first, kLastFrame)};
        };
        _calm = {segment("to_normal"), segment("normal"), FxInfo::create(folder, effects["fever_disable"])};
        // If this look throws after the calm one is stored, the false result keeps the timeline
        // from being loaded, so neither is used.
        _fever = {segment("to_fever"), segment("fever"), FxInfo::create(folder, effects["fever_enable"])};
        return true;
    } catch (const base::JsonError& error) {
        base::log("%s is malformed: %s", path.c_str(), error.what());
        return false;
    }
}

void PlayBackground::enterFever() {
    base::log("enterFever");
    changeTo(_fever, _fever.leadIn.last);
}

void PlayBackground::exitFever() {
    base::log("exitFever");
    changeTo(_calm, _fever.loop.last);
}

void PlayBackground::changeTo(const Mood& mood, int catchUpFrame) {
    if (!_timeline) {
        return;
    }
    startEffect(mood);
    const int frame = _timeline->getCurrentFrame();
    // The timeline is already there or past it, so there is nothing to hurry through.
    if (frame >= catchUpFrame) {
        playLeadIn(mood);
        return;
    }
    // The distance sets the speed, so catching up takes about six frames' time from anywhere: from
    // frame 40 to 100 it runs 60 / 6 = 10 times as fast.
    _timeline->setTimeSpeed(static_cast<float>(catchUpFrame - frame) / kCatchUpFrames);
    // The callback refers to this object and to one of its members, so the object must stay where
    // it is while the timeline runs.
    _timeline->setLastFrameCallback([this, &mood] { playLeadIn(mood); });
    _timeline->gotoFrameAndPlay(frame, catchUpFrame, false);
}

void PlayBackground::startEffect(const Mood& mood) {
    // The old effect goes even when the new mood has none.
    PlayCues::removeFx_New(_runningEffect);
    if (mood.effect) {
        _runningEffect = mood.effect->createFx(_node, kEffectZOrder, {0, 0});
    }
}

void PlayBackground::playLeadIn(const Mood& mood) {
    // Undoes the speed that catching up may have set.
    _timeline->setTimeSpeed(1);
    _timeline->setLastFrameCallback([this, &mood] { playLoop(mood); });
    _timeline->gotoFrameAndPlay(mood.leadIn.first, mood.leadIn.last, false);
}

void PlayBackground::playLoop(const Mood& mood) {
    // The callback left by the lead-in would call this method again at the end of the loop.
    _timeline->setLastFrameCallback({});
    _timeline->gotoFrameAndPlay(mood.loop.first, mood.loop.last, true);
}
