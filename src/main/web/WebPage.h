#pragma once
// What the game asks of the web page around it (page.js answers): the page shows its covers,
// keeps the settings folder in the browser's storage, and learns how a run ended.
namespace web {

// The folder kept in the browser's storage (IndexedDB); the page loads it before main() runs.
constexpr const char* kStoredFolder = "/stored";

// Writes the stored folder back to the browser's storage (after each settings flush).
void persistStoredFolder();
// The first frame was drawn: the page takes its progress bar away.
void firstFrameShown();
// The game asked to end: the page shows its "Play again" cover.
void gameEnded();
// A headless run is over, with the status the desktop binary would exit with.
void headlessFinished(int status);

}  // namespace web
