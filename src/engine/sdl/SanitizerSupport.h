#pragma once
// What the leak checker of a sanitizer build needs from the SDL backend, and what threads that
// SDL did not start must give back to SDL before they end.

namespace engine {

// In a sanitizer build, keeps every shared library loaded now (the GL driver among them) loaded
// until the process ends. The GL drivers keep allocations until exit; when SDL unloads the
// driver first, the leak checker meets frames of a library that is gone, cannot name them and
// cannot match the suppressions. Elsewhere it does nothing.
void keepLoadedLibrariesForLeakCheck();

// Frees what SDL keeps for the calling thread (its error message buffer) when that thread ends.
// Call it on a thread of our own (a std::thread) before it calls into SDL: SDL frees this only
// for the threads it started itself.
void releaseSdlThreadStateAtExit();

}  // namespace engine
