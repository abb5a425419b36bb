#include "engine/core/Assets.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/core/Context.h"

namespace engine {
namespace {
const std::string kDefaultRoot = "assets";
}

void setAssetRoot(const std::string& root) {
    Context* c = activeContext();
    if (!c) {
        // A mistake of the caller's: the root belongs to a stage, and there is none yet.
        std::fprintf(stderr, "[tovalune] warning: asset root \"%s\" set without a stage; ignored\n", root.c_str());
        return;
    }
    c->assetRoot = root;
    while (c->assetRoot.size() > 1 && c->assetRoot.back() == '/') c->assetRoot.pop_back();
}

const std::string& assetRoot() {
    const Context* c = activeContext();
    return c ? c->assetRoot : kDefaultRoot;
}

std::string assetPath(const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    return assetRoot() + "/" + relative;
}

bool assetExists(const std::string& relative) {
    struct stat st {};
    return stat(assetPath(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
