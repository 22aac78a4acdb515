/*
 * Exercises the Lua machine from both sides: scripts run from files and strings, and values handed
 * over as references. Most checks are written as Lua assertions, so a false one raises an error
 * and the run returns false. Errors must come back as a result or a LuaException and leave the
 * machine usable for the next script.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "core/scripts/LuaMachine.h"
#include "support/platform/Paths.h"

namespace {

TEST(LuaMachine, RunsFilesAndSurvivesTheirErrors) {
    const support::TemporaryFolder folder;
    std::string log;
    const base::LogRedirect redirect([&](const std::string& line) { log += line + "\n"; });
    LuaMachine machine;
    EXPECT_FALSE(machine.runLuaFile(folder.write("syntax.lua", "x = = 1")));
    // The raised value is a table and not a string, so there is no ready message to log.
    EXPECT_FALSE(machine.runLuaFile(folder.write("raises.lua", "error({})")));
    EXPECT_THAT(log, testing::HasSubstr("syntax.lua:1:"));

    // Only the .luac file exists, yet it is found under the .lua name. Its global stays visible to
    // the next script.
    folder.write("patch.luac", "patched = true");
    EXPECT_TRUE(machine.runLuaFile(folder.path() + "patch.lua"));
    EXPECT_TRUE(machine.runLuaString("assert(patched)"));
}

TEST(LuaMachine, OffersItsHelpersToScripts) {
    LuaMachine machine;
    // Some cases worth tracing: the colour part 260 wraps to 260 - 256 = 4, Rect(1, 2, 4, 6) gives
    // right = 1 + 4, top = 2 + 6 and centerY = 2 + 3, and the random range may be given in
    // reverse.
    for (const char* script : {
             "printf('%d', {}, nil)",
             "assert(GetRandIntBetween(3, 3) == 3 and GetRandFloatBetween(5, 2) >= 2)",
             "assert(math.abs(RadiansToDegrees(DegreesToRadians(90)) - 90) < 0.001)",
             "local v = Vector3(1, 2, 3); v.y = 5; assert(v.x + v.y + v.z == 9 and v.w == nil)",
             "assert(Vector2().y == 0 and Vector4.new(1, 2, 3, 4).w == 4 and Color(1, 2, 3, 260).a == 4)",
             "local r = Rect(1, 2, 4, 6); assert(r.right == 5 and r.top == 8 and r.centerY == 5 and r.left == 1)",
             R"(local t = {7, 'x', b = {true}, [9] = 1}; t.me = t
                assert(inspect(t) == '{7, "x", [9] = 1, b = {true}, me = <cycle>}'))",
         }) {
        EXPECT_TRUE(machine.runLuaString(script)) << script;
    }
    // Writing a derived edge, giving one coordinate of two, a value of the wrong type and a
    // foreign userdata must each end as a Lua error.
    for (const char* misuse : {"Rect(0, 0, 1, 1).left = 2", "Vector2(1)", "Vector2().x = 'far'",
                               "getmetatable(Vector2()).__index(io.stdout, 'x')"}) {
        EXPECT_FALSE(machine.runLuaString(misuse)) << misuse;
    }
}

TEST(LuaMachine, ClonesValuesDeeply) {
    // Declared before the machine and so destroyed after it: the reference must cope with a Lua
    // state that is already closed.
    LuaRef outlivesTheMachine;
    LuaMachine machine;
    ASSERT_TRUE(machine.runLuaString("source = setmetatable({inner = {n = 1}}, {kind = 'seed'})"));
    machine.setLuaGlobal("copy", machine.cloneLuaObj(machine.getLuaGlobal("source")));
    EXPECT_TRUE(machine.runLuaString(
        "assert(copy.inner ~= source.inner and copy.inner.n == 1 and getmetatable(copy).kind == 'seed')"));
    EXPECT_TRUE(machine.getLuaGlobal("absent").isNil());

    outlivesTheMachine = machine.createLuaTable("ring");
    machine.setLuaGlobal("ring", outlivesTheMachine);
    // A table that contains itself has no end when copied deeply, so the clone must give up with
    // an exception.
    ASSERT_TRUE(machine.runLuaString("ring.next = ring"));
    EXPECT_THROW(machine.cloneLuaObj(outlivesTheMachine), LuaException);
}

}  // namespace
