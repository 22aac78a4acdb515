#pragma once

#include <jni.h>

#include <string>

/// The way from native code to the Java side. The desktop program has no Java VM; every call then fails quietly.
namespace engine::jni {

void setJavaVm(JavaVM* vm);
JavaVM* getJavaVm();

/// Calls a static method of signature "()V" on the calling thread. `classPath` is written with slashes.
/// False when there is no such method. An exception that the method throws is printed and cleared.
bool callStaticVoidMethod(const char* classPath, const char* method);

/// The UTF-8 characters of a Java string; empty for null.
std::string toString(JNIEnv* environment, jstring text);

}  // namespace engine::jni
