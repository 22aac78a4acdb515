#pragma once

#include <map>

#include "engine/Ref.h"
#include "scenes/flow/SceneIds.h"

class RGame;
class RScene;

/// How to make each scene. A maker yields null when the scene's `init` fails.
using SceneTable = std::map<SceneIds::EScene, engine::Ref<RScene> (*)(RGame*)>;

const SceneTable& gameScenes();
