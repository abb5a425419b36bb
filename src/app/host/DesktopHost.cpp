#include "app/host/DesktopHost.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/GameApp.h"
#include "app/host/HostCalls.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/stage/Stage.h"

namespace {

enum class Leave { PolicyPage, MoreGames };

// The requests that take the player out of the game: each waits behind the gate.
struct GatedRequest {
    const char* classPath;
    const char* method;
    Leave leave;
};

constexpr GatedRequest kGated[] = {
    {kActivityClass, "openWeb", Leave::PolicyPage},
    {kActionClass, "showDialogDownload", Leave::MoreGames},
};

}  // namespace

DesktopHost::DesktopHost(LeaveGate& gate, std::string policyUrl, UrlOpener openUrl, std::string moreGamesUrl)
    : _policyUrl(std::move(policyUrl)), _openUrl(std::move(openUrl)), _moreGamesUrl(std::move(moreGamesUrl)), _gate(gate) {}

void DesktopHost::callStatic(const char* classPath, const char* method) {
    if (engine::Log* log = GameApp::log()) log->debug("host request %s.%s", classPath, method);
    const GatedRequest* request = nullptr;
    for (const GatedRequest& g : kGated)
        if (std::strcmp(g.classPath, classPath) == 0 && std::strcmp(g.method, method) == 0) request = &g;
    // A second request while the gate shows is one the gate already stands in front of.
    if (!request || _gate.showing()) return;
    std::function<void()> leave = request->leave == Leave::PolicyPage
                                      ? std::function<void()>([this] { leaveFor(_policyUrl, "the policy page"); })
                                      : std::function<void()>([this] { leaveFor(_moreGamesUrl, "more games"); });
    // No scene to lay the gate over (the host called outside the game's frames): nothing to guard.
    if (!_gate.open(leave)) leave();
}

void DesktopHost::leaveFor(const std::string& url, const char* what) {
    if (url.empty()) {
        if (engine::Log* log = GameApp::log()) log->debug("host: nothing to open for %s on the desktop", what);
        return;
    }
    if (engine::Log* log = GameApp::log()) log->debug("host: the gate was passed; opening %s", url.c_str());
    if (_openUrl) _openUrl(url);
}

std::string DesktopHost::defaultPolicyUrl(const engine::Assets& assets) {
    if (const char* url = std::getenv("TOVALUNE_POLICY_URL"); url && *url) return url;
    std::error_code error;
    auto page = std::filesystem::absolute(assets.path("privacy.html"), error);
    return "file://" + (error ? assets.path("privacy.html") : page.lexically_normal().string());
}

std::string DesktopHost::defaultMoreGamesUrl() {
    const char* url = std::getenv("TOVALUNE_MORE_GAMES_URL");
    return url ? url : "";
}
