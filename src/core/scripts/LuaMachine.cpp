/*
 * Runs scripts in a Lua state and passes values between it and C++ as LuaRef objects. The
 * constructor opens the standard libraries, runs the built-in module and prelude and adds the
 * bindings, so that all of them are there before a script is loaded. Each method leaves the Lua
 * stack as high as it found it: results move into a LuaRef, and error messages are popped.
 */
#include "core/scripts/LuaMachine.h"

#include <lua.hpp>

#include "base/Log.h"
#include "core/scripts/LuaBindings.h"
#include "core/scripts/LuaPrelude.h"
#include "core/util/StrTool.h"
#include "engine/files/FileUtils.h"

namespace {

std::string popError(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    // The text is copied before the pop, after which Lua may collect it. An error value such as a
    // table has no text and gets the substitute.
    std::string error = text != nullptr ? text : "missing error";
    lua_pop(state, 1);
    return error;
}

std::string compiledNameOf(const std::string& path) {
    std::string baseName;
    std::string extension;
    std::string directory;
    StrTool::splitFullFileName(path, baseName, extension, directory);
    return directory + baseName + ".luac";
}

}  // namespace

std::shared_ptr<LuaMachine> LuaMachine::create() {
    return std::make_shared<LuaMachine>();
}

// lua_close is the deleter, so the state closes only when the machine and the last LuaRef into it
// are gone.
LuaMachine::LuaMachine() : _state(luaL_newstate(), lua_close) {
    luaL_openlibs(getLuaState());
    // The module comes first because the prelude calls require 'inspect'.
    runLuaString(kLuaInspectModule);
    runLuaString(kLuaPrelude);
    registerLuaBindings(getLuaState());
}

bool LuaMachine::runLuaFile(const std::string& path) {
    const std::string chosen = engine::FileUtils::getInstance().fileExists(path) ? path : compiledNameOf(path);
    base::log("Run lua File %s!", chosen.c_str());
    lua_State* state = getLuaState();
    // A failed load skips the call. Either failure leaves one message on the stack for popError to
    // take.
    if (luaL_loadfile(state, chosen.c_str()) != 0 || lua_pcall(state, 0, 0, 0) != 0) {
        base::log("%s", popError(state).c_str());
        return false;
    }
    return true;
}

bool LuaMachine::runLuaString(std::string_view text) {
    lua_State* state = getLuaState();
    if (luaL_loadbuffer(state, text.data(), text.size(), "=text") != 0 || lua_pcall(state, 0, 0, 0) != 0) {
        lua_pop(state, 1);
        return false;
    }
    return true;
}

// Globals are reached raw: a metamethod that a script has put on them could raise an error outside any protected call.
LuaRef LuaMachine::getLuaGlobal(const std::string& name) const {
    lua_pushstring(getLuaState(), name.c_str());
    lua_rawget(getLuaState(), LUA_GLOBALSINDEX);
    return LuaRef::pop(_state);
}

void LuaMachine::setLuaGlobal(const std::string& name, const LuaRef& value) {
    lua_pushstring(getLuaState(), name.c_str());
    value.push(getLuaState());
    lua_rawset(getLuaState(), LUA_GLOBALSINDEX);
}

LuaRef LuaMachine::createLuaTable(const std::string& /*name*/) {
    lua_newtable(getLuaState());
    return LuaRef::pop(_state);
}

LuaRef LuaMachine::cloneLuaObj(const LuaRef& value) {
    // The function is looked up on first use and then kept, so a later change of the global does
    // not affect cloning. While it is nil, the call below fails and the next clone looks again.
    if (_deepCopy.isNil()) {
        _deepCopy = getLuaGlobal("DeepCopy");
    }
    lua_State* state = getLuaState();
    _deepCopy.push(state);
    value.push(state);
    if (lua_pcall(state, 1, 1, 0) != 0) {
        throw LuaException(popError(state));
    }
    return LuaRef::pop(_state);
}
