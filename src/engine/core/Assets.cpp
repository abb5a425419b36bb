#include "engine/core/Assets.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/core/Context.h"

namespace engine {

void Assets::setRoot(const std::string& root) {
    _root = root;
    while (_root.size() > 1 && _root.back() == '/') _root.pop_back();
}

std::string Assets::path(const std::string& relative) const {
    if (!relative.empty() && relative[0] == '/') return relative;
    return _root + "/" + relative;
}

bool Assets::exists(const std::string& relative) const {
    struct stat st {};
    return stat(path(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
const Assets kNoStage;
}

void setAssetRoot(const std::string& root) {
    Context* c = activeContext();
    if (!c) {
        // A mistake of the caller's: the root belongs to a stage, and there is none yet.
        std::fprintf(stderr, "[tovalune] warning: asset root \"%s\" set without a stage; ignored\n", root.c_str());
        return;
    }
    c->assets.setRoot(root);
}

const std::string& assetRoot() {
    const Context* c = activeContext();
    return (c ? c->assets : kNoStage).root();
}

std::string assetPath(const std::string& relative) {
    const Context* c = activeContext();
    return (c ? c->assets : kNoStage).path(relative);
}

bool assetExists(const std::string& relative) {
    const Context* c = activeContext();
    return (c ? c->assets : kNoStage).exists(relative);
}

}  // namespace engine
