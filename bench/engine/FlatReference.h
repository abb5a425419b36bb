#pragma once
// The animated pictures' work with the scene graph taken away: the same turns and moves, the
// same transforms and four vertices a picture, on flat arrays of plain structs. Run beside the
// engine's figure, it shows how much of a picture's cost is the arithmetic itself and how much
// the node tree and the actions around it.
namespace bench {

// Runs `frames` measured frames of `count` pictures (after a short warm-up outside the
// instrumented range); returns a checksum so that nothing is optimised away.
unsigned runFlatReference(int count, int frames);

}  // namespace bench
