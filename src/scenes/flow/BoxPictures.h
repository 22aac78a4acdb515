#pragma once

#include "engine/layout/HeldPictures.h"
#include "scenes/flow/SceneIds.h"

/// Loads what the boxes and tabs that a scene can open show: their layouts' pictures, and the pictures on the device
/// that they fill in from the stores. The scene holds them from the frame that builds it, behind the shut cover, so
/// that they are ready before the curtains part and a box draws them in its first frame.
void holdBoxPictures(SceneIds::EScene scene, engine::HeldPictures& held);
