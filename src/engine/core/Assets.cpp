#include "engine/core/Assets.h"

#include <sys/stat.h>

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

}  // namespace engine
