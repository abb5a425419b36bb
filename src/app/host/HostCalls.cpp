/*
 * Each request function below names a Java-style class path and method, and `call` traces it and
 * hands it to the current host. That host sits in one static slot that is never left empty:
 * passing null to `setHost` installs the silent host again.
 */
#include "app/host/HostCalls.h"

#include "app/GameApp.h"
#include "app/host/Host.h"
#include "engine/core/Log.h"

namespace {

// Logs and does nothing: the desktop has no ads; later the desktop host answers for real.
class SilentHost final : public Host {
public:
    void callStatic(const char*, const char*) override {}
};

// Built on first use, so `setHost` works however early it is called.
std::unique_ptr<Host>& current() {
    static std::unique_ptr<Host> h = std::make_unique<SilentHost>();
    return h;
}

void call(const char* classPath, const char* method) {
    if (engine::Log* log = GameApp::log()) log->tracef("host %s", method);
    host().callStatic(classPath, method);
}

}  // namespace

Host& host() { return *current(); }
// The old host is destroyed here, so references from `host()` must not be kept across it.
void setHost(std::unique_ptr<Host> h) { current() = h ? std::move(h) : std::make_unique<SilentHost>(); }

void my_Show_AdMod() { call(kActionClass, "showAdMod"); }
void my_Hide_AdMod() { call(kActionClass, "hideAdMod"); }
void my_Show_Dialog_Download() { call(kActionClass, "showDialogDownload"); }
void my_Load_Interstitial() { call(kActionClass, "loadInterstitial"); }
void my_Show_Interstitial() { call(kActionClass, "showInterstitial"); }
void my_Open_Web() { call(kActivityClass, "openWeb"); }
