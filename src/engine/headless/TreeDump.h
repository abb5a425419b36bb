#pragma once
// Writes a node tree as trace lines: "node DEPTH TYPE FILE X Y W H VISIBLE Z TAG", depth-first
// in drawing order, the box in design points after every parent's transform.
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void dumpTree(const Node& root, const LineSink& out);
// Numbers of tree lines: at most two decimals, no trailing zeros.
std::string formatNumber(float v);

}  // namespace engine
