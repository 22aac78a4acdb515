/*
 * Stores the Java VM for the process and calls into Java from whichever thread asks. Each call
 * opens a `ThreadEnvironment`, which borrows the thread's environment or attaches the thread until
 * the call is over. Without a VM the environment stays null and the call returns false.
 */
#include "engine/jni/JniBridge.h"

#include <atomic>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

/// The calling thread's environment. A thread that Java does not know is attached for the length of the scope.
class ThreadEnvironment {
public:
    ThreadEnvironment() {
        if (_vm != nullptr && _vm->GetEnv(&_environment, JNI_VERSION_1_6) == JNI_EDETACHED) {
            _attachedHere = _vm->AttachCurrentThread(&_environment, nullptr) == JNI_OK;
        }
    }
    ~ThreadEnvironment() {
        // Detaching a thread that was attached before would take the environment away from the
        // code that still uses it.
        if (_attachedHere) {
            _vm->DetachCurrentThread();
        }
    }
    ThreadEnvironment(const ThreadEnvironment&) = delete;
    ThreadEnvironment& operator=(const ThreadEnvironment&) = delete;

    JNIEnv* get() const { return static_cast<JNIEnv*>(_environment); }

private:
    JavaVM* _vm = javaVm;
    void* _environment = nullptr;
    bool _attachedHere = false;
};

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

JavaVM* getJavaVm() {
    return javaVm;
}

bool callStaticVoidMethod(const char* classPath, const char* method) {
    const ThreadEnvironment thread;
    JNIEnv* environment = thread.get();
    if (environment == nullptr) {
        return false;
    }
    jclass owner = environment->FindClass(classPath);
    jmethodID found = owner != nullptr ? environment->GetStaticMethodID(owner, method, "()V") : nullptr;
    if (found == nullptr) {
        // A failed lookup leaves a Java exception pending, and it must be cleared before further
        // JNI calls.
        environment->ExceptionClear();
    } else {
        environment->CallStaticVoidMethod(owner, found);
        if (environment->ExceptionCheck()) {
            environment->ExceptionDescribe();
        }
    }
    // A native thread that stays attached may not return to Java for long, so its local references
    // would pile up.
    environment->DeleteLocalRef(owner);
    return found != nullptr;
}

std::string toString(JNIEnv* environment, jstring text) {
    const char* characters = text != nullptr ? environment->GetStringUTFChars(text, nullptr) : nullptr;
    if (characters == nullptr) {
        return {};
    }
    std::string copy = characters;
    environment->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace engine::jni
