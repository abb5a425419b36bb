#include "engine/sdl/SanitizerSupport.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
int pin(dl_phdr_info* info, size_t, void*) {
    // The main program has no name here; everything else is opened again, never to unload.
    if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
#endif

struct SdlThreadState {
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

}  // namespace

void keepLoadedLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(pin, nullptr);
#endif
}

void releaseSdlThreadStateAtExit() {
    thread_local SdlThreadState state;
    (void)state;
}

}  // namespace engine
