/*
 * Carries the game's requests to static Java methods and brings alert answers back. Loading the
 * library installs the host with the VM pointer; each later request gets the environment of its
 * own thread, looks up the class and the method, and calls it. Answers go the other way, as a task
 * posted to the stage.
 */
#include "app/host/JniHost.h"

#include <memory>

#include "app/GameApp.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"

namespace {

// The calling thread's environment, attaching the thread to the VM the first time it calls.
JNIEnv* environment(JavaVM* vm) {
    void* env = nullptr;
    jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    return got == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// A failed lookup leaves a Java exception pending; it must not reach the next JNI call.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void JniHost::callStatic(const char* classPath, const char* method) {
    JNIEnv* env = _vm ? environment(_vm) : nullptr;
    if (!env) return;
    jclass type = env->FindClass(classPath);
    if (!type || cleared(env)) {
        // When the class is null, `||` skips the check above, so the exception of the failed
        // lookup is cleared here.
        cleared(env);
        return;
    }
    jmethodID id = env->GetStaticMethodID(type, method, "()V");
    if (id && !cleared(env)) {
        env->CallStaticVoidMethod(type, id);
        if (cleared(env)) {
            if (engine::Log* log = GameApp::log()) log->warn("host %s.%s threw", classPath, method);
        }
    } else {
        cleared(env);
    }
    // On a natively attached thread local references pile up until it detaches, so this one is
    // released at once.
    env->DeleteLocalRef(type);
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    setHost(std::make_unique<JniHost>(vm));
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_org_android_gamehost_AndroidAction_alertViewPressAtButton(JNIEnv*, jclass, jint dialogId,
                                                                                                 jint button) {
    GameApp* app = GameApp::shared();
    // An answer that arrives while there is no app is dropped.
    if (!app) return;
    app->stage()->post([app, dialogId, button] { app->alertViewPressed(int(dialogId), int(button)); });
}
