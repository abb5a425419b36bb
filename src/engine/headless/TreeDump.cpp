/*
 * Walks a node tree recursively and sends one text line per node to a sink, a parent before its
 * children. Depth and effective visibility are handed down the recursion, so a reader can rebuild
 * the nesting from the depths alone.
 */
#include "engine/headless/TreeDump.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

void dump(const Node& n, int depth, bool shown, const LineSink& out) {
    // A hidden parent makes its whole subtree print 0, yet the subtree is still written.
    bool visible = shown && n.isVisible();
    Rect box = n.worldBoundingBox();
    std::string line = "node " + std::to_string(depth) + " " + n.typeName() + " " + n.shownFile() + " " + formatNumber(box.x) +
                       " " + formatNumber(box.y) + " " + formatNumber(box.width) + " " + formatNumber(box.height) + " " +
                       (visible ? "1" : "0") + " " + std::to_string(n.zOrder()) + " " + std::to_string(n.tag());
    out(line);
    const auto& kids = n.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) dump(*kids[i], depth + 1, visible, out);
    for (; i < kids.size(); ++i) dump(*kids[i], depth + 1, visible, out);
}

}  // namespace

std::string formatNumber(float v) {
    double r = std::round(double(v) * 100.0) / 100.0;
    // For example, -0.001 rounds to -0, which compares equal to 0 and is replaced.
    if (r == 0) r = 0;  // no "-0"
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // 12.50 becomes 12.5, and 100.00 stops at the point and becomes 100.
    if (s.back() == '.') s.pop_back();
    return s;
}

void dumpTree(const Node& root, const LineSink& out) { dump(root, 0, true, out); }

}  // namespace engine
