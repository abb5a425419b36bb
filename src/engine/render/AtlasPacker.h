#pragma once
// Places pictures on pages `pageSide` wide and at most as high, shelf by shelf in the order they
// come, each with a border of `padding` pixels kept free around it (the renderer fills it with
// copies of the picture's edge, so linear filtering at the edge never reads a neighbour). A page
// only needs the rows its shelves take (pageHeight), so its texture can start low and grow as
// shelves are added. A page whose pictures are all gone is emptied and filled again.
#include <vector>

namespace engine {

class AtlasPacker {
public:
    AtlasPacker(int pageSide, int padding) : _side(pageSide), _padding(padding) {}
    struct Spot {
        int page = -1;
        int x = 0, y = 0;  // the picture's own top left pixel on the page, inside its border
    };
    // Where a `width` x `height` picture goes; false when it does not fit on a page at all.
    bool place(int width, int height, Spot& spot);
    // Where a `width` x `height` picture goes on `page` alone; false when it has no room there
    // (or there is no such page).
    bool placeOnPage(int page, int width, int height, Spot& spot);
    struct Box {
        int width = 0, height = 0;
    };
    // Where each of `boxes` goes (spots[i] for boxes[i]), placed the tallest first, so that a
    // shelf takes pictures of about its height; false when one does not fit on a page at all.
    bool placeAll(const std::vector<Box>& boxes, std::vector<Spot>& spots);
    // Takes every picture off `page`.
    void empty(int page);
    // The rows `page`'s texture needs for what is on it: its shelves' height rounded up to a
    // power of two (so that a row's texture coordinate stays exact), 0 for an empty page. It
    // only grows until the page is emptied.
    int pageHeight(int page) const;
    // The rows of every page together.
    int rows() const;
    int pageSide() const { return _side; }
    int padding() const { return _padding; }

private:
    struct Shelf {
        int y, height, used;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // where the next shelf begins
    };
    bool placeOn(Page& page, int w, int h, int& x, int& y);
    int _side, _padding;
    std::vector<Page> _pages;
};

}  // namespace engine
