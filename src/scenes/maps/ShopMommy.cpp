// Mommy in the shops: the shared rig, blink, talk and burst, with each shop's own values.
#include "character/BlinkTalk.h"
#include "character/CelebrationBurst.h"
#include "character/MommyRig.h"
#include "scenes/maps/ShopScene.h"

void ShopScene::createMomy() {
    auto variant = _table.shifted ? character::RigVariant::CosmeticsShop : character::RigVariant::Shop;
    character::MommyRig rig = character::buildMommy(*_momyNode, variant);
    _eye = rig.eye;
    _mouth = rig.mouth;
}

void ShopScene::chopMat(float) { character::blink(*this, *_eye, _table.blink.closed); }

// The shops only ever talk with a praise line.
void ShopScene::miengNoi(bool) { character::praiseAndTalk(*_mouth); }

std::unique_ptr<engine::ParticleEmitter> ShopScene::getParticle() { return character::makeCelebrationBurst(*this); }
