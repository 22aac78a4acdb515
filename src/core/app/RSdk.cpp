/*
 * Forwards login, more-games and exit requests to static methods of the Java activity that take no
 * arguments and return nothing.
 */
#include "core/app/RSdk.h"

#include "base/Log.h"
#include "engine/jni/JniBridge.h"

namespace {

// A failed call is only logged, so callers of the three methods do not learn of it.
void callActivity(const char* method, const char* complaint) {
    if (!engine::jni::callStaticVoidMethod("com/tolmek/rgame/AppActivity", method)) {
        base::log("%s", complaint);
    }
}

}  // namespace

std::shared_ptr<RSdk> RSdk::create() {
    return std::make_shared<RSdk>();
}

void RSdk::callSdkLogin() const {
    callActivity("sdkLogin", "JNI：callSdkLogin method is not exist");
}

void RSdk::callSdkMoreGame() const {
    callActivity("moreGame", "JNI：callSdkMoreGame method is not exist");
}

void RSdk::callSdkExitGame() const {
    callActivity("exitGame", "JNI：callSdkExitGame method is not exist");
}
