#pragma once
// The host on a desktop: there are no ads or store dialogs, so each request is written to the
// log. The two that would take the player out of the game, the policy page and the more-games
// request, first show the grown-ups' gate over the game (when a scene runs); once a grown-up
// has passed it the policy link opens the privacy page with the desktop's own handler, and the
// more-games request opens its page when one is given.
#include <functional>
#include <string>

#include "app/host/Host.h"
#include "app/host/LeaveGate.h"

namespace engine {
class Assets;
}  // namespace engine

class DesktopHost final : public Host {
public:
    using UrlOpener = std::function<void(const std::string&)>;
    // The requests that leave the game wait behind `gate` (the game's grown-ups' gate). `openUrl`
    // is the desktop's handler (engine::openUrl in the game, a recorder in tests). Without a
    // `moreGamesUrl` the more-games request only reaches the log.
    DesktopHost(LeaveGate& gate, std::string policyUrl, UrlOpener openUrl, std::string moreGamesUrl = {});
    void callStatic(const char* classPath, const char* method) override;
    const std::string& policyUrl() const { return _policyUrl; }

    // The privacy page: the address in TOVALUNE_POLICY_URL when that is set, otherwise the page
    // shipped with the game, "privacy.html" in the asset folder of `assets`.
    static std::string defaultPolicyUrl(const engine::Assets& assets);
    // The more-games page: the address in TOVALUNE_MORE_GAMES_URL, or none.
    static std::string defaultMoreGamesUrl();

private:
    void leaveFor(const std::string& url, const char* what);

    std::string _policyUrl;
    UrlOpener _openUrl;
    std::string _moreGamesUrl;
    LeaveGate& _gate;
};
