/*
 * Turns the JSON of a film into a list of resources and a time line of events. Resources are read
 * first, because an event is kept only if the resource it names was declared with the matching
 * kind. Entries that don't fit are dropped one by one; only a missing "layout" array rejects the
 * whole script.
 */
#include "ui/story/StoryScript.h"

#include <algorithm>
#include <array>

#include "base/Json.h"

namespace {

using EventKind = StoryEvent::Kind;
using ResourceKind = StoryResource::Kind;

// Maps a JSON member to an event kind. Without a resource kind, the value is not checked against
// the declared resources.
struct EventMember {
    const char* name;
    EventKind kind;
    /// What the member's value names.
    std::optional<ResourceKind> resource;
};

/// Of an element that has several, the first one here counts.
constexpr std::array<EventMember, 7> kEventMembers{{
    {"start_ogg", EventKind::StartMusic, ResourceKind::Music},
    {"start_spine", EventKind::StartSkeleton, ResourceKind::Skeleton},
    {"stop_spine", EventKind::StopSkeleton, ResourceKind::Skeleton},
    {"start_gaf", EventKind::StartVector, ResourceKind::Vector},
    {"stop_gaf", EventKind::StopVector, ResourceKind::Vector},
    {"end", EventKind::End, std::nullopt},
    {"msg", EventKind::Message, std::nullopt},
}};

// Unless both entries are numbers there is no position, and the stage falls back to the middle of
// the screen.
std::optional<engine::Vec2> readPosition(base::Json pair) {
    if (!pair.at(0).isNumber() || !pair.at(1).isNumber()) {
        return std::nullopt;
    }
    return engine::Vec2{pair.at(0).asFloat(), pair.at(1).asFloat()};
}

// One element may declare up to three resources, added in the order tested here. That order
// decides which picture lies on top.
void readResources(base::Json element, std::vector<StoryResource>& resources) {
    if (element["spine"].isString()) {
        resources.push_back({ResourceKind::Skeleton, element["spine"].asString(), std::nullopt});
    }
    if (element["gaf"].isString()) {
        // A vector animation loops unless the script says otherwise.
        const bool isLooped = !element.has("is_loop") || element["is_loop"].asBool();
        resources.push_back({ResourceKind::Vector, element["gaf"].asString(), readPosition(element["pos"]), isLooped});
    }
    if (element["ogg"].isString()) {
        resources.push_back({ResourceKind::Music, element["ogg"].asString(), std::nullopt});
    }
}

std::optional<StoryEvent> readEvent(base::Json element, const std::vector<StoryResource>& resources) {
    const auto* const member =
        std::ranges::find_if(kEventMembers, [&](const EventMember& candidate) { return element.has(candidate.name); });
    if (member == kEventMembers.end() || !element["time"].isNumber()) {
        return std::nullopt;
    }
    const double time = element["time"].asDouble();
    // Handled before the value is looked at, so "end" may carry a value of whatever type.
    if (member->kind == EventKind::End) {
        return StoryEvent{time, member->kind, {}};
    }

    const base::Json value = element[member->name];
    // Kind and name must both match: {"time": 2, "stop_gaf": "a"} is dropped if "a" was declared
    // as "spine".
    const auto isNamed = [&](const StoryResource& resource) {
        return resource.kind == member->resource && resource.name == value.asStringView();
    };
    if (!value.isString() || (member->resource && std::ranges::none_of(resources, isNamed))) {
        return std::nullopt;
    }
    return StoryEvent{time, member->kind, value.asString()};
}

}  // namespace

bool CompareEvent(const StoryEvent& a, const StoryEvent& b) {
    return a.time < b.time;
}

std::optional<StoryScript> StoryScript::parse(std::string_view json) {
    const base::JsonDocument document(json);
    const base::Json root = document.root();
    if (!root["layout"].isArray()) {
        return std::nullopt;
    }

    StoryScript script;
    for (const base::Json element : root["layout"]) {
        readResources(element, script.resources);
    }
    for (const base::Json element : root["event"]) {
        if (auto event = readEvent(element, script.resources)) {
            script.events.push_back(std::move(*event));
        }
    }
    // Stable, so events with equal times keep their order in the file, such as a stop followed by
    // a start at 3.
    std::ranges::stable_sort(script.events, CompareEvent);
    return script;
}
