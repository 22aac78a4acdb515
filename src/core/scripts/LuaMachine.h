#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/scripts/LuaRef.h"

/// A script error that reaches C++.
class LuaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The one Lua state, in which the scripts from the resource server run. Besides the standard libraries they find
/// what LuaPrelude.h and LuaBindings.h define. Their globals stay for as long as the machine lives.
class LuaMachine {
public:
    static std::shared_ptr<LuaMachine> create();
    LuaMachine();

    lua_State* getLuaState() const { return _state.get(); }

    /// Takes a real path and does not decipher. When the file is missing, the one ending in ".luac" runs instead.
    /// An error is logged.
    bool runLuaFile(const std::string& path);
    /// An error is dropped.
    bool runLuaString(std::string_view text);

    LuaRef getLuaGlobal(const std::string& name) const;
    void setLuaGlobal(const std::string& name, const LuaRef& value);
    /// An empty table. It is not stored under the name, or anywhere.
    LuaRef createLuaTable(const std::string& name);
    /// A deep copy, made by the global function DeepCopy. Throws a LuaException when that fails.
    LuaRef cloneLuaObj(const LuaRef& value);

private:
    std::shared_ptr<lua_State> _state;
    LuaRef _deepCopy;
};
