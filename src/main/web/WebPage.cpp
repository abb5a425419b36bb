#include "main/web/WebPage.h"

#include <emscripten.h>

// Each call goes to the page script's `tovalunePage` object when it has the method.
EM_JS(void, pageCall, (const char* name, int value), {
    const page = globalThis.tovalunePage;
    const method = page && page[UTF8ToString(name)];
    if (method) method.call(page, value);
});

namespace web {

void persistStoredFolder() { pageCall("persist", 0); }
void firstFrameShown() { pageCall("firstFrame", 0); }
void gameEnded() { pageCall("ended", 0); }
void headlessFinished(int status) { pageCall("headlessFinished", status); }

}  // namespace web
