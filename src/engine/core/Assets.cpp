/*
 * Joins game paths to the asset root with one slash and checks whether a regular file is there.
 */
#include "engine/core/Assets.h"

#include <sys/stat.h>

namespace engine {

void Assets::setRoot(const std::string& root) {
    _root = root;
    while (_root.size() > 1 && _root.back() == '/') _root.pop_back();
}

std::string Assets::path(const std::string& relative) const {
    std::string file;
    pathInto(relative, file);
    return file;
}

// `relative` must not view into `file`, which is overwritten before `relative` is appended.
void Assets::pathInto(std::string_view relative, std::string& file) const {
    if (!relative.empty() && relative[0] == '/') {
        file.assign(relative);
        return;
    }
    // Reserving first avoids growing twice: "assets" and "a.png" need 6 + 1 + 5 = 12.
    file.reserve(_root.size() + 1 + relative.size());
    file.assign(_root).append("/").append(relative);
}

bool Assets::exists(const std::string& relative) const {
    struct stat st {};
    return stat(path(relative).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
