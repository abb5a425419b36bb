#pragma once
// Asset files by their literal game path ("character/dau.png") under one asset root, a stage's
// own ("assets" until set; Context.h).
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    // Trailing slashes are dropped ("assets/" is "assets").
    void setRoot(const std::string& root);
    const std::string& root() const { return _root; }
    // The file of a game path; an absolute path stays as it is.
    std::string path(const std::string& relative) const;
    // The same written into `file`, whose room is reused: nothing from the heap once it is large
    // enough.
    void pathInto(std::string_view relative, std::string& file) const;
    // Whether that file is a regular file.
    bool exists(const std::string& relative) const;

private:
    std::string _root = "assets";
};

}  // namespace engine
