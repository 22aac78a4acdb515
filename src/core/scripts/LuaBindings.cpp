/*
 * Registers C++ functions and small value classes in a Lua state. The plain functions become
 * globals straight from a table. Each value class is one row of a second table, and the same four
 * C functions serve all the rows: every closure carries its row's index as an upvalue, from which
 * classOf finds the name, the members and the kind of value. An object is a userdata of four
 * floats whatever its class, and the metatable registered under the class's name tells the classes
 * apart.
 */
#include "core/scripts/LuaBindings.h"

#include <lua.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/util/Radian.h"
#include "core/util/Random.h"

namespace {

// A value that is neither a number nor a numeric string raises a Lua error, so control does not
// come back to the caller.
float floatArgument(lua_State* state, int index) {
    return static_cast<float>(luaL_checknumber(state, index));
}

// The 1 tells Lua how many values on the stack are results, so a binding can return this call
// directly.
int returnNumber(lua_State* state, lua_Number number) {
    lua_pushnumber(state, number);
    return 1;
}

// The lambdas capture nothing, which is what lets them convert to lua_CFunction. They get no
// upvalue and so must not use classOf.
constexpr luaL_Reg kFunctions[] = {
    {"printf", [](lua_State*) { return 0; }},
    {"GetRandFloat", [](lua_State* state) { return returnNumber(state, Random::GetRandFloat()); }},
    {"GetRandFloatBetween",
     [](lua_State* state) {
         return returnNumber(state, Random::GetRandFloatBetween(floatArgument(state, 1), floatArgument(state, 2)));
     }},
    {"GetRandInt", [](lua_State* state) { return returnNumber(state, Random::GetRandInt()); }},
    {"GetRandIntBetween",
     [](lua_State* state) {
         return returnNumber(state, Random::GetRandIntBetween(luaL_checkint(state, 1), luaL_checkint(state, 2)));
     }},
    {"DegreesToRadians",
     [](lua_State* state) { return returnNumber(state, Radian::DegreesToRadians(floatArgument(state, 1))); }},
    {"RadiansToDegrees",
     [](lua_State* state) { return returnNumber(state, Radian::RadiansToDegrees(floatArgument(state, 1))); }},
};

/// An object of any value class.
using Components = std::array<float, 4>;

// A letter's place in members is its index in Components: 'b' in "rgba" is component 2. The
// array's size limits a class to four components.
struct ValueClass {
    const char* name;
    int componentCount;
    /// One letter for each component that scripts may read and write.
    std::string_view members;
    // The storage stays float; only the values written are first reduced to a byte.
    bool holdsBytes = false;
    /// Its read-only properties.
    std::optional<float> (*property)(const Components& object, std::string_view name) = nullptr;
};

// The rect 10, 5, 20, 8 has left 10, right 30, centerX 20, bottom 5, top 13 and centerY 9. Nothing
// is stored, so the values follow from the components at each read.
std::optional<float> rectProperty(const Components& rect, std::string_view name) {
    const auto [x, y, width, height] = rect;
    const std::pair<std::string_view, float> properties[] = {
        {"left", x},         {"right", x + width},       {"bottom", y},
        {"top", y + height}, {"centerX", x + width / 2}, {"centerY", y + height / 2},
    };
    for (const auto& [candidate, value] : properties) {
        if (candidate == name) {
            return value;
        }
    }
    return std::nullopt;
}

constexpr ValueClass kValueClasses[] = {
    {.name = "Vector2", .componentCount = 2, .members = "xy"},
    {.name = "Vector3", .componentCount = 3, .members = "xyz"},
    {.name = "Vector4", .componentCount = 4, .members = "xyzw"},
    {.name = "Rect", .componentCount = 4, .property = rectProperty},
    {.name = "Color", .componentCount = 4, .members = "rgba", .holdsBytes = true},
};

/// The class for which the running function was registered.
const ValueClass& classOf(lua_State* state) {
    // The upvalue is the index that registerValueClass bound to the closure. A function registered
    // without one would read 0 here and be taken for Vector2.
    return kValueClasses[lua_tointeger(state, lua_upvalueindex(1))];
}

Components& objectArgument(lua_State* state) {
    // The object is argument 1 of both __index and __newindex. The check compares its metatable
    // with the one registered for the class and raises an error on a mismatch, so the reference is
    // never made from null.
    return *static_cast<Components*>(luaL_checkudata(state, 1, classOf(state).name));
}

float componentArgument(lua_State* state, int index) {
    if (classOf(state).holdsBytes) {
        // The cast keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
        return static_cast<std::uint8_t>(luaL_checkinteger(state, index));
    }
    return floatArgument(state, index);
}

std::optional<std::size_t> memberIndex(lua_State* state, std::string_view name) {
    const std::size_t index = classOf(state).members.find(name);
    // The length test is needed because find looks for a substring: it would report "" at 0 and
    // accept "xy" as a member of Vector2.
    return name.size() == 1 && index != std::string_view::npos ? std::optional(index) : std::nullopt;
}

/// Takes every component, or none for all zeros.
int construct(lua_State* state) {
    // Components past the class's count keep this zero: Vector2.new(1, 2) stores 1, 2, 0, 0.
    Components components{};
    // A single argument already demands the full set: Vector2.new(1) raises an error at argument
    // 2.
    if (lua_gettop(state) > 0) {
        for (int index = 0; index < classOf(state).componentCount; ++index) {
            components[index] = componentArgument(state, index + 1);
        }
    }
    *static_cast<Components*>(lua_newuserdata(state, sizeof components)) = components;
    // Setting the metatable pops it again, which leaves the new userdata on top as the one result.
    luaL_getmetatable(state, classOf(state).name);
    lua_setmetatable(state, -2);
    return 1;
}

/// A call of the class passes the class itself first.
int constructByCall(lua_State* state) {
    // Once the class table is removed, the arguments start at 1, as they do for "new". Left in
    // place, it would be read as the first component, and Vector2() would not count as a call
    // without arguments.
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_remove(state, 1);
    return construct(state);
}

// Members are tried before properties. An unknown name returns no value, which the script sees as
// nil, while setMember raises an error for one.
int getMember(lua_State* state) {
    const Components& object = objectArgument(state);
    // The view stays valid because the string remains on the Lua stack during the call.
    const std::string_view name = luaL_checkstring(state, 2);
    if (const auto index = memberIndex(state, name)) {
        return returnNumber(state, object[*index]);
    }
    const auto property = classOf(state).property;
    const std::optional<float> value = property != nullptr ? property(object, name) : std::nullopt;
    return value ? returnNumber(state, *value) : 0;
}

int setMember(lua_State* state) {
    Components& object = objectArgument(state);
    const char* name = luaL_checkstring(state, 2);
    const auto index = memberIndex(state, name);
    // Properties end here too, since only members can be written: assigning "left" on a Rect is an
    // error.
    if (!index) {
        return luaL_error(state, "%s has no writable member '%s'", classOf(state).name, name);
    }
    object[*index] = componentArgument(state, 3);
    return 0;
}

// Makes the objects' metatable, then the global table that scripts know as the class. Both steps
// leave the stack as they found it.
void registerValueClass(lua_State* state, std::size_t classIndex) {
    const auto addToTable = [&](const char* name, lua_CFunction function) {
        lua_pushinteger(state, static_cast<lua_Integer>(classIndex));
        // The closure takes the index off the stack, so the table being filled is at -2 again.
        lua_pushcclosure(state, function, 1);
        lua_setfield(state, -2, name);
    };
    luaL_newmetatable(state, kValueClasses[classIndex].name);
    addToTable("__index", getMember);
    addToTable("__newindex", setMember);
    // The registry keeps the metatable under the class's name, so the pop does not lose it.
    lua_pop(state, 1);

    lua_newtable(state);
    addToTable("new", construct);
    // This second metatable belongs to the class table, not to its objects; it is what makes
    // Vector2(1, 2) callable.
    lua_newtable(state);
    addToTable("__call", constructByCall);
    lua_setmetatable(state, -2);
    lua_setglobal(state, kValueClasses[classIndex].name);
}

}  // namespace

void registerLuaBindings(lua_State* state) {
    for (const luaL_Reg& function : kFunctions) {
        lua_register(state, function.name, function.func);
    }
    for (std::size_t index = 0; index < std::size(kValueClasses); ++index) {
        registerValueClass(state, index);
    }
}
