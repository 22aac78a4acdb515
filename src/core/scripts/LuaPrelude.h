#pragma once

#include <string_view>

/// The module "inspect": a function that writes any value on one line, with sorted keys. It is built in, so that the
/// prelude does not depend on the folder in which the game was started.
inline constexpr std::string_view kLuaInspectModule = R"lua(
package.preload.inspect = function()
    local function comesBefore(a, b)
        if type(a) ~= type(b) then return type(a) < type(b) end
        if type(a) == "number" then return a < b end
        return tostring(a) < tostring(b)
    end

    local function describe(value, enclosing)
        if type(value) == "string" then return string.format("%q", value) end
        if type(value) ~= "table" then return tostring(value) end
        if enclosing[value] then return "<cycle>" end

        local keys, parts, position = {}, {}, 1
        for key in next, value do keys[#keys + 1] = key end
        table.sort(keys, comesBefore)
        enclosing[value] = true
        for index, key in ipairs(keys) do
            local label = ""
            if key == position then
                position = position + 1
            elseif type(key) == "string" and key:match("^[%a_][%w_]*$") then
                label = key .. " = "
            else
                label = "[" .. describe(key, enclosing) .. "] = "
            end
            parts[index] = label .. describe(rawget(value, key), enclosing)
        end
        enclosing[value] = nil
        return "{" .. table.concat(parts, ", ") .. "}"
    end

    return function(value) return describe(value, {}) end
end
)lua";

/// Defines the globals inspect, PrintTable and DeepCopy.
inline constexpr std::string_view kLuaPrelude = R"lua(
package.path = package.path .. ";./3rdLua/?.lua"
inspect = require 'inspect'

function PrintTable(t)
    print(inspect(t))
end

function DeepCopy(orig)
    if type(orig) ~= "table" then return orig end
    local copy = {}
    for key, value in next, orig do
        copy[DeepCopy(key)] = DeepCopy(value)
    end
    return setmetatable(copy, DeepCopy(getmetatable(orig)))
end
)lua";
