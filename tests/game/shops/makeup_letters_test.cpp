/*
 * Checks the six letters of the makeup shop: where they stand when the scene opens, and how two of
 * them travel. The first test reads the positions straight after opening, since the letters soon
 * leave their homes. The second samples position and visibility frame by frame and turns them into
 * arrival, lap and hiding times.
 */
#include "ShopFixture.h"

namespace {

using engine::Vec2;

class MakeupLettersTest : public test::ShopFixture {
protected:
    void SetUp() override { open(SceneId::MapPlay4); }
    engine::Node* letter(const char* file) {
        auto found = nodesShowing(file);
        // An ASSERT can only be used in a function returning void, so a wrong count is recorded
        // here and the caller gets the first match, or null when there is none.
        EXPECT_EQ(found.size(), 1u) << file;
        return found.empty() ? nullptr : found[0];
    }
};

TEST_F(MakeupLettersTest, SixLettersAtHome) {
    const std::pair<const char*, Vec2> homes[] = {{"mapplay4/m.png", {170, 385}}, {"mapplay4/a.png", {205, 383}},
                                                  {"mapplay4/k.png", {238, 387}}, {"mapplay4/e.png", {255, 383}},
                                                  {"mapplay4/u.png", {294, 385}}, {"mapplay4/p.png", {321, 382}}};
    std::vector<engine::Node*> order;
    for (auto [file, home] : homes) {
        engine::Node* l = letter(file);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->position(), home);
        EXPECT_EQ(l->parent(), shop()->contentNode());
        EXPECT_EQ(l->zOrder(), 21);
        order.push_back(l);
    }
    // Made m first, p last.
    const auto& content = shop()->contentNode()->children();
    // All six share one z-order, so their places in the child list are what tells the order they
    // were added in.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(std::find(content.begin(), content.end(), order[i - 1]), std::find(content.begin(), content.end(), order[i]));
}

// Arrivals at the first path point, the time hidden per lap and the length of a lap.
TEST_F(MakeupLettersTest, Timings) {
    struct Expect {
        const char* file;
        double firstArrival, lap;
    };
    // Both first arrivals fit about 20 units a second: m starts 162 units from the point and needs
    // 8.10 s, p starts 12.5 units away and needs 0.63 s.
    const Expect letters[] = {{"mapplay4/p.png", 0.63, 22.69}, {"mapplay4/m.png", 8.10, 22.62}};
    const Vec2 p1{332, 388};
    engine::Node* nodes[2] = {letter(letters[0].file), letter(letters[1].file)};
    // A letter passes the point between frames: its arrival is the frame closest to it.
    std::vector<double> arrivals[2], hidden[2], shown[2];
    float before[2] = {1e9f, 1e9f}, last[2] = {1e9f, 1e9f};
    bool wasVisible[2] = {true, true};
    // 50 s of frames cover two arrivals of the later letter, at about 8.10 s and 30.72 s.
    for (int f = 0; f < 60 * 50; ++f) {
        frames(1);
        for (int i = 0; i < 2; ++i) {
            float d = (nodes[i]->position() - p1).length();
            // The previous frame was the closest if the distance fell before it and does not fall
            // after it, hence the one frame taken off the time. Distances 0.4, 0.2, 0.2, 0.5 count
            // once, because the second 0.2 is not below the one before.
            if (last[i] < 1 && last[i] <= d && last[i] < before[i]) arrivals[i].push_back(stage.time() - 1.0 / 60);
            before[i] = last[i];
            last[i] = d;
            bool visible = nodes[i]->isVisible();
            if (visible != wasVisible[i]) (visible ? shown : hidden)[i].push_back(stage.time());
            wasVisible[i] = visible;
        }
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_GE(arrivals[i].size(), 2u) << letters[i].file;
        EXPECT_NEAR(arrivals[i][0], letters[i].firstArrival, 0.02) << letters[i].file;
        EXPECT_NEAR(arrivals[i][1] - arrivals[i][0], letters[i].lap, 0.02) << letters[i].file;
        ASSERT_GE(shown[i].size(), 2u);
        // Both letters start out visible, so each showing follows a hiding, and two showings
        // guarantee two hidings to pair them with.
        for (size_t k = 0; k < 2; ++k) EXPECT_NEAR(shown[i][k] - hidden[i][k], 3.70, 0.02) << letters[i].file;
    }
}

}  // namespace
