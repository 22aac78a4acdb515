#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/Geometry.h"

class SoundSystem;

// What the host calls to start the game, in this order: `startUpHook`, `gameInit`, then `startRenderer` or the
// application's own launch. The phone's activity reaches them through JniEntries.cpp. No lock guards the values below,
// so the order matters.

/// Empty until `gameInit`.
extern std::string sDeviceID;
extern std::string sStoragePath;
extern std::string sDeviceModel;
extern std::string sDeviceLevel;
extern std::shared_ptr<SoundSystem> _gSoundSystem;
/// The document directory, once the game object has chosen it.
extern std::string sRootPath;

/// Makes the game's application object, which becomes the engine's current application.
void startUpHook();

/// Takes "<device id>+<storage path>" and "<device model>+<device level>". A text without a plus sign is all first
/// part. The first call also starts the sound. A host without Java passes nulls.
void gameInit(JNIEnv* environment, jobject activity, const std::string& idAndStorage, const std::string& modelAndLevel);

/// For a host that decides the size of the frame: makes the window and launches the application in it.
[[nodiscard]] bool startRenderer(engine::Size framePixels);

/// The character '1' resumes the sound; any other byte suspends it.
void setGameActive(unsigned char flag);

/// Saves the settings and releases the game, the sound and the engine, after which the game can be started anew.
void endGame();
