/*
 * Runs the game inside a real Java VM, as its Java activity would start it. The test compiles the
 * Java classes into a temporary folder, then a child process creates the VM, calls the activity's
 * onCreate, opens the renderer and makes the SDK calls. The child sums up what it saw in one log
 * line and exits, and the parent compares that line and the exit code. The work needs its own
 * process because the VM stays in it until the end.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>

#include "base/Log.h"
#include "core/RGame.h"
#include "core/app/RSdk.h"
#include "core/app/Startup.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JniBridge.h"
#include "scenes/flow/RScene.h"
#include "support/platform/EngineTest.h"

namespace {

using namespace support;

constexpr const char* kActivity = "com/tolmek/rgame/AppActivity";

// Counts each message the VM prints through its hook, and so also the findings of -Xcheck:jni. The
// summary line must report 0.
int vmComplaints = 0;

jint JNICALL countComplaint(FILE* /*stream*/, const char* format, va_list arguments) {
    ++vmComplaints;
    // Passes the message on, so that the reason for a count above 0 can be read in the output.
    return std::vfprintf(stderr, format, arguments);
}

// Returns null when the VM's entry point is not found or the VM cannot be created.
JNIEnv* startCheckingVm(const std::string& folder) {
    // The option named vfprintf takes its function from extraInfo; the other options ignore that
    // field, so the loop below may set it for all of them.
    std::vector<std::string> texts = {"-Xcheck:jni",
                                      "-Xint",
                                      "-XX:-UsePerfData",
                                      "-Djava.class.path=" + folder,
                                      "-Dstorage=" + folder,
                                      "-Dlibrary=" + libraryFolder() + "libsorvane.so",
                                      "vfprintf"};
    std::vector<JavaVMOption> options;
    // The options point into these strings, so the loop goes by reference, and the vector must
    // stay alive and unchanged until the VM is created.
    for (std::string& text : texts) {
        options.push_back({text.data(), reinterpret_cast<void*>(countComplaint)});
    }
    // JNI_FALSE makes the VM refuse options it does not know, instead of skipping them silently.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    void* library = dlopen((jdkFolder() + "lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
    JavaVM* vm = nullptr;
    void* environment = nullptr;
    return create && create(&vm, &environment, &arguments) == JNI_OK ? static_cast<JNIEnv*>(environment) : nullptr;
}

/// Prints what the test expects to see, and ends the process, which a Java VM cannot be taken out of again.
[[noreturn]] void hostTheGame(const std::string& folder) {
    // Must be set before the renderer starts SDL, so that neither a display nor a sound device is
    // needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::FileUtils::getInstance().setResourceRoots({appContentFolder()});
    JNIEnv* java = startCheckingVm(folder);
    jclass activity = java->FindClass(kActivity);
    java->CallStaticVoidMethod(activity, java->GetStaticMethodID(activity, "onCreate", "()V"));
    // A Java exception does not interrupt the native code; it stays pending and has to be asked
    // for.
    if (java->ExceptionCheck() == JNI_TRUE || !startRenderer({960, 540})) {
        java->ExceptionDescribe();
        _exit(EXIT_FAILURE);
    }
    const RGame& game = *RGame::getInstance();
    game.getRSdk()->callSdkLogin();
    game.getRSdk()->callSdkMoreGame();
    game.getRSdk()->callSdkExitGame();

    jobject events =
        java->GetStaticObjectField(activity, java->GetStaticFieldID(activity, "events", "Ljava/lang/String;"));
    base::log("events %s; device %s %s %s; stored %d; scene %d; ended %d; complaints %d",
              engine::jni::toString(java, static_cast<jstring>(events)).c_str(), sDeviceID.c_str(),
              game.getDeviceModel().c_str(), game.getDeviceLevel().c_str(), game.getDocumentDir() == folder,
              game.getCurrentScene()->getSceneModel(), engine::Director::getInstance().hasEnded(), vmComplaints);
    // Ends the process at once, without running static destructors or exit handlers while the VM
    // is still loaded.
    _exit(EXIT_SUCCESS);
}

TEST(JavaHost, StartsTheGameThroughItsNativeEntriesAndGetsTheSdkCalls) {
    const TemporaryFolder folder;
    const std::string sources = sourceFolder() + "tests/core/app/java/";
    const std::string compile = "'" + jdkFolder() + "bin/javac' -J-XX:-UsePerfData -d '" + folder.path() +
                                "' -sourcepath '" + sources + "' '" + sources + kActivity + ".java'";
    // Without the compiled classes the child could not find the activity, so the test stops here.
    ASSERT_EQ(std::system(compile.c_str()), 0);

    // Both must hold: the child exits with success, and its error output contains the two texts.
    EXPECT_EXIT(hostTheGame(folder.path()), testing::ExitedWithCode(EXIT_SUCCESS),
                testing::AllOf(testing::HasSubstr("_gSoundSystem not exist !"),
                               testing::HasSubstr("events [8, 8, 8, 8, 24, 8] sdkLogin moreGame exitGame; "
                                                  "device abc Phone 2+x; stored 1; scene 13; ended 1; complaints 0")));
}

}  // namespace
