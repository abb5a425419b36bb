/*
 * Animates the blink and the talking mouth by changing a picture at once and leaving the later
 * changes to a timed sequence. `praiseAndTalk` draws a random number, plays the voice it selects
 * and then starts the mouth.
 */
#include "character/BlinkTalk.h"

#include <iterator>

#include "app/GameApp.h"
#include "engine/action/Action.h"
#include "engine/stage/Stage.h"

namespace character {
namespace {

constexpr const char* kMouthAtRest = "character/miengbt.png";
constexpr const char* kMouthOpen = "character/miengnoi.png";

struct PraiseBand {
    uint32_t from;  // lowest r % 100 of the band
    const char* voice;
};
// Keep the bands in falling order, since the first one not above the value wins: 176 gives 76 and
// good.mp3, 75 gives goodchoice.mp3.
constexpr PraiseBand kPraise[] = {
    {76, "amthanh/mom/good.mp3"},
    {51, "amthanh/mom/goodchoice.mp3"},
    {26, "amthanh/mom/great.mp3"},
    {0, "amthanh/mom/ilikeit.mp3"},
};

}  // namespace

void blink(engine::Node& scene, engine::Picture& eye, float closedSeconds) {
    eye.setVisible(false);
    engine::Picture* shown = &eye;
    // The call holds a bare pointer, so the eye must live until the sequence ends or goes with the
    // scene.
    scene.runAction(engine::sequence(engine::delay(closedSeconds), engine::call([shown] { shown->setVisible(true); })));
}

void talk(engine::Picture& mouth) {
    engine::Picture* m = &mouth;
    auto show = [m](const char* file) { return engine::call([m, file] { m->setPicture(file); }); };
    mouth.runAction(engine::sequence(engine::delay(0.1f), show(kMouthAtRest), engine::delay(0.1f), show(kMouthOpen),
                                     engine::delay(0.1f), show(kMouthAtRest), engine::delay(0.1f), show(kMouthOpen),
                                     engine::delay(0.1f), show(kMouthAtRest)));
    // Set directly because the sequence begins with a delay.
    mouth.setPicture(kMouthOpen);
}

const char* praiseVoice(uint32_t r) {
    const uint32_t band = r % 100;
    for (const PraiseBand& b : kPraise)
        if (band >= b.from) return b.voice;
    return kPraise[std::size(kPraise) - 1].voice;
}

void praiseAndTalk(engine::Picture& mouth) {
    GameApp::runAudioEffect(praiseVoice(GameApp::stage()->random().next()));
    talk(mouth);
}

}  // namespace character
