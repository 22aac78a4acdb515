#pragma once

#include <memory>

struct lua_State;

/// Keeps one Lua value alive, and with it the state it lives in. Copies refer to the same value.
class LuaRef {
public:
    /// Nil.
    LuaRef() = default;
    /// Takes the value on top of the state's stack off it.
    static LuaRef pop(const std::shared_ptr<lua_State>& state);

    bool isNil() const { return _slot == nullptr; }
    /// The state must be the one that the value came from.
    void push(lua_State* state) const;

private:
    struct Slot;
    std::shared_ptr<const Slot> _slot;
};
