#pragma once
// What the player sees of each picture on screen, worked out from the running scene's tree dump
// and the pictures' own alpha (read here with libpng, not by the game): for every design point,
// the picture drawn on top there with an opaque pixel. Pictures are taken as drawn unturned
// and unmirrored in their box, which holds for everything a finger picks.
#include <png.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Geometry.h"

namespace test {

class SeenPixels {
public:
    static constexpr int kWidth = 800, kHeight = 480;
    static constexpr int kOpaque = 128;  // a pixel at least half opaque is seen and touched

    struct Shown {
        std::string file;
        engine::Rect box;
        long opaque = 0;  // its opaque pixels on screen
        long seen = 0;    // those not covered by a picture drawn over it
    };

    // `tree` is the running scene's tree dump, in drawing order; its pictures are read under `assets`.
    SeenPixels(const engine::Assets& assets, const std::vector<std::string>& tree)
        : _assets(assets), _owner(size_t(kWidth * kHeight), -1) {
        for (const std::string& line : tree) {
            std::istringstream in(line);
            std::string kind, type, file;
            int depth, visible;
            engine::Rect box;
            in >> kind >> depth >> type >> file >> box.x >> box.y >> box.width >> box.height >> visible;
            if (kind != "node" || file == "-" || !visible || box.width < 1 || box.height < 1) continue;
            const Alpha& alpha = alphaOf(file);
            if (alpha.width == 0) continue;
            const int index = int(_shown.size());
            _shown.push_back({file, box});
            _alphaOfShown.push_back(&alpha);
            for (int y = std::max(0, int(box.y)); y < std::min(kHeight, int(std::ceil(box.maxY()))); ++y)
                for (int x = std::max(0, int(box.x)); x < std::min(kWidth, int(std::ceil(box.maxX()))); ++x)
                    if (alpha.at(box, x + 0.5f, y + 0.5f) >= kOpaque) {
                        ++_shown.back().opaque;
                        _owner[size_t(y * kWidth + x)] = index;
                    }
        }
        for (int owner : _owner)
            if (owner >= 0) ++_shown[size_t(owner)].seen;
    }

    // The shown picture of `file` whose box is `box` (within a point), or -1.
    int find(const std::string& file, engine::Rect box) const {
        for (size_t i = 0; i < _shown.size(); ++i) {
            const engine::Rect& b = _shown[i].box;
            if (_shown[i].file == file && std::fabs(b.x - box.x) < 1 && std::fabs(b.y - box.y) < 1 &&
                std::fabs(b.width - box.width) < 1 && std::fabs(b.height - box.height) < 1)
                return int(i);
        }
        return -1;
    }
    const Shown& shown(int index) const { return _shown[size_t(index)]; }

    // The points where `index` is seen with every point around it up to `clearance` seen too,
    // nearest the middle of what is seen of it first.
    std::vector<engine::Vec2> seenPoints(int index, int clearance) const {
        double sx = 0, sy = 0;
        long n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (owner(x, y) == index) sx += x, sy += y, ++n;
        std::vector<std::pair<double, engine::Vec2>> found;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (owner(x, y) != index) continue;
                bool clear = true;
                for (int dy = -clearance; dy <= clearance && clear; ++dy)
                    for (int dx = -clearance; dx <= clearance && clear; ++dx) clear = owner(x + dx, y + dy) == index;
                if (clear)
                    found.push_back({std::hypot(x - sx / double(n), y - sy / double(n)), {float(x) + 0.5f, float(y) + 0.5f}});
            }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<engine::Vec2> out;
        for (const auto& f : found) out.push_back(f.second);
        return out;
    }
    bool seenPoint(int index, int clearance, engine::Vec2& out) const {
        auto points = seenPoints(index, clearance);
        if (points.empty()) return false;
        out = points.front();
        return true;
    }
    // True when the picture `index` has an opaque pixel within `radius` of `p`, seen or not.
    bool opaqueNear(int index, engine::Vec2 p, float radius) const {
        const Shown& s = _shown[size_t(index)];
        for (float dy = -radius; dy <= radius; dy += 1)
            for (float dx = -radius; dx <= radius; dx += 1)
                if (std::hypot(dx, dy) <= radius && _alphaOfShown[size_t(index)]->at(s.box, p.x + dx, p.y + dy) >= kOpaque)
                    return true;
        return false;
    }

private:
    struct Alpha {
        int width = 0, height = 0;
        std::vector<uint8_t> values;
        // The alpha under a design point of a picture drawn filling `box`.
        int at(const engine::Rect& box, float x, float y) const {
            int px = int((x - box.x) / box.width * float(width));
            int py = int((box.maxY() - y) / box.height * float(height));
            if (px < 0 || py < 0 || px >= width || py >= height) return 0;
            return values[size_t(py * width + px)];
        }
    };
    const Alpha& alphaOf(const std::string& file) {
        auto [it, fresh] = _alpha.try_emplace(file);
        if (!fresh) return it->second;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, _assets.path(file).c_str())) {
            image.format = PNG_FORMAT_GA;
            std::vector<uint8_t> ga(PNG_IMAGE_SIZE(image));
            if (png_image_finish_read(&image, nullptr, ga.data(), 0, nullptr)) {
                it->second.width = int(image.width);
                it->second.height = int(image.height);
                for (size_t i = 1; i < ga.size(); i += 2) it->second.values.push_back(ga[i]);
            }
        }
        png_image_free(&image);
        return it->second;
    }
    int owner(int x, int y) const { return x < 0 || y < 0 || x >= kWidth || y >= kHeight ? -2 : _owner[size_t(y * kWidth + x)]; }

    const engine::Assets& _assets;
    std::vector<Shown> _shown;
    std::vector<const Alpha*> _alphaOfShown;
    std::vector<int> _owner;
    std::map<std::string, Alpha> _alpha;
};

}  // namespace test
