#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace animation {
class SkeletonAnimation;
class VectorAnimation;
}  // namespace animation
namespace engine {
class Node;
}
class RGame;
class Sound;
struct StoryResource;

/// The pictures and the music of one film, by name, and which of them are playing. A name that it does not hold is
/// ignored.
class StoryStage {
public:
    /// The node gets the pictures, and must outlive the stage. The folder holds their files.
    StoryStage(RGame& game, engine::Node& node, std::string folder);

    /// A picture is hidden until it is started, and lies over those that were added before it.
    void add(const StoryResource& resource);

    void startMusic(const std::string& name);
    void startSkeleton(const std::string& name);
    void startVector(const std::string& name);
    /// Both leave the picture on its last pose.
    void stopSkeleton(const std::string& name);
    void stopVector(const std::string& name);

    void setPaused(bool paused);
    void forgetEndedMusic();
    void fadeOut();

private:
    void addPicture(engine::Node& picture, const std::string& name);
    void fadeIn(engine::Node& picture);

    RGame& _game;
    engine::Node& _node;
    std::string _folder;
    std::map<std::string, animation::SkeletonAnimation*> _skeletons;
    std::map<std::string, animation::VectorAnimation*> _vectors;
    std::map<std::string, std::shared_ptr<Sound>> _music;
    std::set<engine::Node*> _playingPictures;
    std::set<std::shared_ptr<Sound>> _playingMusic;
};
