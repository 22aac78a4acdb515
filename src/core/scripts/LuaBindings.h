#pragma once

struct lua_State;

/// Gives scripts the operations of Random and Radian as global functions, a printf that does nothing, and the value
/// classes Vector2, Vector3, Vector4, Rect and Color, made as `Vector2(1, 2)` or `Vector2.new(1, 2)`.
void registerLuaBindings(lua_State* state);
