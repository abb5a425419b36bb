#pragma once
// How the C library hands out large blocks of memory: each one mapped on its own and given back
// to the system as soon as it is freed.

// Call first thing in main, before any thread starts. By default glibc raises the size from
// which a block gets a mapping of its own every time such a block is freed, up to 32 MB: after
// the first picture is freed, later pictures and textures come from the heaps, whose freed room
// stays resident until something else happens to fill it. A scene change frees a few megabytes
// of pictures and textures and makes as many new ones, so that room is mostly held twice. Fixed
// at glibc's own starting size, blocks of 128 KB and more (decoded pictures, atlas pages,
// textures) always go back at once. Elsewhere this does nothing.
void returnLargeBlocksAtOnce();
