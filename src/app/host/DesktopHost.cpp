#include "app/host/DesktopHost.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/host/HostCalls.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

DesktopHost::DesktopHost(std::string policyUrl, UrlOpener openUrl)
    : _policyUrl(std::move(policyUrl)), _openUrl(std::move(openUrl)) {}

void DesktopHost::callStatic(const char* classPath, const char* method) {
    engine::log("host request %s.%s", classPath, method);
    if (std::strcmp(classPath, kActivityClass) == 0 && std::strcmp(method, "openWeb") == 0 && _openUrl)
        _openUrl(_policyUrl);
}

std::string DesktopHost::defaultPolicyUrl() {
    if (const char* url = std::getenv("TOVALUNE_POLICY_URL"); url && *url) return url;
    std::error_code error;
    auto page = std::filesystem::absolute(engine::assetPath("privacy.html"), error);
    return "file://" + (error ? engine::assetPath("privacy.html") : page.lexically_normal().string());
}
