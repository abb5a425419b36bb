/*
 * Looks for the policy scene's pictures one by one and accepts the asset root at the first one
 * that exists.
 */
#include "main/AssetFolderCheck.h"

#include "engine/core/Assets.h"
#include "scenes/front/PolicyScene.h"

std::string checkAssetFolder(const engine::Assets& assets) {
    for (const char* picture : PolicyScene::kPictures)
        if (assets.exists(picture)) return {};
    return "\"" + assets.root() + "\" is not the game's assets folder: it has no " + PolicyScene::kBackground +
           " (use --assets DIR)";
}
