#pragma once
// The game's icon for its window (packaging/icons/tovalune-48.png), built into the binary by
// CMake (cmake/WindowIcon.cpp.in) so that the window never goes without it.
#include <cstddef>

extern const unsigned char kWindowIcon[];
extern const size_t kWindowIconSize;
