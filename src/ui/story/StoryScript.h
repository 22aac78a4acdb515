#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

struct StoryEvent {
    enum class Kind { StartMusic, StartSkeleton, StopSkeleton, StartVector, StopVector, End, Message };

    /// Seconds from the start of the film.
    double time = 0;
    Kind kind = Kind::End;
    /// The name of a resource, or the text of a message.
    std::string argument;
};

/// True when `a` is due before `b`.
bool CompareEvent(const StoryEvent& a, const StoryEvent& b);

struct StoryResource {
    enum class Kind { Skeleton, Vector, Music };

    Kind kind = Kind::Music;
    std::string name;
    /// Where the middle of a vector animation goes, when that is not the middle of the screen.
    std::optional<engine::Vec2> position;
    bool isLooped = true;
};

/// What a film's "config.json" holds (see docs/content.md).
struct StoryScript {
    /// Leaves out what has the wrong type, and events whose resource is not declared. Empty without a "layout" array.
    static std::optional<StoryScript> parse(std::string_view json);

    /// From back to front.
    std::vector<StoryResource> resources;
    /// In the order they fire.
    std::vector<StoryEvent> events;
};
