#pragma once
// The host on Android: each request is a static Java method "()V" looked up by class path and
// name through the Java VM. A class or method that is not there is skipped and the game goes on.
#include <jni.h>

#include "app/host/Host.h"

class JniHost final : public Host {
public:
    explicit JniHost(JavaVM* vm) : _vm(vm) {}
    void callStatic(const char* classPath, const char* method) override;
    bool showsAds() const override { return true; }

private:
    JavaVM* _vm;
};

// Android loads the game's library: from then on the Java host answers the game's requests.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// The host reports the answer of one of its alerts (from its own thread); the answer is acted
// on by the main thread in the next frame.
extern "C" JNIEXPORT void JNICALL Java_org_android_gamehost_AndroidAction_alertViewPressAtButton(JNIEnv* env, jclass caller,
                                                                                                 jint dialogId, jint button);
