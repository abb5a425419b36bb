// The Java host through a real Java VM: the game's requests reach the static methods of the
// host classes, missing ones are skipped cleanly, and the host's alert answers reach the game.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/host/HostCalls.h"
#include "app/host/JniHost.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/stage/Stage.h"

// System.loadLibrary("tovalunehost") finds this in the program and treats the library as built
// in; the VM then finds Java_..._alertViewPressAtButton among the program's symbols.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_tovalunehost(JavaVM*, void*) { return JNI_VERSION_1_8; }

namespace {

JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

// One VM per process: it starts before the first test and lives to the end.
class JavaVm : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TOVALUNE_JAVA_CLASSES;
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, &env, &args), JNI_OK);
        g_env = static_cast<JNIEnv*>(env);
    }
};
const auto* g_registered = ::testing::AddGlobalTestEnvironment(new JavaVm);

jclass actionClass() {
    jclass c = g_env->FindClass(kActionClass);
    EXPECT_NE(c, nullptr);
    return c;
}

// What the Java side was asked since the last look.
std::string takeCalls() {
    jclass c = actionClass();
    jmethodID take = g_env->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(g_env->CallStaticObjectMethod(c, take));
    EXPECT_FALSE(g_env->ExceptionCheck());
    const char* chars = g_env->GetStringUTFChars(text, nullptr);
    std::string out = chars;
    g_env->ReleaseStringUTFChars(text, chars);
    g_env->DeleteLocalRef(text);
    g_env->DeleteLocalRef(c);
    return out;
}

// The host answers an alert from a thread of its own, through the native method.
void answerAlert(int dialogId, int button) {
    jclass c = actionClass();
    jmethodID answer = g_env->GetStaticMethodID(c, "answerAlert", "(II)V");
    g_env->CallStaticVoidMethod(c, answer, jint(dialogId), jint(button));
    EXPECT_FALSE(g_env->ExceptionCheck());
    g_env->DeleteLocalRef(c);
}

class JniHostTest : public ::testing::Test {
protected:
    JniHostTest() {
        stage.context().log.setSink([](const std::string&) {});
        stage.context().log.setTraceSink([this](const std::string& l) { trace.push_back(l.substr(l.find(' ') + 1)); });
    }
    ~JniHostTest() override { setHost(nullptr); }
    std::vector<std::string> trace;
    engine::Stage stage;
};

TEST_F(JniHostTest, EachHostCallReachesItsStaticMethod) {
    GameApp app{stage, nullptr};  // the host's calls are told in its stage's trace
    // Loading the game's library is what installs the Java host.
    EXPECT_GE(JNI_OnLoad(g_vm, nullptr), JNI_VERSION_1_6);
    struct Case {
        void (*call)();
        const char* method;
    };
    const Case cases[] = {{my_Show_AdMod, "showAdMod"},
                          {my_Hide_AdMod, "hideAdMod"},
                          {my_Show_Dialog_Download, "showDialogDownload"},
                          {my_Load_Interstitial, "loadInterstitial"},
                          {my_Show_Interstitial, "showInterstitial"},
                          {my_Open_Web, "openWeb"}};
    for (const Case& c : cases) {
        trace.clear();
        c.call();
        EXPECT_EQ(takeCalls(), c.method);
        EXPECT_EQ(trace, std::vector<std::string>{std::string("host ") + c.method});
        EXPECT_FALSE(g_env->ExceptionCheck()) << c.method;
    }
}

TEST_F(JniHostTest, MissingClassOrMethodIsASilentNoOp) {
    JniHost host(g_vm);
    struct Case {
        const char* classPath;
        const char* method;
    };
    const Case cases[] = {
        {"org/android/gamehost/NoSuchClass", "showAdMod"},
        {"org.android.gamehost.AndroidAction", "showAdMod"},  // dots are not a class path
        {kActionClass, "noSuchMethod"},
        {kActionClass, "withArgument"},  // there, but not as "()V"
        {kActivityClass, "showAdMod"},
        {kActionClass, "throwing"},  // found, but the host fails: the game still goes on
    };
    for (const Case& c : cases) {
        host.callStatic(c.classPath, c.method);
        EXPECT_FALSE(g_env->ExceptionCheck()) << c.classPath << "." << c.method;
        EXPECT_EQ(takeCalls(), "") << c.classPath << "." << c.method;
        host.callStatic(kActionClass, "hideAdMod");
        EXPECT_EQ(takeCalls(), "hideAdMod") << "after " << c.classPath << "." << c.method;
    }
}

TEST_F(JniHostTest, AlertAnswersReachTheGameOnTheNextFrame) {
    engine::RecordingAudioPlayer audio;
    stage.setAudioBackend(&audio);
    auto frame = [&] { stage.frame(1.0 / 60); };
    const std::string click = "effect play sounds/home/category_selection_1.mp3";

    // Before the game exists, an answer is dropped.
    answerAlert(11, 2);
    frame();
    EXPECT_FALSE(stage.hasEnded());

    {
        GameApp app(stage, nullptr);
        struct Case {
            int dialog, button;
            bool clicks, ends;
        };
        for (Case c : {Case{11, 1, true, false}, Case{5, 2, false, false}, Case{11, 2, true, true}}) {
            trace.clear();
            answerAlert(c.dialog, c.button);
            EXPECT_FALSE(stage.hasEnded());  // nothing happens on the host's thread
            EXPECT_EQ(std::count(trace.begin(), trace.end(), click), 0);
            frame();
            EXPECT_EQ(std::count(trace.begin(), trace.end(), click), c.clicks ? 1 : 0) << c.dialog << " " << c.button;
            EXPECT_EQ(stage.hasEnded(), c.ends) << c.dialog << " " << c.button;
        }
    }
    stage.setAudioBackend(nullptr);
}

}  // namespace
