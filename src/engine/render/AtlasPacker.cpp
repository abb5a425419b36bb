/*
 * Packs rectangles into square pages by filling horizontal shelves from left to right and stacking
 * new shelves below. The public placing methods add the border to the size, let one shared routine
 * find room on a page, then shift the result inward past the border. Nothing is freed singly;
 * space comes back only when a whole page is emptied.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace engine {

bool AtlasPacker::placeOn(Page& page, int w, int h, int& x, int& y) {
    // The lowest shelf that takes it without wasting more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves)
        if (s.used + w <= _side && h <= s.height && h * 3 >= s.height * 2 && (!best || s.height < best->height)) best = &s;
    if (!best) {
        if (page.top + h > _side) return false;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        // Taken only after the push, which may move the shelves in memory.
        best = &page.shelves.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

bool AtlasPacker::place(int width, int height, Spot& spot) {
    const int w = width + 2 * _padding, h = height + 2 * _padding;
    // This check also makes the loop below end, since a fresh page has room for whatever passes
    // it.
    if (width <= 0 || height <= 0 || w > _side || h > _side) return false;
    int x = 0, y = 0;
    for (std::size_t i = 0;; ++i) {
        if (i == _pages.size()) _pages.emplace_back();
        if (placeOn(_pages[i], w, h, x, y)) {
            spot.page = int(i);
            // With padding 2, a 10 x 20 picture takes 14 x 24, and the first on a page lands at
            // (2, 2).
            spot.x = x + _padding;
            spot.y = y + _padding;
            return true;
        }
    }
}

bool AtlasPacker::placeOnPage(int page, int width, int height, Spot& spot) {
    const int w = width + 2 * _padding, h = height + 2 * _padding;
    if (page < 0 || std::size_t(page) >= _pages.size() || width <= 0 || height <= 0) return false;
    int x = 0, y = 0;
    if (!placeOn(_pages[std::size_t(page)], w, h, x, y)) return false;
    spot = {page, x + _padding, y + _padding};
    return true;
}

bool AtlasPacker::placeAll(const std::vector<Box>& boxes, std::vector<Spot>& spots) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Sorting indices keeps each spot matched to its box, and equal heights stay in the given
    // order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return boxes[a].height > boxes[b].height; });
    spots.assign(boxes.size(), {});
    for (std::size_t i : order)
        if (!place(boxes[i].width, boxes[i].height, spots[i])) return false;
    return true;
}

int AtlasPacker::rows() const {
    int all = 0;
    for (std::size_t p = 0; p < _pages.size(); ++p) all += pageHeight(int(p));
    return all;
}

int AtlasPacker::pageHeight(int page) const {
    if (page < 0 || std::size_t(page) >= _pages.size() || _pages[std::size_t(page)].top == 0) return 0;
    int rows = 1;
    while (rows < _pages[std::size_t(page)].top) rows *= 2;
    // Shelves reaching 300 give 512; the cap matters when the side is no power of two.
    return std::min(rows, _side);
}

void AtlasPacker::empty(int page) {
    // The page keeps its place in the list, so the page numbers in other spots stay valid.
    if (page >= 0 && std::size_t(page) < _pages.size()) _pages[std::size_t(page)] = {};
}

}  // namespace engine
