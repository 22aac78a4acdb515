/*
 * Keeps a Lua value for C++ in the registry, where the collector counts it as in use, until the
 * last copy of the LuaRef goes.
 */
#include "core/scripts/LuaRef.h"

#include <lua.hpp>

/// One entry of the Lua registry.
struct LuaRef::Slot {
    // luaL_ref pops the value. It needs state initialised first, so state must stay declared
    // before key.
    explicit Slot(std::shared_ptr<lua_State> owner)
        : state(std::move(owner)), key(luaL_ref(state.get(), LUA_REGISTRYINDEX)) {}
    // A copy would release the same key twice.
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { luaL_unref(state.get(), LUA_REGISTRYINDEX, key); }

    std::shared_ptr<lua_State> state;
    int key;
};

LuaRef LuaRef::pop(const std::shared_ptr<lua_State>& state) {
    LuaRef reference;
    if (lua_isnil(state.get(), -1)) {
        lua_pop(state.get(), 1);
    } else {
        reference._slot = std::make_shared<Slot>(state);
    }
    return reference;
}

void LuaRef::push(lua_State* state) const {
    if (isNil()) {
        lua_pushnil(state);
    } else {
        lua_rawgeti(state, LUA_REGISTRYINDEX, _slot->key);
    }
}
