// The native methods of the two Java activities: org.sorvane.engine.EngineActivity, and the app's activity, which
// extends it.

#include <jni.h>

#include <array>

#include "base/Log.h"
#include "core/app/Startup.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/jni/JniBridge.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::setJavaVm(vm);
    return JNI_VERSION_1_6;
}

/// The bits of red, green, blue, alpha, depth and stencil.
JNIEXPORT jintArray JNICALL Java_org_sorvane_engine_EngineActivity_getGLContextAttrs(JNIEnv* environment, jclass) {
    startUpHook();
    const engine::GLContextAttributes asked = engine::Application::getCurrent()->getGLContextAttributes();
    const std::array<jint, 6> bits = {asked.red, asked.green, asked.blue, asked.alpha, asked.depth, asked.stencil};
    jintArray array = environment->NewIntArray(bits.size());
    if (array) {
        environment->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    }
    return array;
}

JNIEXPORT void JNICALL Java_org_sorvane_engine_EngineActivity_nativeRGameInit(JNIEnv* environment, jclass,
                                                                              jobject activity, jstring idAndStorage,
                                                                              jstring modelAndLevel) {
    gameInit(environment, activity, engine::jni::toString(environment, idAndStorage),
             engine::jni::toString(environment, modelAndLevel));
}

JNIEXPORT void JNICALL Java_org_sorvane_engine_EngineActivity_nativeSetGameActive(JNIEnv*, jclass, jbyte flag) {
    base::log("rgame java jni begin nativeSetGameActive");
    setGameActive(static_cast<unsigned char>(flag));
    base::log("rgame java jni finish nativeSetGameActive");
}

// The platform's SDK reports its registrations and logins here. The game has its own accounts and needs neither.
JNIEXPORT void JNICALL Java_com_tolmek_rgame_AppActivity_gameRegister(JNIEnv*, jclass, jstring) {}
JNIEXPORT void JNICALL Java_com_tolmek_rgame_AppActivity_gameLogin(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_com_tolmek_rgame_AppActivity_engineExitGame(JNIEnv*, jclass) {
    engine::Director::getInstance().end();
}

}  // extern "C"
