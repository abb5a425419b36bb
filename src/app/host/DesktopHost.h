#pragma once
// The host on a desktop: there are no ads or store dialogs, so each request is only written to
// the log; the policy link opens the privacy page with the desktop's own handler.
#include <functional>
#include <string>

#include "app/host/Host.h"

class DesktopHost final : public Host {
public:
    using UrlOpener = std::function<void(const std::string&)>;
    // `openUrl` is the desktop's handler (engine::openUrl in the game, a recorder in tests).
    DesktopHost(std::string policyUrl, UrlOpener openUrl);
    void callStatic(const char* classPath, const char* method) override;
    const std::string& policyUrl() const { return _policyUrl; }

    // The privacy page: the address in TOVALUNE_POLICY_URL when that is set, otherwise the page
    // shipped with the game, "privacy.html" in the asset folder.
    static std::string defaultPolicyUrl();

private:
    std::string _policyUrl;
    UrlOpener _openUrl;
};
