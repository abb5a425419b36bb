/*
 * Judges one parsed check against the present state: trace checks ask the TraceWatch, node checks
 * walk the tree under the given root. nodeHolds gathers the nodes that show the file and narrows
 * them to the visible ones; one match is enough for shown, at and opacity. A check that fails puts
 * what was found in `seen`, which describeFailure joins to what was expected.
 */
#include "engine/headless/ExpectationCheck.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Printable.h"
#include "engine/headless/TreeDump.h"

namespace engine {
namespace {

// The nodes under `root` that show `file`, in drawing order.
std::vector<const Node*> nodesShowing(const Node* root, const std::string& file) {
    std::vector<const Node*> out;
    std::function<void(const Node&)> walk = [&](const Node& n) {
        if (n.shownFile() == file) out.push_back(&n);
        for (const Node* c : n.children()) walk(*c);
    };
    if (root) walk(*root);
    return out;
}

// The opacity a node is drawn at: its own times every ancestor's.
int drawnOpacity(const Node& n) {
    // Each level scales by its opacity over 255: a node at 128 under a parent at 128 gives 128 *
    // 128 / 255 = 64.25, returned as 64.
    float o = 1;
    for (const Node* p = &n; p; p = p->parent()) o *= float(p->opacity()) / 255.0f;
    return int(std::lround(o * 255.0f));
}

std::string middle(const Node& n) {
    const Rect box = n.worldBoundingBox();
    return formatNumber(box.x + box.width / 2) + " " + formatNumber(box.y + box.height / 2);
}

// With a null root both lists are empty, so gone and hidden hold and the other node checks fail.
bool nodeHolds(const Expectation& e, const Node* root, std::string& seen) {
    const std::vector<const Node*> nodes = nodesShowing(root, e.text);
    std::vector<const Node*> shown;
    for (const Node* n : nodes)
        if (n->isShown()) shown.push_back(n);
    // Counts invisible nodes too, so a node that is merely hidden still fails this check.
    if (e.kind == Expectation::NodeGone) {
        seen = std::to_string(nodes.size()) + " in the tree";
        return nodes.empty();
    }
    // Holds as well when no node in the tree shows the file at all.
    if (e.kind == Expectation::NodeHidden) {
        seen = std::to_string(shown.size()) + " shown";
        return shown.empty();
    }
    // The remaining kinds need a visible node. The message tells a file missing from the tree from
    // one that is there but not shown.
    if (shown.empty()) {
        seen = nodes.empty() ? "none in the tree" : std::to_string(nodes.size()) + " in the tree, none shown";
        return false;
    }
    std::string found;
    for (const Node* n : shown) {
        if (e.kind == Expectation::NodeShown) return true;
        if (e.kind == Expectation::NodeAt) {
            const Rect box = n->worldBoundingBox();
            // Each axis is compared on its own, so with a slack of 1 a check at 100 200 accepts a
            // middle of 101 201.
            if (std::fabs(box.x + box.width / 2 - e.x) <= kExpectedPositionSlack &&
                std::fabs(box.y + box.height / 2 - e.y) <= kExpectedPositionSlack)
                return true;
            found += (found.empty() ? "at " : ", ") + middle(*n);
        }
        if (e.kind == Expectation::NodeOpacity) {
            if (drawnOpacity(*n) == e.opacity) return true;
            found += (found.empty() ? "opacity " : ", ") + std::to_string(drawnOpacity(*n));
        }
    }
    // Reached only when every visible candidate missed, so the message lists them all, as in
    // "shown at 10 20, 30 40".
    seen = "shown " + found;
    return false;
}

}  // namespace

bool expectationHolds(const Expectation& e, TraceWatch& trace, const Node* root, std::string& seen) {
    switch (e.kind) {
        case Expectation::Trace:
            if (trace.take(e.text)) return true;
            seen = trace.last().empty() ? "nothing was traced since the start or the last line found"
                                        : "the last line traced since the one found was \"" + printable(trace.last()) + "\"";
            return false;
        case Expectation::NoTrace:
            if (!trace.seen(e.text)) return true;
            seen = "it was traced";
            return false;
        default: return nodeHolds(e, root, seen);
    }
}

std::string describeFailure(const Expectation& e, const std::string& seen) {
    std::string what;
    switch (e.kind) {
        case Expectation::Trace: what = "expected a trace line with \"" + e.text + "\""; break;
        case Expectation::NoTrace: what = "expected no trace line with \"" + e.text + "\""; break;
        case Expectation::NodeShown: what = "expected " + e.text + " shown"; break;
        case Expectation::NodeHidden: what = "expected " + e.text + " hidden"; break;
        case Expectation::NodeGone: what = "expected no node showing " + e.text; break;
        case Expectation::NodeAt: what = "expected " + e.text + " at " + formatNumber(e.x) + " " + formatNumber(e.y); break;
        case Expectation::NodeOpacity: what = "expected " + e.text + " at opacity " + std::to_string(e.opacity); break;
    }
    // A time of 0 means the check was judged at once, so no time is named.
    if (e.within > 0) what += " within " + formatNumber(float(e.within)) + " s";
    return what + "; " + seen;
}

}  // namespace engine
