/*
 * Turns a row's description into placed pictures, which the caller then owns.
 */
#include "scenes/kit/SlantedRow.h"

#include <cstdio>

namespace kit {

std::vector<std::unique_ptr<engine::Picture>> makeSlantedRow(const engine::Node& maker, const SlantedRow& row) {
    std::vector<std::unique_ptr<engine::Picture>> out;
    engine::Vec2 p = row.start;
    for (int n = row.first; n < row.first + row.count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, row.pattern, n);
        auto picture = maker.make<engine::Picture>(name);
        // Stepping comes before placing, so start holds no picture: from {17, 75}, a step of
        // {71.25, 30} puts the first at {88.25, 105}.
        p = p + row.step(picture->contentSize().width);
        picture->setPosition(p);
        picture->setAnchor(row.anchor);
        out.push_back(std::move(picture));
    }
    return out;
}

}  // namespace kit
