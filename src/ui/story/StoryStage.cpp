/*
 * Holds a film's pictures and music by name and carries out the player's events on them. add loads
 * everything up front and keeps pictures hidden; the start methods reveal or play a resource and
 * enter it in a playing set. setPaused works on these sets alone, so whatever starts or stops must
 * keep them up to date.
 */
#include "ui/story/StoryStage.h"

#include "animation/SkeletonAnimation.h"
#include "animation/VectorAnimation.h"
#include "base/Files.h"
#include "base/MissingResources.h"
#include "core/RGame.h"
#include "core/sound/MusicConverter.h"
#include "core/sound/Sound.h"
#include "core/sound/SoundSystem.h"
#include "engine/actions/Actions.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/story/StoryScript.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSkeletonTimeScale = 0.8F;

// Uses find rather than operator[], so that asking for an unknown name doesn't insert an empty
// entry.
template <class Held>
Held lookUp(const std::map<std::string, Held>& resources, const std::string& name) {
    const auto found = resources.find(name);
    return found != resources.end() ? found->second : nullptr;
}

}  // namespace

StoryStage::StoryStage(RGame& game, engine::Node& node, std::string folder)
    : _game(game), _node(node), _folder(std::move(folder)) {}

void StoryStage::add(const StoryResource& resource) {
    const std::optional<std::string> stem = base::joinInside(_folder, resource.name);
    // The script is still played without this resource: events that name it find nothing in the
    // maps and do nothing.
    if (!stem) {
        base::reportMissing("file", resource.name);
        return;
    }
    const engine::Vec2 center = UIUtils::getScreenDesignSize().center();
    switch (resource.kind) {
        case StoryResource::Kind::Skeleton: {
            // The skeletons of a film share one atlas. The folder is put in front as it is, so it
            // must end with its separator.
            const auto skeleton = animation::SkeletonAnimation::create(*stem + ".json", _folder + "images.atlas");
            skeleton->setPosition(center);
            skeleton->setTimeScale(kSkeletonTimeScale);
            addPicture(*skeleton, resource.name);
            // A plain pointer, so the picture has to stay a child of the node for as long as the
            // stage may use it. If a name is declared twice, events reach the later picture.
            _skeletons[resource.name] = skeleton.get();
            break;
        }
        case StoryResource::Kind::Vector: {
            const auto vector = animation::VectorAnimation::create(*stem + ".gaf");
            vector->centerOn(resource.position.value_or(center));
            vector->setLooped(resource.isLooped);
            addPicture(*vector, resource.name);
            _vectors[resource.name] = vector.get();
            break;
        }
        case StoryResource::Kind::Music:
            _music[resource.name] = _game.getSoundSystem()->loadMusic(*stem + ".ogg");
            break;
    }
}

void StoryStage::addPicture(engine::Node& picture, const std::string& name) {
    picture.setName(name);
    picture.setVisible(false);
    _node.addChild(&picture);
}

void StoryStage::startMusic(const std::string& name) {
    // Also skips an entry whose pointer is null.
    if (const auto music = lookUp(_music, name)) {
        _game.getMusicConverter()->transToMusic(music);
        music->setLoopCount(0);
        _playingMusic.insert(music);
    }
}

void StoryStage::startSkeleton(const std::string& name) {
    if (auto* skeleton = lookUp(_skeletons, name)) {
        skeleton->setAnimation(0, "animation", true);
        fadeIn(*skeleton);
    }
}

void StoryStage::startVector(const std::string& name) {
    if (auto* vector = lookUp(_vectors, name)) {
        vector->start();
        fadeIn(*vector);
    }
}

void StoryStage::fadeIn(engine::Node& picture) {
    picture.setVisible(true);
    // Made transparent before the action runs, or the picture could flash up at full opacity
    // first.
    picture.setOpacity(0);
    picture.run(engine::fadeIn(kFadeSeconds));
    // A skeleton that was stopped is still paused; without this, starting it again would leave it
    // frozen.
    picture.resume();
    _playingPictures.insert(&picture);
}

void StoryStage::stopSkeleton(const std::string& name) {
    if (auto* skeleton = lookUp(_skeletons, name)) {
        skeleton->pause();
        // Taken out of the set so that resuming the film after a pause doesn't set a stopped
        // skeleton moving again.
        _playingPictures.erase(skeleton);
    }
}

void StoryStage::stopVector(const std::string& name) {
    if (auto* vector = lookUp(_vectors, name)) {
        vector->stop();
        _playingPictures.erase(vector);
    }
}

void StoryStage::setPaused(bool paused) {
    for (engine::Node* picture : _playingPictures) {
        if (paused) {
            picture->pause();
        } else {
            picture->resume();
        }
    }
    // Sounds that have ended are dropped from this set by forgetEndedMusic.
    for (const auto& music : _playingMusic) {
        music->setPaused(paused);
    }
}

// The player's tick returns early during a pause, so this doesn't run on paused music.
void StoryStage::forgetEndedMusic() {
    std::erase_if(_playingMusic, [](const auto& music) { return !music->isPlaying(); });
}

// Fades the common node instead of each picture, and leaves the music alone.
void StoryStage::fadeOut() {
    _node.run(engine::fadeOut(kFadeSeconds));
}
