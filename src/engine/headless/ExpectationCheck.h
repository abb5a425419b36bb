#pragma once
// Whether a script's check holds, in the trace and the running scene's tree. A script whose
// check fails ends there, with the line's number and what was seen instead.
#include <string>

#include "engine/headless/Expectation.h"
#include "engine/headless/TraceWatch.h"
#include "engine/scene/Node.h"

namespace engine {

// How close the middle of a node's box must be to an `at` point, in design points.
constexpr float kExpectedPositionSlack = 1.0f;

// Whether the expectation holds now, in the trace kept by `trace` and the tree under `root`
// (null when no scene runs). When it does not, `seen` says what there is instead. A trace
// expectation that holds consumes the lines up to the one it found.
bool expectationHolds(const Expectation& e, TraceWatch& trace, const Node* root, std::string& seen);

// The failure message for a check that did not hold.
std::string describeFailure(const Expectation& e, const std::string& seen);

}  // namespace engine
