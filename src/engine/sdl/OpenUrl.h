#pragma once
// Opens an address (a web page, a local file) with the desktop's own handler.
#include <string>

namespace engine {

// False, with a warning in the log, when the desktop could not open it.
bool openUrl(const std::string& url);

}  // namespace engine
