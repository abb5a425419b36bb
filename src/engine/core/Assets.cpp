#include "engine/core/Assets.h"

#include <sys/stat.h>

namespace engine {
namespace {
std::string g_root = "assets";
}

void setAssetRoot(const std::string& root) {
    g_root = root;
    while (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
}

const std::string& assetRoot() { return g_root; }

std::string assetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return g_root + "/" + relative;
}

bool assetExists(const std::string& relative) {
    struct stat st {};
    return stat(assetPath(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
