#pragma once
// Opens an address (a web page, a local file) with the desktop's own handler.
#include <string>

namespace engine {

class Log;

// False, with a warning in `log`, when the desktop could not open it.
bool openUrl(Log& log, const std::string& url);

}  // namespace engine
