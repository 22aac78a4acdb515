#include <gmock/gmock.h>

#include "ui/story/StoryScript.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = StoryEvent::Kind;

TEST(StoryScript, NeedsALayoutArray) {
    for (const char* json : {"", "[]", "{", R"({"event": []})", R"({"layout": {}})"}) {
        EXPECT_FALSE(StoryScript::parse(json)) << json;
    }
    EXPECT_TRUE(StoryScript::parse(R"({"layout": [], "event": 3})"));
}

TEST(StoryScript, ReadsResourcesWithTheirDefaults) {
    const auto script = StoryScript::parse(R"({"layout": [
        {"spine": "cast", "gaf": "sky", "ogg": "tune"}, 7, {"gaf": 7},
        {"gaf": "once", "pos": [10, 20.5], "is_loop": false},
        {"gaf": "odd", "pos": [10, "up"], "is_loop": "true"}]})");
    ASSERT_TRUE(script);

    using enum StoryResource::Kind;
    EXPECT_THAT(script->resources,
                ElementsAre(FieldsAre(Skeleton, "cast", std::nullopt, true),
                            FieldsAre(Vector, "sky", std::nullopt, true), FieldsAre(Music, "tune", std::nullopt, true),
                            FieldsAre(Vector, "once", engine::Vec2(10, 20.5F), false),
                            FieldsAre(Vector, "odd", std::nullopt, false)));
}

TEST(StoryScript, SortsItsEventsAndSkipsThoseThatCannotFire) {
    const auto script = StoryScript::parse(R"({"layout": [{"gaf": "sky"}], "event": [
        {"time": 9, "end": null},
        {"time": 2.5, "msg": "loses", "stop_gaf": "sky"},
        {"time": 1, "msg": "Hello"},
        {"time": 0, "start_gaf": "undeclared"},
        {"time": 0, "start_spine": "sky"},
        {"time": 0, "msg": 5},
        {"time": "soon", "msg": "No time"},
        {"time": 0, "dance": "sky"}, "text"]})");
    ASSERT_TRUE(script);

    EXPECT_THAT(script->events, ElementsAre(FieldsAre(1, Kind::Message, "Hello"),
                                            FieldsAre(2.5, Kind::StopVector, "sky"), FieldsAre(9, Kind::End, "")));
}

}  // namespace
