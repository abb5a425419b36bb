#pragma once
// Asset files by their literal game path ("character/dau.png") under one asset root, the
// active stage's ("assets" until set; Context.h).
#include <string>

namespace engine {

void setAssetRoot(const std::string& root);
const std::string& assetRoot();
std::string assetPath(const std::string& relative);
bool assetExists(const std::string& relative);

}  // namespace engine
